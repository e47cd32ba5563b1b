// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LineIndex.h"
#include "links/FileLoad.h"
#include "links/TextLoader.h"
#include "tests/support/Catalogue.h"
#include "tests/support/Fakes.h"
#include "store/Paths.h"

#include <QElapsedTimer>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <sys/stat.h>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

struct Loader
{
    FakeLauncher launcher;
    FakeSettings settings;
    FakeClock clock;
    LinkServices services{launcher, settings, clock, QStringLiteral("/nowhere"), {}};
    LinkValue value;
    QString text() const { return value.toText(); }

    bool load(const QString& path, bool lvap = false)
    {
        try {
            loadTextFile(path, lvap, value, services);
            return true;
        } catch (const Failure&) {
            return false;
        }
    }
    QStringList launchedTexts() const
    {
        QStringList texts;
        for (const CommandLine& c : launcher.launched)
            texts.append(c.text);
        return texts;
    }
};

// A clock whose reading does not return until it is let go: the reader stands in a call that
// does not return, as a read of a hung network folder does.
class HeldClock : public Clock
{
public:
    double seconds() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
        return 0;
    }
    void waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
};

} // namespace

class TestTextLoader : public QObject
{
    Q_OBJECT

private slots:
    // Stopping a load never waits on its reader for longer than the grace: one whose call does
    // not return is left behind, and its end later touches nothing that is gone.
    void aStoppedLoadNeverWaitsForItsReader()
    {
        auto clock = std::make_shared<HeldClock>();
        FakeLauncher launcher;
        FakeSettings settings;
        LinkServices services{launcher, settings, *clock, QStringLiteral("/nowhere"), {}};
        Catalogue c;
        const QString path = Catalogue::write(joinPath(c.temp(), "notes.txt"), "a\r\n");
        auto load = std::make_unique<FileLoad>(path, services);
        clock->waitUntilHeld();
        QElapsedTimer waited;
        waited.start();
        load->stop();
        load->finish();
        QVERIFY2(waited.elapsed() < FileLoad::kStopGraceMs + 50,
                 qPrintable(QString::number(waited.elapsed())));
        QVERIFY(load->abandoned());
        QVERIFY(!load->value().lines && load->value().text.isEmpty());
        load.reset(); // the window moved on
        clock->release();
        // The reader ends by itself once its call returns; nothing it needs went with the load
        // (the sanitized build would see it touch what did).
        QTest::qWait(200);
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc\r\n") << "a\r\nb\r\nc\r\n";
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
        QTest::newRow("LF and CR ends") << QByteArray("a\nb\rc\r\n") << "a\r\nb\r\nc\r\n";
        QTest::newRow("blank lines kept") << QByteArray("\r\n\r\nx\r\n") << "\r\n\r\nx\r\n";
        QTest::newRow("commas are text here") << QByteArray("a, \"b\"\r\n") << "a, \"b\"\r\n";
        QTest::newRow("code page") << QByteArray("\x80\r\n") << QString::fromUtf16(u"\u20AC\r\n");
        QTest::newRow("UTF-8") << QByteArray("Zo\xC3\xAB \xE6\x9D\xB1\xE4\xBA\xAC\n")
                               << QString::fromUtf16(u"Zo\u00EB \u6771\u4EAC\r\n");
        // Each line by itself: a log that changed its encoding halfway shows every line.
        QTest::newRow("mixed line by line")
            << QByteArray("Zo\xC3\xAB\ncaf\xE9\nplain\n\xC3\xA9\xFF\n")
            << QString::fromUtf16(u"Zo\u00EB\r\ncaf\u00E9\r\nplain\r\n\u00C3\u00A9\u00FF\r\n");
        // Longer than is shown, with a character across the cut: shown up to where it begins.
        QTest::newRow("long UTF-8 line")
            << QByteArray(65535, 'a') + "\xE2\x82\xAC" + QByteArray(70000, 'b') + "\n"
            << QString(65535, u'a') + "\r\n";
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        Catalogue c;
        Loader l;
        QVERIFY(l.load(c.put("f.txt", bytes)));
        QCOMPARE(l.text(), value);
        QVERIFY(l.launcher.launched.isEmpty());
    }

    void associatedProgramInsteadOfReading()
    {
        Loader l;
        l.value.text = "before";
        QVERIFY(l.load("/no/such/file.txt", true));
        QCOMPARE(l.text(), usingAssociatedProgram());
        QCOMPARE(l.launchedTexts(), QStringList{"Start /no/such/file.txt"});
        QCOMPARE(l.launcher.launched.first().form, CommandLine::Form::Start);
        QCOMPARE(l.launcher.launched.first().subject, QStringLiteral("/no/such/file.txt"));
    }

