// SPDX-License-Identifier: GPL-3.0-or-later
// The link view's caret and selection move by characters as the eye sees them, and a selection
// copies the same text whichever way it was made.
#include "links/TextLines.h"
#include "window/LinkView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace zorbelt;

namespace {

// A shown view of the given lines, with the focus, its caret at the start.
struct ShownView
{
    explicit ShownView(const QString& text)
    {
        view.resize(400, 200);
        view.setLines(std::make_shared<StringLines>(text));
        view.show();
        view.setFocus();
    }
    QString copied()
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    LinkView view;
};

// A command's output as it comes: lines added while the view shows them.
class ComingLines : public TextLines
{
public:
    void add(int count, qint64 length = 10)
    {
        for (int i = 0; i < count; ++i)
            m_lines.append(QString(qsizetype(length), u'x'));
    }
    qint64 lineCount() const override { return m_lines.size(); }
    QString line(qint64 index) const override { return m_lines.value(index); }
    qint64 longestLine() const override
    {
        qint64 longest = 0;
        for (const QString& line : m_lines)
            longest = std::max<qint64>(longest, line.size());
        return longest;
    }

private:
    QStringList m_lines;
};

// The same lines in other hands, as a run's lines are once it ended.
class HeldLines : public TextLines
{
public:
    explicit HeldLines(std::shared_ptr<const TextLines> lines) : m_lines(std::move(lines)) {}
    qint64 lineCount() const override { return m_lines->lineCount(); }
    QString line(qint64 index) const override { return m_lines->line(index); }
    qint64 longestLine() const override { return m_lines->longestLine(); }

private:
    std::shared_ptr<const TextLines> m_lines;
};

bool atEnd(const LinkView& view)
{
    return view.firstShownLine() + view.shownLineCount() >= view.lines()->lineCount();
}

} // namespace

class TestLinkView : public QObject
{
    Q_OBJECT

private slots:
    // A running command is watched as in a terminal: from its end, following while the view is
    // at the end, staying where the user scrolled to, following again from Ctrl+End; its end
    // keeps the view where it was.
    void aRunIsFollowedAsInATerminal()
    {
        LinkView view;
        view.resize(400, 200);
        view.show();
        auto lines = std::make_shared<ComingLines>();
        lines->add(45000);
        view.followLines(lines);
        QVERIFY(atEnd(view));
        lines->add(500);
        view.linesChanged();
        QVERIFY(atEnd(view));
        QCOMPARE(view.firstShownLine() + view.shownLineCount(), qint64(45500));

        const qint64 put = view.firstShownLine() - 1000; // the user scrolls up
        view.verticalScrollBar()->setValue(int(put));
        lines->add(500);
        view.linesChanged();
        QCOMPARE(view.firstShownLine(), put);

        view.setFocus();
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(atEnd(view));
        lines->add(500);
        view.linesChanged();
        QVERIFY(atEnd(view));

        view.verticalScrollBar()->setValue(int(put)); // scrolled up again, then the run ends
        view.continueLines(std::make_shared<HeldLines>(lines));
        QCOMPARE(view.firstShownLine(), put);
        // Scrolling back down to the end follows again.
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        lines->add(10);
        view.linesChanged();
        QVERIFY(atEnd(view));
    }

