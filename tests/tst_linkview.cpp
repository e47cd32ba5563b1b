// SPDX-License-Identifier: GPL-3.0-or-later
// The link view's caret and selection move by characters as the eye sees them, and a selection
// copies the same text whichever way it was made.
#include "links/TextLines.h"
#include "window/LinkView.h"

#include <QApplication>
#include <QClipboard>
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

} // namespace

class TestLinkView : public QObject
{
    Q_OBJECT

private slots:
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
