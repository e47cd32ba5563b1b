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

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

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

// The stand-in port-check tool, which prints the words it was given, put where the program looks.
QString putArgsTool(const QString& program)
{
    const QString tool = joinPath(program, "Kelvorn.exe");
    QFile::remove(tool);
    if (!QFile::copy(QCoreApplication::applicationDirPath() + "/" ZORBELT_ARGS_TOOL, tool))
        return QString();
    QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
    return tool;
}

/// Keeps other writers out of a file while it lives: on POSIX hosts by its modes (or, for root,
/// the immutable flag), on Windows by an open handle that shares no writing, as an editor's does.
class WriteRefused
{
public:
    explicit WriteRefused(const QString& path)
    {
#ifdef Q_OS_WIN
        m_handle = CreateFileW(
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
            GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        m_set = m_handle != INVALID_HANDLE_VALUE;
#else
        if (runAsRoot()) {
            m_immutable = std::make_unique<Immutable>(path);
            m_set = m_immutable->set();
        } else {
            m_set = QFile::setPermissions(path, QFile::ReadOwner);
        }
#endif
    }
    ~WriteRefused()
    {
#ifdef Q_OS_WIN
        if (m_set)
            CloseHandle(m_handle);
#endif
    }
    bool set() const { return m_set; }

private:
    bool m_set = false;
#ifdef Q_OS_WIN
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    std::unique_ptr<Immutable> m_immutable;
#endif
};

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
#ifdef Q_OS_WIN
        // cmd.exe's own syntax: "&" runs a second command, "%...%" expands a variable.
        QTest::newRow("space") << "my prog" << "echo one& echo two" << "one\r\ntwo\r\n";
        QTest::newRow("quote, ampersand and variable") << "it's & copy nul INJECTED & %OS% ^"
                                                       << "echo one& echo two" << "one\r\ntwo\r\n";
        QTest::newRow("sequence") << "prog" << "(echo a)& (echo b)" << "a\r\nb\r\n";
#else
        QTest::newRow("space") << "my prog" << "printf 'one\\ntwo\\n'" << "one\r\ntwo\r\n";
        QTest::newRow("quote and substitution") << "it's $(touch INJECTED) `touch INJECTED`"
                                                << "printf 'one\\ntwo\\n'" << "one\r\ntwo\r\n";
        QTest::newRow("sequence") << "prog" << "echo a; echo b" << "a\r\nb\r\n";
#endif
        QTest::newRow("command ending in a digit") << "prog" << "echo 2" << "2\r\n";
    }
    void dosLinkOutputReachesTheCaptureFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        QFETCH(QString, value);
        Catalogue c(folder);
        Host host(c.program());
        LinkServices services = host.services();
        const CurrentFolder here(c.temp());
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
#ifdef Q_OS_WIN
        // A second's wait in cmd.exe: ping waits a second between its two tries.
        const QString command = "ping -n 2 127.0.0.1 >nul& echo late";
        const QByteArray late = "late\r\n";
#else
        const QString command = "sleep 0.3; echo late";
        const QByteArray late = "late\n";
