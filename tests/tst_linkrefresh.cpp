// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkRefresh.h"
#include "links/RegistryTarget.h"
#include "links/RunCapture.h"
#include "links/TextLoader.h"
#include "store/HostProcess.h"
#include "store/Paths.h"
#include "tests/support/Catalogue.h"
#include "tests/support/HostText.h"
#include "tests/support/Fakes.h"
#include "tests/support/Metatypes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// A program folder, fakes for the host, one setting, and a command whose output ("out1", "out2")
// appears in its capture only when it ends: a load before that would find nothing.
struct Refresher
{
    Refresher()
    {
        launcher.onFinish = [](const CommandLine& command) {
            Catalogue::write(command.capture, "out1\r\nout2\r\n");
        };
        settings.values.insert("Shop|Prices|Apple", "1.25");
    }
    Catalogue c;
    FakeLauncher launcher;
    FakeSettings settings;
    FakeClock clock;
    LinkServices services{launcher, settings, clock, c.program(), {}};
};

// The number of a process that was and is no more: this test program, asked only to list its
// tests.
qint64 goneProcessId()
{
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    if (!ended.waitForStarted())
        return 0;
    const qint64 pid = ended.processId();
    ended.waitForFinished();
    return pid;
}

} // namespace

class TestLinkRefresh : public QObject
{
    Q_OBJECT

private slots:
    // %P stands for the program folder, %F for a file that exists (holding "f1" and "f2").
    void refresh_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("lvap");
        QTest::addColumn<QStringList>("launched");
        QTest::addColumn<QString>("value");

