// SPDX-License-Identifier: GPL-3.0-or-later
// A file link's lines follow the file another program writes: what they serve after a change is
// exactly what a fresh load of the file would show, never a mix of two versions.
#include "links/FileLines.h"
#include "links/TextLoader.h"
#include "tests/support/Catalogue.h"
#include "tests/support/Fakes.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

struct Loaded
{
    FakeLauncher launcher;
    FakeSettings settings;
    FakeClock clock;
    LinkServices services{launcher, settings, clock, QStringLiteral("/nowhere"), {}};
    LinkValue value;

    explicit Loaded(const QString& path) { loadTextFile(path, false, value, services); }
};

// Every line, as a fresh load of the file gives them.
QString freshly(const QString& path)
{
    return Loaded(path).value.toText();
}

QByteArray manyLines(int count, const char* word)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += word + QByteArray::number(i) + "\r\n";
    return bytes;
}

void rewrite(const QString& path, const QByteArray& bytes, bool append)
{
    QFile file(path);
    QVERIFY(file.open(append ? QIODevice::Append : (QIODevice::ReadWrite | QIODevice::Truncate)));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestFollowFile : public QObject
{
    Q_OBJECT

private slots:
    void followsTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("append");
        const QByteArray many = manyLines(1000, "line ");
        QTest::newRow("lines appended") << many << manyLines(10, "more ") << true;
        QTest::newRow("the last line goes on") << QByteArray("a\r\nhalf") << QByteArray(" done\r\nnext\r\n") << true;
        QTest::newRow("a CR meets its LF") << QByteArray("a\r\nb\r") << QByteArray("\nc\r\n") << true;
        QTest::newRow("appended to an empty file") << QByteArray() << QByteArray("first\n") << true;
        QTest::newRow("truncated") << many << QByteArray("short\r\n") << false;
        QTest::newRow("truncated to nothing") << many << QByteArray() << false;
        QTest::newRow("rewritten with longer lines") << many << manyLines(1000, "a longer line than before ") << false;
        // A report made again: the same long header, then other lines, more than before.
        const QByteArray header = manyLines(500, "header ");
        QVERIFY(header.size() > 4096);
        QTest::newRow("regenerated under the same header") << header + manyLines(3, "figure ") << header + manyLines(4, "another figure ") << false;
        QTest::newRow("rewritten, same size") << QByteArray("aaaa\r\nbbbb\r\n") << QByteArray("cc\r\ndd\r\nee\r\n") << false;
        // Past FileLines::kIndexBesideAbove the change is indexed on a thread of its own.
        const QByteArray large = manyLines(300'000, "a longer line than before ");
        QVERIFY(large.size() > FileLines::kIndexBesideAbove);
        QTest::newRow("a large append") << many << large << true;
        QTest::newRow("a large rewrite") << many << large << false;
    }
    void followsTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, written);
        QFETCH(bool, append);
        Catalogue c;
        const QString path = Catalogue::write(joinPath(c.temp(), "log.txt"), before);
        Loaded shown(path);
        QVERIFY(shown.value.lines);
        QCOMPARE(shown.value.toText(), freshly(path));
        // Lines read before the change must not be served after it.
        shown.value.lines->line(shown.value.lines->lineCount() - 1);
        shown.value.lines->line(0);

        QTest::qWait(10); // a modification time of its own, as a real writer's would be
        rewrite(path, written, append);
        const qint64 before_ = shown.value.lines->lineCount();
        QVERIFY(shown.value.lines->followFile());
        const bool beside = written.size() > FileLines::kIndexBesideAbove;
        QCOMPARE(shown.value.lines->indexing(), beside);
        if (beside) {
            // Meanwhile only lines the change left alone are served: none of a rewrite, all
            // but the last (which may go on) of an append.
            QCOMPARE(shown.value.lines->lineCount(), append ? before_ - 1 : 0);
            QElapsedTimer waited;
            waited.start();
            while (!shown.value.lines->followFile())
                QVERIFY2(waited.elapsed() < 20000, "the index beside never came");
            QVERIFY(!shown.value.lines->indexing());
        }
        QCOMPARE(shown.value.toText(), freshly(path));
        QVERIFY(!shown.value.lines->followFile()); // and then nothing more to follow
    }

    // A view left in the middle of a file that is then written over, at the same size, paints
    // the new lines there: nothing read before the change is served after it, not even bytes
    // read ahead of what was shown.
    void theMiddleOfAFileWrittenOver()
    {
        Catalogue c;
        const QString path = Catalogue::write(joinPath(c.temp(), "log.txt"), manyLines(2000, "line "));
        Loaded shown(path);
        const qint64 middle = shown.value.lines->lineCount() / 2;
        QCOMPARE(shown.value.lines->line(middle), QStringLiteral("line 1000"));
        QTest::qWait(10); // a modification time of its own
        rewrite(path, manyLines(2000, "LINE "), false);
        QVERIFY(shown.value.lines->followFile());
        for (qint64 i = middle; i < middle + 30; ++i)
            QCOMPARE(shown.value.lines->line(i), "LINE " + QString::number(i));
    }

    // A rename over the name (a rotated log) is seen as another file; the lines stay those of the
    // file they were read from.
    void aReplacedFileIsNoLongerTheOneShown()
    {
        Catalogue c;
        const QString path = Catalogue::write(joinPath(c.temp(), "log.txt"), "old\n");
        Loaded shown(path);
        QVERIFY(shown.value.lines->stillAt(path));
        const QString rotated = Catalogue::write(joinPath(c.temp(), "log.txt.new"), "new\n");
        QVERIFY(QFile::rename(path, path + ".1"));
        QVERIFY(QFile::rename(rotated, path));
        QVERIFY(!shown.value.lines->stillAt(path));
        QCOMPARE(shown.value.toText(), QStringLiteral("old\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestFollowFile)
#include "tst_followfile.moc"