    // The run's note stands between the lines and the horizontal scroll bar: never under it,
    // never scrolled away, however long the lines.
    void theNoteIsAlwaysInSight()
    {
        LinkView view;
        view.resize(400, 200);
        view.show();
        auto lines = std::make_shared<ComingLines>();
        lines->add(300, 500); // wider than the view: the horizontal scroll bar shows
        view.setLines(lines);
        view.setNote(QStringLiteral("Stopped. What came until then is shown."));
        QTRY_VERIFY(view.horizontalScrollBar()->isVisible());
        auto* note = view.findChild<QLabel*>(QStringLiteral("xValueNote"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), view.note());
        const QRect noteAt(note->mapTo(&view, QPoint(0, 0)), note->size());
        const QScrollBar* bar = view.horizontalScrollBar();
        const QRect barAt(bar->mapTo(&view, QPoint(0, 0)), bar->size());
        QVERIFY(note->height() >= note->fontMetrics().height());
        QVERIFY2(!noteAt.intersects(barAt), "the note is under the scroll bar");
        QVERIFY(view.rect().contains(noteAt));
        const QRect linesAt(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
        QVERIFY(!noteAt.intersects(linesAt));
        // At the top or at the end, the note is there.
        view.verticalScrollBar()->setValue(0);
        QVERIFY(note->isVisible());
        view.setNote(QString());
        QVERIFY(!note->isVisible());
    }

    // A screen reader hears a run's note once as it starts and once as it ends, not at each
    // count of its progress; the screen shows every count.
    void aRunsNoteIsHeardOnce()
    {
        LinkView view;
        view.resize(400, 200);
        view.show();
        auto* note = view.findChild<QLabel*>(QStringLiteral("xValueNote"));
        QVERIFY(note);
        view.setGrowing(true);
        view.setNote(QStringLiteral("Running… 0 lines so far"));
        view.setNote(QStringLiteral("Running… 400 lines so far"));
        QCOMPARE(note->text(), QStringLiteral("Running… 400 lines so far"));
        QCOMPARE(note->accessibleName(), QStringLiteral("Running… 0 lines so far"));
        view.setNote(QStringLiteral("Stopped. What came until then is shown."));
        view.setGrowing(false);
        QCOMPARE(note->accessibleName(), QStringLiteral("Stopped. What came until then is shown."));
    }

    // Shift+Right over the first character selects it whole: a surrogate pair, a letter with
    // its combining accent, a tab; never half of one.
    void movesByWholeCharacters_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        QTest::newRow("emoji") << QString::fromUtf16(u"\U0001F600x") << QString::fromUtf16(u"\U0001F600");
        QTest::newRow("combining accent") << QString::fromUtf16(u"e\u0301x") << QString::fromUtf16(u"e\u0301");
        QTest::newRow("tab") << QStringLiteral("\tx") << QStringLiteral("\t");
        QTest::newRow("CJK extension B") << QString::fromUtf16(u"\U00020000x") << QString::fromUtf16(u"\U00020000");
    }
    void movesByWholeCharacters()
    {
        QFETCH(QString, line);
        QFETCH(QString, first);
        ShownView shown(line + "\r\n");
        QTest::keyClick(&shown.view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(shown.view.selectedText(), first);
        QCOMPARE(shown.copied(), first);
        // And back: Left undoes it whole.
        QTest::keyClick(&shown.view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(shown.view.selectedText(), QString());
        // A click anywhere on the first character lands on one of its edges.
        const int y = shown.view.fontMetrics().height() / 2;
        const QRect drawn = shown.view.shownCharacterRect(0);
        QVERIFY(drawn.width() > 0);
        for (int x = drawn.left(); x < drawn.right(); x += 2) {
            QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, QPoint(x, y));
            QTest::keyClick(&shown.view, Qt::Key_End, Qt::ShiftModifier);
            const QString rest = shown.view.selectedText();
            QVERIFY2(rest == line || rest == line.mid(first.size()), qPrintable(rest));
        }
    }

    // A selection made upwards or leftwards, by keys or by dragging up, is the same text as the
    // one made the other way.
    void aSelectionCopiesTheSameTextEitherWay_data()
    {
        QTest::addColumn<bool>("keys");
        QTest::newRow("by keys") << true;
        QTest::newRow("by dragging up") << false;
    }
    void aSelectionCopiesTheSameTextEitherWay()
    {
        QFETCH(bool, keys);
        ShownView shown("alpha\r\nbravo\r\ncharlie\r\n");
        const int height = shown.view.fontMetrics().height();
        // From "br|avo" to "ch|arlie", then from "ch|arlie" back to "br|avo".
        auto at = [&](int line, const char* before) {
            return QPoint(2 + shown.view.fontMetrics().horizontalAdvance(QLatin1String(before)),
                          line * height + height / 2);
        };
        if (keys) {
            QTest::mouseClick(shown.view.viewport(), Qt::LeftButton, {}, at(2, "ch"));
            QTest::keyClick(&shown.view, Qt::Key_Up, Qt::ShiftModifier);
        } else {
            QTest::mousePress(shown.view.viewport(), Qt::LeftButton, {}, at(2, "ch"));
            QMouseEvent drag(QEvent::MouseMove, at(1, "br"), shown.view.viewport()->mapToGlobal(at(1, "br")),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(shown.view.viewport(), &drag);
            QTest::mouseRelease(shown.view.viewport(), Qt::LeftButton, {}, at(1, "br"));
        }
        QCOMPARE(shown.view.selectedText(), QStringLiteral("avo\nch"));
        QCOMPARE(shown.copied(), QStringLiteral("avo\nch"));
    }
};

QTEST_MAIN(TestLinkView)
#include "tst_linkview.moc"