        const QString captured = "out1\r\nout2\r\n";
        QTest::newRow("empty target changes nothing")
            << EntryKind::FileLink << "" << false << QStringList{} << "old";
        QTest::newRow("file link loads the file")
            << EntryKind::FileLink << "%F" << false << QStringList{} << "f1\r\nf2\r\n";
        QTest::newRow("file link, missing file")
            << EntryKind::FileLink << "%P/none.txt" << false << QStringList{} << "";
        QTest::newRow("file link via associated program")
            << EntryKind::FileLink << "%P/none.txt" << true << QStringList{"Start %P/none.txt"}
            << usingAssociatedProgram();
        QTest::newRow("DOS link runs, waits, loads the capture")
            << EntryKind::EXELink << "dir C:\\" << false
            << QStringList{"dir C:\\> %P/Temp.txt"} << captured;
        QTest::newRow("DOS link with associated program")
            << EntryKind::EXELink << "ls" << true
            << QStringList{"ls> %P/Temp.txt", "Start %P/Temp.txt"} << usingAssociatedProgram();
        QTest::newRow("port link runs the tool")
            << EntryKind::PortLink << "80" << false
            << QStringList{"%P/Kelvorn.exe 80> %P/Temp.txt"} << captured;
        QTest::newRow("port link with associated program")
            << EntryKind::PortLink << "80" << true
            << QStringList{"%P/Kelvorn.exe 80> %P/Temp.txt", "Start %P/Temp.txt"}
            << usingAssociatedProgram();
        QTest::newRow("registry link looks the setting up")
            << EntryKind::RegistryLink << "{Shop}[Prices](Apple)" << false << QStringList{} << "1.25";
        QTest::newRow("registry target without delimiters")
            << EntryKind::RegistryLink << "Shop Prices Apple" << false << QStringList{} << "";
        QTest::newRow("registry setting missing")
            << EntryKind::RegistryLink << "{Shop}[Prices](Pear)" << false << QStringList{} << "";
        QTest::newRow("device link resolves nothing")
            << EntryKind::DeviceLink << "COM1" << false << QStringList{} << "";
        QTest::newRow("value node empties the value only")
            << EntryKind::ValueNode << "x" << false << QStringList{} << "";
    }
    void refresh()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, target);
        QFETCH(bool, lvap);
        QFETCH(QStringList, launched);
        QFETCH(QString, value);

        Refresher r;
        const QString file = r.c.put("f.txt", "f1\r\nf2\r\n");
        auto expand = [&](QString text) {
            // The program's paths are the host's: "\\" between the names on Windows.
            return text.replace("%P/", r.c.program() + kSeparator)
                .replace("%P", r.c.program())
                .replace("%F", file);
        };

        LinkValue result{"old", {}};
        resolveLink({kind, expand(target), lvap}, result, r.services);

        QStringList texts;
        for (const CommandLine& command : std::as_const(r.launcher.launched))
            texts.append(command.text);
        QStringList expected;
        for (const QString& text : std::as_const(launched))
            expected.append(expand(text));
        QCOMPARE(texts, expected);
        QCOMPARE(result.toText(), value);
    }

    // A refresh that fails shows no message box, but the view says why: the value is what it got
    // so far, and the failure is beside it, never part of it.
    void failureSaysWhy_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("commandFailure"); // what the launcher says of the run
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("why"); // empty: no failure
        QTest::newRow("file gone") << EntryKind::FileLink << "%P/none.txt" << "" << "" << hostText(HostError::FileNotFound);
        QTest::newRow("setting missing") << EntryKind::RegistryLink << "{Shop}[Prices](Pear)" << "" << "" << "no such setting";
        QTest::newRow("target without delimiters") << EntryKind::RegistryLink << "Shop" << "" << "" << "has no part between";
        QTest::newRow("command failed, its words") << EntryKind::PortLink << "99999" << "bad port 99999" << "out1\r\nout2\r\n" << "bad port 99999";
        QTest::newRow("command succeeded") << EntryKind::EXELink << "true" << "" << "out1\r\nout2\r\n" << "";
        QTest::newRow("setting found") << EntryKind::RegistryLink << "{Shop}[Prices](Apple)" << "" << "1.25" << "";
    }
    void failureSaysWhy()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, target);
        QFETCH(QString, commandFailure);
        QFETCH(QString, value);
        QFETCH(QString, why);
        Refresher r;
        r.launcher.failure = commandFailure;
        LinkValue result{"old", {}};
        // An earlier failure is not carried into a refresh that succeeds.
        result.failure = "an earlier failure";
        resolveLink({kind, QString(target).replace("%P", r.c.program()), false}, result, r.services);
        QCOMPARE(result.toText(), value);
        if (why.isEmpty())
            QCOMPARE(result.failure, QString());
        else
            QVERIFY2(result.failure.contains(why), qPrintable(result.failure));
    }

    void commandPieces()
    {
        const CommandLine dos = dosLinkCommand("echo a", "/p q");
        QCOMPARE(dos.form, CommandLine::Form::Shell);
        QCOMPARE(dos.subject, QStringLiteral("echo a"));
        QCOMPARE(dos.capture, "/p q" + kSeparator + "Temp.txt");
        const CommandLine port = portLinkCommand("80; rm x", QStringLiteral("/p q"));
        QCOMPARE(port.form, CommandLine::Form::PortCheck);
        QCOMPARE(port.program, "/p q" + kSeparator + "Kelvorn.exe");
        QCOMPARE(port.subject, QStringLiteral("80; rm x"));
        QCOMPARE(port.capture, "/p q" + kSeparator + "Temp.txt");
        // Installed, the tool and the captures each have a folder of their own.
        Places installed;
        installed.toolFolder = QStringLiteral("/usr/libexec/zorbelt");
        installed.captureFolder = QStringLiteral("/home/u/.local/share/Zorbelt");
        const CommandLine apart = portLinkCommand("80", installed);
        QCOMPARE(apart.program, "/usr/libexec/zorbelt" + kSeparator + "Kelvorn.exe");
        QCOMPARE(apart.capture, "/home/u/.local/share/Zorbelt" + kSeparator + "Temp.txt");
    }

    void waitsUntilTheTaskIsFinished()
    {
        Catalogue c;
        FakeLauncher launcher;
        launcher.waitsPerTask = 7;
        launcher.onFinish = [](const CommandLine& command) {
            Catalogue::write(command.capture, "done\r\n");
        };
        FakeSettings settings;
        FakeClock clock;
        LinkServices services{launcher, settings, clock, c.program(), {}};
        LinkValue value;
        resolveLink({EntryKind::EXELink, "true", false}, value, services);
        QCOMPARE(launcher.finishedCalls, 7);
        QCOMPARE(value.toText(), QStringLiteral("done\r\n"));
    }

    // A run's own capture is hidden while it runs, and becomes Temp.txt at its end; one a crash
    // left goes when the next run starts.
    void aRunsCaptureIsHiddenWhileItRuns()
    {
        Refresher r;
        const QString left = Catalogue::write(
            joinPath(r.c.program(),
                     QStringLiteral(".Temp.txt.%1-%2-0.running").arg(thisHost()).arg(goneProcessId())),
            "a crashed run's\n");
        QStringList seenWhileRunning;
        r.launcher.onFinish = [&](const CommandLine& command) {
            seenWhileRunning = QDir(r.c.program()).entryList(QDir::Files);
            QVERIFY(QFileInfo(command.capture).fileName().startsWith(".Temp.txt."));
            Catalogue::write(command.capture, "out\r\n");
        };
        LinkValue value;
        resolveLink({EntryKind::EXELink, "echo out", false}, value, r.services);
        QCOMPARE(seenWhileRunning, QStringList{});
        QVERIFY(!QFileInfo::exists(left));
        QCOMPARE(QDir(r.c.program()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Temp.txt"});
        QCOMPARE(value.toText(), QStringLiteral("out\r\n"));
    }

    // What a crash left of a run goes at the next run, once its maker is provably gone; a run
    // still going, here or on another host, keeps its capture.
    void leftCapturesAreClearedOnceTheirMakerIsGone_data()
    {
        QTest::addColumn<QString>("form"); // the name's middle: HOST-PID-N, or PID-N (older)
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("this host, process gone") << "here-gone" << 0 << true;
        QTest::newRow("this host, process running") << "here-live" << 0 << false;
        QTest::newRow("older form, process gone") << "old-gone" << 0 << true;
        QTest::newRow("older form, process running") << "old-live" << 0 << false;
        QTest::newRow("another host, fresh") << "there" << 0 << false;
        QTest::newRow("another host, two days old") << "there" << 2 << true;
        QTest::newRow("this host running, two days old") << "here-live" << 2 << false;
    }
    void leftCapturesAreClearedOnceTheirMakerIsGone()
    {
        QFETCH(QString, form);
        QFETCH(int, ageDays);
        QFETCH(bool, cleared);
        const qint64 gone = goneProcessId();
        QVERIFY(gone > 0);
        const qint64 live = QCoreApplication::applicationPid();
        const QString host = thisHost();
        QString name;
        if (form == "here-gone")
            name = QStringLiteral(".Temp.txt.%1-%2-0.running").arg(host).arg(gone);
        else if (form == "here-live")
            name = QStringLiteral(".Temp.txt.%1-%2-0.running").arg(host).arg(live);
        else if (form == "old-gone")
            name = QStringLiteral("Temp.txt.%1-0.running").arg(gone);
        else if (form == "old-live")
            name = QStringLiteral("Temp.txt.%1-0.running").arg(live);
        else
            name = QStringLiteral(".Temp.txt.elsewhere-%1-0.running").arg(live);
        Catalogue c;
        const QString path = Catalogue::write(joinPath(c.program(), name), "output\n");
        const QString kept = Catalogue::write(joinPath(c.program(), "Temp.txt"), "last run\n");
        const QString other = Catalogue::write(joinPath(c.program(), "notes.running"), "x\n");
        if (ageDays > 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays),
                                     QFileDevice::FileModificationTime));
        }
        QCOMPARE(clearRunLeftovers(c.program()), cleared ? 1 : 0);
        QCOMPARE(QFileInfo::exists(path), !cleared);
        QVERIFY(QFileInfo::exists(kept) && QFileInfo::exists(other));
    }

    // An installed program's captures go to the user's data folder, made when a run needs it.
    void aRunMakesItsCaptureFolder()
    {
        Refresher r;
        const QString folder = joinPath(r.c.temp(), "data/Zorbelt");
        r.services.places.captureFolder = folder;
        LinkValue value;
        resolveLink({EntryKind::EXELink, "echo out", false}, value, r.services);
        QCOMPARE(value.toText(), QStringLiteral("out1\r\nout2\r\n"));
        QVERIFY(QFileInfo::exists(joinPath(folder, "Temp.txt")));
    }

    void refusedLaunchIsSilent()
    {
        Catalogue c;
        FakeLauncher launcher;
        launcher.refuse = true;
        FakeSettings settings;
        FakeClock clock;
        LinkServices services{launcher, settings, clock, c.program(), {}};
        LinkValue value{"old", {}};
        resolveLink({EntryKind::PortLink, "80", false}, value, services);
        QVERIFY(value.isEmpty());
    }

    void partBetweenDelimiters_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("part"); // "<failure>" for a negative length
        QTest::newRow("plain") << "{a}[s](key)" << "key";
        QTest::newRow("text around") << "x(key)y" << "key";
        QTest::newRow("empty part") << "()" << "";
        QTest::newRow("close without open") << "Apple)" << "Apple";
        QTest::newRow("open without close") << "(Apple" << "<failure>";
        QTest::newRow("neither") << "Apple" << "<failure>";
        QTest::newRow("close before open") << ")x(" << "<failure>";
        QTest::newRow("first of each counts") << "(a)(b)" << "a";
        QTest::newRow("second close is ignored") << "(a(b)c)" << "a(b";
    }
    void partBetweenDelimiters()
    {
        QFETCH(QString, target);
        QFETCH(QString, part);
        QString got;
        try {
            got = delimitedPart(target, u'(', u')');
        } catch (const Failure&) {
            got = "<failure>";
        }
        QCOMPARE(got, part);
    }

    void splitInAnyOrder()
    {
        const RegistryTarget parts = splitRegistryTarget("(Apple) {Shop} [Prices]");
        QCOMPARE(parts.application, QStringLiteral("Shop"));
        QCOMPARE(parts.section, QStringLiteral("Prices"));
        QCOMPARE(parts.key, QStringLiteral("Apple"));
    }
};

QTEST_GUILESS_MAIN(TestLinkRefresh)
#include "tst_linkrefresh.moc"
