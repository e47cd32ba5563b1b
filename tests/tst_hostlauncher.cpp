// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkRefresh.h"
#include "links/TextLoader.h"
#include "platform/Host.h"
#include "platform/HostLauncher.h"
#include "platform/HostSettings.h"
#include "platform/SteadyClock.h"
#include "store/Failure.h"
#include "tests/support/HostUser.h"
#include "tests/support/Catalogue.h"
#include "tests/support/Faults.h"
#include "tests/support/Metatypes.h"
#include "tests/support/UrlRecorder.h"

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
    while (!launcher.taskFinished(task))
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
        Host host(c.program());
        LinkServices services = host.services();
        QDir::setCurrent(c.temp());
        LinkValue result;
        resolveLink({EntryKind::EXELink, target, false}, result, services);
        QCOMPARE(result.toText(), value);
        QVERIFY(!QFileInfo::exists(c.temp() + "/INJECTED"));
        QVERIFY(!QFileInfo::exists(c.program() + "/INJECTED"));
    }

    // The launcher itself never hands a program to the desktop's opener, whoever asks it to.
    void startNeverHandsOverAProgram()
    {
        Catalogue c;
        const QString script = Catalogue::write(joinPath(c.program(), "notes.txt"),
                                                "#!/bin/sh\ntouch INJECTED\n");
        HostLauncher launcher;
        QString refused;
        try {
            launcher.launch(startCommand(script));
        } catch (const Failure& failure) {
            refused = failure.description();
        }
        QVERIFY2(refused.contains("it does not run them"), qPrintable(refused));
        QVERIFY(m_urls.opened.isEmpty());
    }

    void dosLinkWaitsForTheWholeOutput()
    {
        Catalogue c;
        HostLauncher launcher;
        const TaskId task = launcher.launch(
            dosLinkCommand("sleep 0.3; echo late", c.program()));
        waitFor(launcher, task);
        QCOMPARE(Catalogue::read(captureFile(c.program())), QByteArray("late\n"));
    }

    // A command that could not start is a failed launch, and its refresh shows nothing: never
    // the output an earlier run left in the capture file.
    // A run writes a capture of its own, so a Temp.txt that cannot be written does not keep it
    // from running: it shows its own output, never the old file's. A run that cannot start (no
    // tool) shows nothing.
    void commandThatCannotStartShowsNoOldOutput_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dos link, Temp.txt refused") << EntryKind::EXELink << "capture" << "new\r\n";
        QTest::newRow("port link, Temp.txt refused") << EntryKind::PortLink << "capture" << "new\r\n";
        QTest::newRow("port link, no tool") << EntryKind::PortLink << "tool" << "";
    }
    void commandThatCannotStartShowsNoOldOutput()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        Catalogue c;
        if (fault != "tool") {
            const QString tool = Catalogue::write(joinPath(c.program(), "Kelvorn.exe"), "#!/bin/sh\necho new\n");
            QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        }
        const QString capture = Catalogue::write(captureFile(c.program()), "old output\n");
        std::unique_ptr<Immutable> immutable;
        if (fault == "capture") {
            if (runAsRoot()) {
                immutable = std::make_unique<Immutable>(capture);
                if (!immutable->set())
                    QSKIP("chattr +i is not available on this file system");
            } else {
                QFile::setPermissions(capture, QFile::ReadOwner);
            }
        }
        Host host(c.program());
        LinkServices services = host.services();
        CommandLauncher& launcher = services.launcher;
        QVERIFY_THROWS_EXCEPTION(Failure, launcher.launch(kind == EntryKind::EXELink
                                                               ? dosLinkCommand("echo new", c.program())
                                                               : portLinkCommand("80", c.program())));
        LinkValue value{"shown before", {}};
        resolveLink({kind, kind == EntryKind::EXELink ? "echo new" : "80", false}, value, services);
        QCOMPARE(value.toText(), shown);
        QVERIFY(launcher.taskFinished(12345)); // a task never launched is finished
        // No run's own capture is left behind, whatever became of Temp.txt.
        QCOMPARE(QDir(c.program()).entryList(QDir::Files | QDir::Hidden).filter(".running"),
                 QStringList());
    }

    // A command that fails says why in its own words, from its error output, which never goes
    // into the capture; one that fails silently is named by its exit status.
    void failedCommandSaysWhy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("why");
        QTest::newRow("error output") << "echo partial; echo 'no such host' >&2; exit 2" << "partial\r\n" << "no such host";
        QTest::newRow("silent failure") << "exit 4" << "" << "The command ended with exit status 4.";
        QTest::newRow("success with warnings") << "echo fine; echo warn >&2" << "fine\r\n" << "";
        // Only the end of endless error output is kept, and the command is never stalled by it.
        QTest::newRow("much error output") << "yes err | head -c 1000000 >&2; echo last >&2; exit 1" << "" << "last";
    }
    void failedCommandSaysWhy()
    {
        QFETCH(QString, command);
        QFETCH(QString, shown);
        QFETCH(QString, why);
        Catalogue c;
        QDir::setCurrent(c.program()); // the shell's own complaint of a gone folder is no reason
        Host host(c.program());
        LinkServices services = host.services();
        LinkValue value;
        resolveLink({EntryKind::EXELink, command, false}, value, services);
        QCOMPARE(value.toText(), shown);
        if (why.isEmpty())
            QCOMPARE(value.failure, QString());
        else
            QVERIFY2(value.failure.endsWith(why) && value.failure.size() <= 4096,
                     qPrintable(value.failure.right(200)));
        QVERIFY(!Catalogue::read(c.program() + "/Temp.txt").contains("no such host"));
    }

    // Each run truncates the capture file: a refresh shows that run's output alone.
    void eachRunShowsItsOwnOutputOnly()
    {
        Catalogue c;
        Host host(c.program());
        LinkServices services = host.services();
        LinkValue value;
        resolveLink({EntryKind::EXELink, "echo first; echo more", false}, value, services);
        QCOMPARE(value.toText(), QStringLiteral("first\r\nmore\r\n"));
        resolveLink({EntryKind::EXELink, "echo second", false}, value, services);
        QCOMPARE(value.toText(), QStringLiteral("second\r\n"));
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
        // A stand-in tool that reports its arguments, one per line.
        const QString tool = Catalogue::write(joinPath(c.program(), "Kelvorn.exe"),
                                              "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        Host host(c.program());
        LinkServices services = host.services();
        QDir::setCurrent(c.program());
        LinkValue value;
        resolveLink({EntryKind::PortLink, target, false}, value, services);
        QStringList words;
        for (const QString& word : QProcess::splitCommand(target))
            words.append('[' + word + "]\r\n");
        QCOMPARE(value.toText(), words.join(QString()));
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
        const QString path = joinPath(c.program(), name);
        HostLauncher launcher;
        QDir::setCurrent(c.program());
        launcher.launch(startCommand(path));
        QCOMPARE(m_urls.opened.size(), 1);
        QCOMPARE(m_urls.opened.first().toLocalFile(), path);
        QVERIFY(!QFileInfo::exists(c.program() + "/INJECTED"));
    }

    // The loader tests an alarm before every line instead of reading the clock: it must ring once
    // its span has passed on the clock, not before, and one dropped early must not hold anything.
    void clockAlarmRingsAfterItsSpan()
    {
        SteadyClock clock;
        const double start = clock.seconds();
        const std::unique_ptr<ClockAlarm> alarm = clock.alarmAfter(0.2);
        QVERIFY(!alarm->rung());
        QTRY_VERIFY_WITH_TIMEOUT(alarm->rung(), 5000);
        QVERIFY(clock.seconds() - start >= 0.2);

        QElapsedTimer dropped;
        dropped.start();
        clock.alarmAfter(60.0).reset();
        QVERIFY(dropped.elapsed() < 1000);
    }

    void getSetting_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "<failure>" when the lookup fails
        QTest::newRow("found") << "Shop" << "Prices" << "Apple" << "1.25";
        QTest::newRow("value with a comma") << "Shop" << "Prices" << "Mix" << "a, b";
        QTest::newRow("comma without a blank") << "Shop" << "Prices" << "Fruit" << "1,5 kg";
        QTest::newRow("quoted, escapes decoded") << "Shop" << "Prices" << "Note" << "say \"hi\",\tnow";
        QTest::newRow("blanks around, comment after") << "Shop" << "Prices" << "Pad" << "x  y";
        QTest::newRow("quoted blanks kept") << "Shop" << "Prices" << "Spaced" << "  in  ";
        QTest::newRow("a semicolon inside quotes is text") << "Shop" << "Prices" << "Semi" << "a; b";
        QTest::newRow("escaped names") << "Shop" << "Big Sizes" << "My Key" << "XL";
        QTest::newRow("later line wins") << "Shop" << "Prices" << "Twice" << "second";
        QTest::newRow("same key, other section") << "Shop" << "Other" << "Apple" << "9";
        QTest::newRow("UTF-8 value") << "Shop" << "Prices" << "Greeting" << QString::fromUtf16(u"Gr\u00FC\u00DFe aus \u0141\u00F3d\u017A");
        QTest::newRow("names escaped as QSettings writes them")
            << "Shop" << QString::fromUtf16(u"Gr\u00F6\u00DFe") << QString::fromUtf16(u"Zo\u00EB") << "ja";
        QTest::newRow("missing key") << "Shop" << "Prices" << "Pear" << "<failure>";
        QTest::newRow("missing application") << "Nobody" << "Prices" << "Apple" << "<failure>";
        QTest::newRow("empty application") << "" << "Prices" << "Apple" << "<failure>";
        QTest::newRow("empty section") << "Shop" << "" << "Apple" << "<failure>";
        QTest::newRow("empty key") << "Shop" << "Prices" << "" << "<failure>";
        // A file there holds the setting: only the refusal keeps it from being read.
        QTest::newRow("path in the application") << "sub/Shop" << "Prices" << "Apple" << "<failure>";
        QTest::newRow("backslash path in the application") << "sub\\Shop" << "Prices" << "Apple" << "<failure>";
    }
    void getSetting()
    {
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Catalogue::write(m_settingsDir->path() + "/Shop.conf",
                         "[Prices]\nApple=1.25\nMix=a, b\nFruit=1,5 kg\n"
                         "Note=\"say \\\"hi\\\",\\tnow\"\nPad=  x  y   ; priced by hand\n"
                         "Spaced=\"  in  \"\nSemi=\"a; b\" ; a comment\nTwice=first\nTwice=second\n"
                         "Greeting=Gr\xC3\xBC\xC3\x9F" "e aus \xC5\x81\xC3\xB3" "d\xC5\xBA\n"
                         "[Big%20Sizes]\nMy%20Key=XL\n[Other]\nApple=9\n"
                         "[Gr%U00F6%U00DFe]\nZo%U00EB=ja\n");
        Catalogue::write(m_settingsDir->path() + "/sub/Shop.conf", "[Prices]\nApple=1.25\n");
        Catalogue::write(m_settingsDir->path() + "/sub\\Shop.conf", "[Prices]\nApple=1.25\n");
        HostSettings settings;
        QString got;
        try {
            got = settings.getSetting(application, section, key);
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
