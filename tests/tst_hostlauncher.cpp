#include "Catalogue.h"
#include "UrlRecorder.h"
#include "Failure.h"
#include "HostLauncher.h"
#include "HostSettings.h"
#include "LinkRefresh.h"
#include "SteadyClock.h"
#include "TextLoader.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

void waitFor(HostLauncher& launcher, TaskId task)
{
    QElapsedTimer timer;
    timer.start();
    while (!launcher.TaskFinished(task))
        QVERIFY2(timer.elapsed() < 20000, "the task never finished");
}

} // namespace

class TestHostLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler("file", &m_urls, "open");
        m_settingsDir.reset(new QTemporaryDir);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir->path());
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }
    void init() { m_urls.opened.clear(); }

    // The program folder's path may hold a space, a quote or shell syntax: the command's output
    // still lands in the capture file there and nothing else runs. The whole command's output is
    // captured, also of a sequence, and a final digit stays an argument.
    void dosLinkOutputReachesTheCaptureFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("value");
        QTest::newRow("space") << "my prog" << "printf 'one\\ntwo\\n'" << "one\r\ntwo\r\n";
        QTest::newRow("quote and substitution") << "it's $(touch INJECTED) `touch INJECTED`"
                                                << "printf 'one\\ntwo\\n'" << "one\r\ntwo\r\n";
        QTest::newRow("command ending in a digit") << "prog" << "echo 2" << "2\r\n";
        QTest::newRow("sequence") << "prog" << "echo a; echo b" << "a\r\nb\r\n";
    }
    void dosLinkOutputReachesTheCaptureFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        QFETCH(QString, value);
        Catalogue c(folder);
        HostLauncher launcher;
        SteadyClock clock;
        HostSettings settings;
        LinkServices services{launcher, settings, clock, c.program(), {}};
        QDir::setCurrent(c.temp());
        QString result;
        RefreshLink({EntryKind::EXELink, target, false}, result, services);
        QCOMPARE(result, value);
        QVERIFY(!QFileInfo::exists(c.temp() + "/INJECTED"));
        QVERIFY(!QFileInfo::exists(c.program() + "/INJECTED"));
    }

    void dosLinkWaitsForTheWholeOutput()
    {
        Catalogue c;
        HostLauncher launcher;
        const TaskId task = launcher.launch(
            DosLinkCommand("sleep 0.3; echo late", c.program()), WindowStyle::MinimizedWithFocus);
        waitFor(launcher, task);
        QCOMPARE(Catalogue::read(CaptureFile(c.program())), QByteArray("late\n"));
    }

    void taskThatFailedToStartCountsAsFinished()
    {
        Catalogue c;
        HostLauncher launcher;
        // No tool in this program folder.
        const TaskId task = launcher.launch(PortLinkCommand("80", c.program()),
                                            WindowStyle::MinimizedWithFocus);
        QVERIFY(launcher.TaskFinished(task));
        QVERIFY(launcher.TaskFinished(12345)); // never launched
    }

    // The tool gets the target as words: shell syntax stays literal text in its arguments.
    void portLinkTargetRunsNoSecondCommand_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("semicolon") << "80; touch INJECTED";
        QTest::newRow("substitution") << "$(touch INJECTED)";
        QTest::newRow("backticks") << "`touch INJECTED`";
        QTest::newRow("pipe and ampersand") << "80 | touch INJECTED & touch INJECTED";
    }
    void portLinkTargetRunsNoSecondCommand()
    {
        QFETCH(QString, target);
        Catalogue c;
        // A stand-in tool that reports its arguments, one a line.
        const QString tool = Catalogue::write(JoinPath(c.program(), "Kelvorn.exe"),
                                              "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        HostLauncher launcher;
        SteadyClock clock;
        HostSettings settings;
        LinkServices services{launcher, settings, clock, c.program(), {}};
        QDir::setCurrent(c.program());
        QString value;
        RefreshLink({EntryKind::PortLink, target, false}, value, services);
        QStringList words;
        for (const QString& word : QProcess::splitCommand(target))
            words.append('[' + word + "]\r\n");
        QCOMPARE(value, words.join(QString()));
        QVERIFY(!QFileInfo::exists(c.program() + "/INJECTED"));
    }

    void startHandsThePathToTheDesktopUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "notes.txt";
        QTest::newRow("quotes and semicolon") << "a\"b'; touch INJECTED;.txt";
        QTest::newRow("spaces and hash") << "my notes #1.txt";
    }
    void startHandsThePathToTheDesktopUnchanged()
    {
        QFETCH(QString, name);
        Catalogue c;
        const QString path = JoinPath(c.program(), name);
        HostLauncher launcher;
        QDir::setCurrent(c.program());
        launcher.launch(StartCommand(path), WindowStyle::MinimizedWithFocus);
        QCOMPARE(m_urls.opened.size(), 1);
        QCOMPARE(m_urls.opened.first().toLocalFile(), path);
        QVERIFY(!QFileInfo::exists(c.program() + "/INJECTED"));
    }

    void getSetting_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "<failure>" when the lookup fails
        QTest::newRow("found") << "Shop" << "Prices" << "Apple" << "1.25";
        QTest::newRow("value with a comma") << "Shop" << "Prices" << "Mix" << "a, b";
        QTest::newRow("missing key") << "Shop" << "Prices" << "Pear" << "<failure>";
        QTest::newRow("missing application") << "Nobody" << "Prices" << "Apple" << "<failure>";
        QTest::newRow("empty application") << "" << "Prices" << "Apple" << "<failure>";
        QTest::newRow("empty section") << "Shop" << "" << "Apple" << "<failure>";
        QTest::newRow("empty key") << "Shop" << "Prices" << "" << "<failure>";
        QTest::newRow("path in the application") << "../Shop" << "Prices" << "Apple" << "<failure>";
    }
    void getSetting()
    {
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Catalogue::write(m_settingsDir->path() + "/Shop.conf",
                         "[Prices]\nApple=1.25\nMix=a, b\n");
        HostSettings settings;
        QString got;
        try {
            got = settings.GetSetting(application, section, key);
        } catch (const Failure&) {
            got = "<failure>";
        }
        QCOMPARE(got, value);
    }

private:
    UrlRecorder m_urls;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

QTEST_MAIN(TestHostLauncher)
#include "tst_hostlauncher.moc"
