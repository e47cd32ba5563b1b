// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what starts the window, what answers on the terminal, and with what status.
#include "tests/support/HostUser.h"
#include "window/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbelt;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("zorbelt"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8"));
        QVERIFY(m_temp.isValid());
        QVERIFY(QDir(m_temp.path()).mkpath(QStringLiteral("cat")));
        QVERIFY(QDir(m_temp.path()).mkpath(QStringLiteral("locked")));
        QFile file(m_temp.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile::setPermissions(m_temp.filePath(QStringLiteral("locked")), QFileDevice::WriteOwner);
    }
    void cleanupTestCase()
    {
        QFile::setPermissions(m_temp.filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for the temporary folder
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("output"); // contained in standard output
        QTest::addColumn<QString>("error");  // contained in standard error

        QTest::newRow("nothing") << QStringList{} << true << 0 << "" << "" << "";
        QTest::newRow("a folder") << QStringList{"@/cat"} << true << 0 << "@/cat" << "" << "";
        QTest::newRow("a folder with its last /")
            << QStringList{"@/cat/"} << true << 0 << "@/cat/" << "" << "";
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << ""
                                << "[CATALOGUE]" << "";
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "" << "--version" << "";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << false << 0 << ""
                                    << "[CATALOGUE]" << "";
        QTest::newRow("--help beside a path")
            << QStringList{"@/cat", "--help"} << false << 0 << "" << "Usage:" << "";
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << ""
                                   << "zorbelt 9.8\n" << "";
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << "" << "zorbelt 9.8\n" << "";
        QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen", "@/cat"} << true << 0
                                     << "@/cat" << "" << "";
        QTest::newRow("a Qt option without a value")
            << QStringList{"-reverse"} << true << 0 << "" << "" << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << 2 << "" << ""
                                        << "zorbelt: Unknown option 'frobnicate'.";
        QTest::newRow("two catalogues") << QStringList{"@/cat", "@/cat"} << false << 2 << "" << ""
                                        << "one catalogue at a time";
        QTest::newRow("missing") << QStringList{"@/nothing"} << false << 1 << "" << ""
                                 << "zorbelt: @/nothing: no such folder\n";
        QTest::newRow("a file") << QStringList{"@/file.txt"} << false << 1 << "" << ""
                                << "zorbelt: @/file.txt: not a folder\n";
        QTest::newRow("unreadable") << QStringList{"@/locked"} << false << 1 << "" << ""
                                    << "zorbelt: @/locked: the folder cannot be read";
        QTest::newRow("a path that looks like an option, after --")
            << QStringList{"--", "@/cat"} << true << 0 << "@/cat" << "" << "";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, start);
        QFETCH(int, status);
        QFETCH(QString, catalogue);
        QFETCH(QString, output);
        QFETCH(QString, error);
        if (QByteArray(QTest::currentDataTag()) == "unreadable") {
#ifdef Q_OS_WIN
            QSKIP("a folder's POSIX mode does not exist on Windows");
#endif
            if (test::runAsRoot())
                QSKIP("root reads every folder; tests/installed.sh tries this as another user");
        }
        const auto here = [this](QString text) {
            return text.replace(u'@', m_temp.path());
        };
        for (QString& argument : arguments)
            argument = here(argument);
        arguments.prepend(QStringLiteral("zorbelt"));

        const CommandLineAnswer answer = readCommandLine(arguments);
        QCOMPARE(answer.start, start);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.catalogue, here(catalogue));
        QVERIFY2(answer.output.contains(here(output)), qPrintable(answer.output));
        QVERIFY2(answer.error.contains(here(error)), qPrintable(answer.error));
        // One says what it has to say in one place: help on the output, a fault on the error.
        QVERIFY(answer.output.isEmpty() || answer.error.isEmpty());
        QCOMPARE(answer.start, answer.output.isEmpty() && answer.error.isEmpty());
    }

private:
    QTemporaryDir m_temp;
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
