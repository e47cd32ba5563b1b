// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/LinkRefresh.h"
#include "links/TextLoader.h"
#include "platform/Host.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <sys/stat.h>

#include <thread>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

/// A refresh through the real launcher and clock, in a program folder of its own.
struct RealRefresh
{
    Catalogue catalogue;
    Host host{catalogue.program()};
    LinkServices services = host.services();

    QString refresh(EntryKind kind, const QString& target, bool lvap = false)
    {
        resolveLink({kind, target, lvap}, value, services);
        return value.toText();
    }
    LinkValue value;
    bool injected() const
    {
        return QFileInfo::exists(catalogue.program() + "/INJECTED") ||
               QFileInfo::exists(catalogue.temp() + "/INJECTED");
    }
};

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("file", &m_urls, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }
    void init() { m_urls.opened.clear(); }

    void hostileTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("semicolon") << "80; touch INJECTED";
        QTest::newRow("pipe") << "80 | touch INJECTED";
        QTest::newRow("and") << "80 && touch INJECTED";
        QTest::newRow("substitution") << "$(touch INJECTED)";
        QTest::newRow("backticks") << "`touch INJECTED`";
        QTest::newRow("quotes") << "'80' \"; touch INJECTED\" '";
        QTest::newRow("newline") << "80\ntouch INJECTED";
        QTest::newRow("redirection") << "80 > INJECTED";
    }

    // The port-check tool gets the target as words and refuses them; no second command runs.
    void hostilePortTargetRunsNothingElse()
    {
        QFETCH(QString, target);
        RealRefresh r;
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/Kelvorn.exe",
                            joinPath(r.catalogue.program(), "Kelvorn.exe")));
        const CurrentFolder here(r.catalogue.program());
        QCOMPARE(r.refresh(EntryKind::PortLink, target), QString());
        QVERIFY(!r.injected());
    }

    // "Start" hands the path to the desktop as one file URL, whatever it holds.
    void hostileStartPathRunsNothingElse()
    {
        QFETCH(QString, target);
        RealRefresh r;
        const CurrentFolder here(r.catalogue.program());
        const QString path = joinPath(r.catalogue.program(), target);
        QCOMPARE(r.refresh(EntryKind::FileLink, path, true), usingAssociatedProgram());
        QCOMPARE(m_urls.opened.size(), 1);
        // A URL's path has "/" between the names; the program's paths are the host's.
        QCOMPARE(QDir::toNativeSeparators(m_urls.opened.first().toLocalFile()), path);
        QVERIFY(!r.injected());
    }
    void hostileStartPathRunsNothingElse_data() { hostileTargets_data(); }
    void hostilePortTargetRunsNothingElse_data() { hostileTargets_data(); }

    // Sources that never end a line or never end at all stop at the limit (or sooner, at the
    // size bound), memory bounded, saying why they ended there: a pipe or a device is never
    // handed to another program, which could not show it either.
    void endlessSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("/dev/zero") << "zero";
        QTest::newRow("FIFO nobody writes") << "fifo";
    }
    void endlessSources()
    {
#ifdef Q_OS_WIN
        QSKIP("FIFOs and /dev/zero are POSIX ones");
#else
        QFETCH(QString, source);
        RealRefresh r;
        QString path = "/dev/zero";
        if (source == "fifo") {
            path = r.catalogue.temp() + "/pipe";
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        QElapsedTimer timer;
        timer.start();
        const QString shown = r.refresh(EntryKind::FileLink, path);
        QVERIFY2(timer.elapsed() < (kLoadLimitSeconds + 2) * 1000, qPrintable(QString::number(timer.elapsed())));
        if (source == "fifo") {
            QVERIFY(timer.elapsed() > kLoadLimitSeconds * 1000);
            QCOMPARE(shown, QString());
        }
        QVERIFY2(r.value.failure.startsWith(path + " is a pipe or a device: what it sent within 5 "
                                                   "seconds is shown."),
                 qPrintable(r.value.failure));
        QVERIFY(m_urls.opened.isEmpty());
        QVERIFY2(peakRssKb() < 512 * 1024, qPrintable(QString::number(peakRssKb())));
#endif
    }

    // A plain file of 256 MiB without one line end is one line, indexed where it lies: it shows
    // its beginning, is never held whole (that alone would take 512 MiB) and is not handed away.
    void hugeLineLoadsInBoundedMemory()
    {
        RealRefresh r;
        const QString path = r.catalogue.temp() + "/huge.bin";
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(256) << 20));
        huge.close();
        const long before = peakRssKb();
        resolveLink({EntryKind::FileLink, path, false}, r.value, r.services);
        QVERIFY(r.value.lines);
        QCOMPARE(r.value.lines->lineCount(), 1);
        QCOMPARE(r.value.lines->line(0), QString(kMaxShownLineBytes, QChar(0)));
        QVERIFY(m_urls.opened.isEmpty());
        QVERIFY2(peakRssKb() - before < 64 * 1024, qPrintable(QString::number(peakRssKb() - before)));
    }

    // A large file is indexed in two stretches at once: every line is found where it is, also
    // those about the middle where the second stretch begins, whatever ends the lines.
    void largeFileFindsEveryLine()
    {
        RealRefresh r;
        const QString path = r.catalogue.temp() + "/large.txt";
        auto lineText = [](int i) {
            return "line " + QByteArray::number(i) + ' ' + QByteArray(i % 97, char('a' + i % 26));
        };
        QFile large(path);
        QVERIFY(large.open(QIODevice::WriteOnly));
        QByteArray chunk;
        int count = 0;
        qint64 written = 0; // counted here: asking the file its size per line is a system call
        while (written + chunk.size() < (qint64(80) << 20)) {
            chunk += lineText(count) + (count % 3 == 0 ? "\r\n" : count % 3 == 1 ? "\n" : "\r");
            ++count;
            if (chunk.size() > (1 << 20)) {
                written += large.write(chunk);
                chunk.clear();
            }
        }
        large.write(chunk);
        large.close();
        resolveLink({EntryKind::FileLink, path, false}, r.value, r.services);
        QVERIFY(r.value.lines);
        const TextLines& lines = *r.value.lines;
        QCOMPARE(lines.lineCount(), qint64(count));
        for (int i = count / 2 - 3000; i < count / 2 + 3000; ++i)
            QCOMPARE(lines.line(i), QString::fromLatin1(lineText(i)));
        for (int i = 0; i < count; i += 997)
            QCOMPARE(lines.line(i), QString::fromLatin1(lineText(i)));
        QCOMPARE(lines.line(count - 1), QString::fromLatin1(lineText(count - 1)));
    }

    // A pipe whose writer comes late and writes slowly still loads whole, within the limit.
    void slowPipeLoadsWhatItWrites()
    {
#ifdef Q_OS_WIN
        QSKIP("FIFOs are POSIX ones");
#else
        RealRefresh r;
        const QString fifo = r.catalogue.temp() + "/slow";
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::thread writer([&] {
            QThread::msleep(200);
            QFile pipe(fifo);
            if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return;
            pipe.write("first\n");
            QThread::msleep(200);
            pipe.write("second, without its end");
        });
        const QString value = r.refresh(EntryKind::FileLink, fifo);
        writer.join();
        QCOMPARE(value, QStringLiteral("first\r\nsecond, without its end\r\n"));
        QVERIFY(m_urls.opened.isEmpty());
#endif
    }

    // Binary content opens as values or as text without a crash; NUL bytes stay characters.
    void binaryFilesOpen()
    {
        BrowserFixture f;
        QByteArray bytes(1 << 20, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char& b : bytes)
            b = char(random.bounded(256));
        const QString binary = f.catalogue.put("bin.Node", bytes);
        // Not "nul.Node": on Windows that is the null device, whatever the suffix.
        f.catalogue.put("zeros.Node", QByteArray("a\0b\r\n\0\r\n", 8));
        f.catalogue.put("bin.Link.File", binary.toLocal8Bit() + "\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("bin.Node");
        f.browser.openEntry();
        QVERIFY(!f.state().xValueText.isEmpty());
        f.browser.selectEntry("zeros.Node");
        f.browser.openEntry();
        QCOMPARE(f.state().xValueText, QString::fromLatin1("a\0b\r\n\0\r\n", 8));
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.selectEntry("bin.Link.File");
        f.browser.openEntry();
        QVERIFY(f.state().xValueLines && f.state().xValueLines->lineCount() > 10);
        QVERIFY(f.view.failures.isEmpty());
    }

private:
    UrlRecorder m_urls;
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