    // A shared catalogue may link to a program. Handed to the desktop's opener it would run, so
    // it never is: not for "Load via associated program", not after the time limit. Content
    // decides where there is content (every file on a FAT stick has the execute bit); the name
    // decides for the types Windows runs, even for a file that is not there.
    void programFilesAreNeverHandedOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // "<none>": no such file
        QTest::addColumn<bool>("lvap");
        QTest::addColumn<QString>("why"); // a part of the reason; empty: handed over
        const QByteArray elf("\x7F" "ELF\x02\x01\x01\x00", 8);
        QTest::newRow("ELF executable") << "tool" << elf << true << "ELF";
        QTest::newRow("ELF named as text") << "notes.txt" << elf << true << "ELF";
        QTest::newRow("script") << "run.txt" << QByteArray("#!/bin/sh\necho hi\n") << true << "#!";
        QTest::newRow("desktop entry by name") << "x.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << true << ".desktop";
        QTest::newRow("Windows program, missing") << "setup.EXE" << QByteArray("<none>") << true << ".exe";
        QTest::newRow("batch file") << "go.bat" << QByteArray("echo hi\r\n") << true << ".bat";
        QTest::newRow("shortcut") << "x.lnk" << QByteArray("L") << true << ".lnk";
        QTest::newRow("Windows executable by content") << "x.txt" << QByteArray("MZ\x90\x00", 4) << true << "Windows";
        // Windows drops dots and blanks at a name's end: "setup.exe." is the program.
        QTest::newRow("program name with a trailing dot") << "setup.exe." << QByteArray("<none>") << true << ".exe";
        QTest::newRow("program name with trailing blanks") << "go.cmd  " << QByteArray("<none>") << true << ".cmd";
        QTest::newRow("plain text is handed over") << "notes.txt" << QByteArray("hello\n") << true << "";
        QTest::newRow("missing text file is handed over") << "gone.txt" << QByteArray("<none>") << true << "";
        // The time limit passes while loading: the same rule.
        QTest::newRow("script past the limit") << "log" << QByteArray("#!/bin/sh\n") << false << "#!";
        QTest::newRow("text past the limit") << "log" << QByteArray("a\nb\n") << false << "";
    }
    void programFilesAreNeverHandedOver()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lvap);
        QFETCH(QString, why);
        Catalogue c;
        const QString path = joinPath(c.temp(), name);
        if (bytes != "<none>")
            Catalogue::write(path, bytes);
        Loader l;
        if (!lvap)
            l.clock.after = kLoadLimitSeconds + 1;
        QString failure;
        try {
            loadTextFile(path, lvap, l.value, l.services);
        } catch (const Failure& f) {
            failure = f.description();
        }
        if (why.isEmpty()) {
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QCOMPARE(l.launchedTexts(), QStringList{"Start " + path});
            return;
        }
        QVERIFY(l.launcher.launched.isEmpty());
        QVERIFY2(failure.contains(why) && failure.contains(path), qPrintable(failure));
        QVERIFY(l.text() != usingAssociatedProgram() && l.text() != loadTimeout());
    }

    void missingFileFailsWithNothingLoaded()
    {
        Loader l;
        QVERIFY(!l.load("/no/such/file.txt"));
        QVERIFY(l.value.isEmpty());
        QVERIFY(l.launcher.launched.isEmpty());
    }

    // A load that takes up to the limit shows its text; one that takes longer goes to the
    // associated program, whenever and however often the loader looks at the clock.
    void timeLimit_data()
    {
        QTest::addColumn<double>("takes");
        QTest::addColumn<bool>("timeout");
        QTest::newRow("well inside") << 0.1 << false;
        QTest::newRow("exactly the limit is not past it") << kLoadLimitSeconds << false;
        QTest::newRow("just past the limit") << kLoadLimitSeconds + 0.001 << true;
        QTest::newRow("long past the limit") << 60.0 << true;
    }
    void timeLimit()
    {
        QFETCH(double, takes);
        QFETCH(bool, timeout);
        Catalogue c;
        const QString path = c.put("f.txt", "a\r\nb\r\nc\r\n");
        Loader l;
        l.clock.after = takes;
        QVERIFY(l.load(path));
        if (timeout) {
            QCOMPARE(l.text(), loadTimeout());
            QCOMPARE(l.launchedTexts(), QStringList{"Start " + path});
        } else {
            QCOMPARE(l.text(), QStringLiteral("a\r\nb\r\nc\r\n"));
            QVERIFY(l.launcher.launched.isEmpty());
        }
    }

    // The limit passes part way (each look at the clock finds two more seconds gone); the
    // associated program cannot start, and the lines read so far stay shown.
    void refusedLaunchKeepsWhatWasLoaded()
    {
        Catalogue c;
        const QString whole = QStringLiteral("a\r\nb\r\nc\r\nd\r\n");
        const QString path = c.put("f.txt", whole.toLatin1());
        Loader l;
        l.clock.step = 2.0;
        l.launcher.refuse = true;
        QVERIFY(!l.load(path));
        QVERIFY(!l.text().isEmpty());
        QVERIFY2(whole.startsWith(l.text()) && l.text() != whole, qPrintable(l.text()));
    }

    void endlessDeviceEndsWithItsNote()
    {
#ifdef Q_OS_WIN
        QSKIP("/dev/zero is a POSIX device; Windows has none that reads endlessly");
#endif
        // One endless line: the time test still runs between bounded reads.
        Loader l;
        l.clock.step = 0.01;
        QVERIFY(l.load("/dev/zero"));
        QVERIFY(l.value.failure.startsWith("/dev/zero is a pipe or a device"));
        QVERIFY(l.launchedTexts().isEmpty());
    }

    // A line longer than a read is indexed as one line; what is shown of it is its beginning,
    // so no line, however long, is held whole.
    void hugeLineIsOneLineShownFromItsStart()
    {
        Catalogue c;
        const QByteArray line(300000, 'x');
        Loader l;
        QVERIFY(l.load(c.put("long.txt", line + "\r\nend")));
        QVERIFY(l.value.lines);
        QCOMPARE(l.value.lines->lineCount(), 2);
        QCOMPARE(l.value.lines->line(0), QString(kMaxShownLineBytes, u'x'));
        QCOMPARE(l.value.lines->line(1), QStringLiteral("end"));
        QCOMPARE(l.value.lines->longestLine(), kMaxShownLineBytes);
    }

    // Lines are found again by their index, wherever they lie: every line of a file of many
    // lines of mixed ends and lengths, read back in any order.
    void everyLineIsFoundByItsIndex()
    {
        Catalogue c;
        QByteArray bytes;
        QStringList expected;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray line = QByteArray::number(i) + QByteArray(i % 37 == 0 ? 70000 : i % 7, '.');
            bytes += line + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
            expected.append(QString::fromLatin1(line.left(kMaxShownLineBytes)));
        }
        Loader l;
        QVERIFY(l.load(c.put("many.txt", bytes)));
        QCOMPARE(l.value.lines->lineCount(), 1000);
        for (int i : {999, 0, 500, 37, 38, 1, 998, 64, 63, 65, 740})
            QCOMPARE(l.value.lines->line(i), expected[i]);
        // And in order, as a screen or a copy reads them, each from where the last one ended.
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(l.value.lines->line(i), expected[i]);
    }

    // A file of 64 MiB and more is indexed in two stretches, the second from the first line that
    // begins at or after its middle: never inside a line, nor between a CR and its LF.
    void secondStretchStartsAtALine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("middle");
        QTest::addColumn<qint64>("start");
        QTest::newRow("a line begins at the middle") << QByteArray("aaa\nbbb\n") << qint64(4) << qint64(4);
        QTest::newRow("inside a line") << QByteArray("aaa\nbbbbb\ncc\n") << qint64(6) << qint64(10);
        QTest::newRow("between CR and LF") << QByteArray("aaa\r\nbbb\r\n") << qint64(4) << qint64(5);
        QTest::newRow("CR LF just after") << QByteArray("aaa\r\nbbb\r\n") << qint64(2) << qint64(5);
        QTest::newRow("a lone CR") << QByteArray("aaa\rbbb\n") << qint64(2) << qint64(4);
        QTest::newRow("only the file's end") << QByteArray("aaaaaaaa\n") << qint64(3) << qint64(-1);
        QTest::newRow("no line end within a block") << QByteArray(300 * 1024, 'x') + "\nz\n" << qint64(10) << qint64(-1);
    }
    void secondStretchStartsAtALine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, middle);
        QFETCH(qint64, start);
        Catalogue c;
        QFile file(Catalogue::write(joinPath(c.temp(), "f.txt"), bytes));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(lineStartFrom(file.handle(), middle, bytes.size()), start);
    }

    void crLfSplitAcrossReadsIsOneLineEnd()
    {
        // The index reads 128 KiB at a time, and a pipe's reader 1 MiB: a CR as the last byte of
        // a read (1 MiB is both) and the LF as the next read's first must still make one line
        // end, not a blank line.
        Catalogue c;
        QByteArray bytes(1 << 20, 'y');
        bytes[(1 << 20) - 1] = '\r';
        bytes.append("\nz\r\n");
        Loader l;
        QVERIFY(l.load(c.put("split.txt", bytes)));
        QCOMPARE(l.text().count(QStringLiteral("\r\n")), 2);
        QVERIFY(l.text().endsWith(QStringLiteral("y\r\nz\r\n")));
    }

    void fifoWithoutWriterEndsWithItsNote()
    {
#ifdef Q_OS_WIN
        QSKIP("FIFOs are POSIX ones");
#else
        Catalogue c;
        const QString fifo = c.temp() + "/pipe";
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        Loader l;
        l.clock.step = 6.0; // the first wait already finds the limit passed
        QVERIFY(l.load(fifo));
        QCOMPARE(l.text(), QString());
        QVERIFY(l.value.failure.startsWith(fifo + " is a pipe or a device"));
        QVERIFY(l.launchedTexts().isEmpty());
#endif
    }
};

QTEST_GUILESS_MAIN(TestTextLoader)
#include "tst_textloader.moc"