#endif
        const TaskId task = launcher.launch(dosLinkCommand(command, c.program()));
        waitFor(launcher, task);
        QCOMPARE(Catalogue::read(captureFile(c.program())), late);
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
        QTest::newRow("port link, Temp.txt refused") << EntryKind::PortLink << "capture" << "[80]\r\n";
        QTest::newRow("port link, no tool") << EntryKind::PortLink << "tool" << "";
    }
    void commandThatCannotStartShowsNoOldOutput()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        Catalogue c;
        if (fault != "tool")
            QVERIFY(!putArgsTool(c.program()).isEmpty());
        const QString capture = Catalogue::write(captureFile(c.program()), "old output\n");
        std::unique_ptr<WriteRefused> refused;
        if (fault == "capture") {
            refused = std::make_unique<WriteRefused>(capture);
            if (!refused->set())
                QSKIP("chattr +i is not available on this file system");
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
        value = LinkValue{}; // Windows removes a file still open only once it is closed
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
#ifdef Q_OS_WIN
        QTest::newRow("error output") << "echo partial& echo no such host>&2& exit 2" << "partial\r\n" << "no such host";
        QTest::newRow("silent failure") << "exit 4" << "" << "The command ended with exit status 4.";
        QTest::newRow("success with warnings") << "echo fine& echo warn>&2" << "fine\r\n" << "";
        // Only the end of endless error output is kept, and the command is never stalled by it
        // (70 KB, more than a pipe holds).
        QTest::newRow("much error output")
            << "(for /l %i in (1,1,5000) do @echo error output>&2)& echo last>&2& exit 1" << "" << "last";
#else
        QTest::newRow("error output") << "echo partial; echo 'no such host' >&2; exit 2" << "partial\r\n" << "no such host";
        QTest::newRow("silent failure") << "exit 4" << "" << "The command ended with exit status 4.";
        QTest::newRow("success with warnings") << "echo fine; echo warn >&2" << "fine\r\n" << "";
        // Only the end of endless error output is kept, and the command is never stalled by it.
        QTest::newRow("much error output") << "yes err | head -c 1000000 >&2; echo last >&2; exit 1" << "" << "last";
#endif
    }
    void failedCommandSaysWhy()
    {
        QFETCH(QString, command);
        QFETCH(QString, shown);
        QFETCH(QString, why);
        Catalogue c;
        const CurrentFolder here(c.program()); // the shell's own complaint of a gone folder is no reason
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
#ifdef Q_OS_WIN
        resolveLink({EntryKind::EXELink, "(echo first)& (echo more)", false}, value, services);
#else
        resolveLink({EntryKind::EXELink, "echo first; echo more", false}, value, services);
#endif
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
        QTest::newRow("cmd's ampersand, variable and caret") << "80 & copy nul INJECTED %OS% ^& x";
        QTest::newRow("quoted words") << "\"a b\" 'c d' \"\"";
    }
    void portLinkTargetRunsNoSecondCommand()
    {
        QFETCH(QString, target);
        Catalogue c;
        QVERIFY(!putArgsTool(c.program()).isEmpty());
        Host host(c.program());
        LinkServices services = host.services();
        const CurrentFolder here(c.program());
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
#ifdef Q_OS_WIN
        QTest::newRow("quote, ampersand and variable") << "a'b & copy nul INJECTED %OS% ^.txt";
#else
        QTest::newRow("quotes and semicolon") << "a\"b'; touch INJECTED;.txt";
#endif
        QTest::newRow("spaces and hash") << "my notes #1.txt";
    }
    void startHandsThePathToTheDesktopUnchanged()
    {
        QFETCH(QString, name);
        Catalogue c;
        const QString path = joinPath(c.program(), name);
        HostLauncher launcher;
        const CurrentFolder here(c.program());
        launcher.launch(startCommand(path));
        QCOMPARE(m_urls.opened.size(), 1);
        QCOMPARE(QDir::toNativeSeparators(m_urls.opened.first().toLocalFile()), path);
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

    // Settings are read where the host keeps them, as they are stored there.
    void getSetting_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "<failure>" when the lookup fails
#ifdef Q_OS_WIN
        // On Windows the registry's, under the key the platform's own settings function
        // writes. The tests' application names are their own: the user's registry is shared
        // with real programs.
        const QString shop = QStringLiteral("ZorbeltTestShop");
        const QString nobody = QStringLiteral("ZorbeltTestNobody");
        const QString sub = QStringLiteral("ZorbeltTestSub");
#else
        const QString shop = QStringLiteral("Shop");
        const QString nobody = QStringLiteral("Nobody");
        const QString sub = QStringLiteral("sub");
#endif
        QTest::newRow("found") << shop << "Prices" << "Apple" << "1.25";
        QTest::newRow("value with a comma") << shop << "Prices" << "Mix" << "a, b";
        QTest::newRow("same key, other section") << shop << "Other" << "Apple" << "9";
        QTest::newRow("missing key") << shop << "Prices" << "Pear" << "<failure>";
        QTest::newRow("missing application") << nobody << "Prices" << "Apple" << "<failure>";
        QTest::newRow("empty application") << "" << "Prices" << "Apple" << "<failure>";
        QTest::newRow("empty section") << shop << "" << "Apple" << "<failure>";
        QTest::newRow("empty key") << shop << "Prices" << "" << "<failure>";
        // The settings are there: only the refusal keeps them from being read.
        QTest::newRow("path in the application") << sub + "/" + shop << "Prices" << "Apple" << "<failure>";
        QTest::newRow("backslash path in the application") << sub + "\\" + shop << "Prices" << "Apple" << "<failure>";
#ifdef Q_OS_WIN
        // Each value as it is stored, whatever its type.
        QTest::newRow("a leading @ is text") << shop << "Prices" << "At" << "@home";
        QTest::newRow("expandable text unexpanded") << shop << "Prices" << "Path" << "%TEMP%\\x";
        QTest::newRow("list, one a line") << shop << "Prices" << "List" << "one\r\ntwo";
        QTest::newRow("number") << shop << "Prices" << "Count" << "42";
        QTest::newRow("large number") << shop << "Prices" << "Big" << "1099511627776";
        QTest::newRow("bytes are no text") << shop << "Prices" << "Raw" << "<failure>";
        QTest::newRow("names beyond ASCII") << shop << QString::fromUtf16(u"Gr\u00F6\u00DFe")
                                            << QString::fromUtf16(u"Zo\u00EB")
                                            << QString::fromUtf16(u"Gr\u00FC\u00DFe aus \u0141\u00F3d\u017A");
#else
        // The INI file's own syntax.
        QTest::newRow("comma without a blank") << shop << "Prices" << "Fruit" << "1,5 kg";
        QTest::newRow("quoted, escapes decoded") << shop << "Prices" << "Note" << "say \"hi\",\tnow";
        QTest::newRow("blanks around, comment after") << shop << "Prices" << "Pad" << "x  y";
        QTest::newRow("quoted blanks kept") << shop << "Prices" << "Spaced" << "  in  ";
        QTest::newRow("a semicolon inside quotes is text") << shop << "Prices" << "Semi" << "a; b";
        QTest::newRow("escaped names") << shop << "Big Sizes" << "My Key" << "XL";
        QTest::newRow("later line wins") << shop << "Prices" << "Twice" << "second";
        QTest::newRow("UTF-8 value") << shop << "Prices" << "Greeting" << QString::fromUtf16(u"Gr\u00FC\u00DFe aus \u0141\u00F3d\u017A");
        QTest::newRow("names escaped as QSettings writes them")
            << shop << QString::fromUtf16(u"Gr\u00F6\u00DFe") << QString::fromUtf16(u"Zo\u00EB") << "ja";
#endif
    }
    void getSetting()
    {
        QFETCH(QString, application);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
#ifdef Q_OS_WIN
        const QString top = QStringLiteral("Software\\VB and VBA Program Settings\\");
        const QString shop = top + "ZorbeltTestShop\\";
        putRegistry(shop + "Prices", "Apple", QStringLiteral("1.25"));
        putRegistry(shop + "Prices", "Mix", QStringLiteral("a, b"));
        putRegistry(shop + "Prices", "At", QStringLiteral("@home"));
        putRegistry(shop + "Prices", "Path", QStringLiteral("%TEMP%\\x"), REG_EXPAND_SZ);
        putRegistry(shop + "Prices", "List", QString::fromUtf16(u"one\0two\0", 8), REG_MULTI_SZ);
        const quint32 count = 42;
        putRegistry(shop + "Prices", "Count", &count, sizeof count, REG_DWORD);
        const quint64 big = quint64(1) << 40;
        putRegistry(shop + "Prices", "Big", &big, sizeof big, REG_QWORD);
        putRegistry(shop + "Prices", "Raw", "\x01\x02", 2, REG_BINARY);
        putRegistry(shop + "Other", "Apple", QStringLiteral("9"));
        putRegistry(shop + QString::fromUtf16(u"Gr\u00F6\u00DFe"), QString::fromUtf16(u"Zo\u00EB"),
                    QString::fromUtf16(u"Gr\u00FC\u00DFe aus \u0141\u00F3d\u017A"));
        putRegistry(top + "ZorbeltTestSub\\ZorbeltTestShop\\Prices", "Apple", QStringLiteral("1.25"));
#else
        Catalogue::write(m_settingsDir->path() + "/Shop.conf",
                         "[Prices]\nApple=1.25\nMix=a, b\nFruit=1,5 kg\n"
                         "Note=\"say \\\"hi\\\",\\tnow\"\nPad=  x  y   ; priced by hand\n"
                         "Spaced=\"  in  \"\nSemi=\"a; b\" ; a comment\nTwice=first\nTwice=second\n"
                         "Greeting=Gr\xC3\xBC\xC3\x9F" "e aus \xC5\x81\xC3\xB3" "d\xC5\xBA\n"
                         "[Big%20Sizes]\nMy%20Key=XL\n[Other]\nApple=9\n"
                         "[Gr%U00F6%U00DFe]\nZo%U00EB=ja\n");
        Catalogue::write(m_settingsDir->path() + "/sub/Shop.conf", "[Prices]\nApple=1.25\n");
        Catalogue::write(m_settingsDir->path() + "/sub\\Shop.conf", "[Prices]\nApple=1.25\n");
#endif
        HostSettings settings;
        QString got;
        try {
            got = settings.getSetting(application, section, key);
        } catch (const Failure&) {
            got = "<failure>";
        }
        QCOMPARE(got, value);
    }
#ifdef Q_OS_WIN
    void cleanup()
    {
        for (const char* application : {"ZorbeltTestShop", "ZorbeltTestSub"}) {
            const QString key = QStringLiteral("Software\\VB and VBA Program Settings\\") + application;
            RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()));
        }
    }
#endif

private:
#ifdef Q_OS_WIN
    static void putRegistry(const QString& subkey, const QString& name, const void* data,
                            DWORD size, DWORD type)
    {
        QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(subkey.utf16()),
                                 reinterpret_cast<const wchar_t*>(name.utf16()), type, data, size),
                 LSTATUS(ERROR_SUCCESS));
    }
    static void putRegistry(const QString& subkey, const QString& name, const QString& text,
                            DWORD type = REG_SZ)
    {
        // Stored with its terminator, as programs store text.
        putRegistry(subkey, name, text.utf16(), DWORD((text.size() + 1) * sizeof(char16_t)), type);
    }
#endif
    UrlRecorder m_urls;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
};

QTEST_MAIN(TestHostLauncher)
#include "tst_hostlauncher.moc"
