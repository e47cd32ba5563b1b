// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Host.h"
#include "tests/support/HostText.h"
#include "tests/support/Catalogue.h"
#include "tests/support/FailureReport.h"
#include "tests/support/Metatypes.h"
#include "tests/support/UrlRecorder.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WindowTest.h"
#include "window/LayoutScale.h"
#include "window/DirList.h"
#include "window/FindWindow.h"
#include "window/Frame.h"
#include "window/LinkView.h"
#include "window/Twips.h"
#include "window/Window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMessageBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// Nothing cut off, as Qt itself measures the control: an option's or check box's own size hint
// (its indicator and caption at its font); a push button's caption text, whose size hint holds
// a style minimum wider than these buttons.

} // namespace

class TestWindow : public WindowTest
{
    Q_OBJECT

private:
    QTcpServer m_server;

    void clickItem(QAbstractItemView* view, const QString& text, bool twice = false)
    {
        QVERIFY2(clickRow(view, text, twice), qPrintable("no item " + text));
    }
    /// The value box on screen: the editor for values, the link view for link results.
    QWidget* valueBox() { return shownValueBox(m_window.get()); }
    bool valueLocked()
    {
        return qobject_cast<LinkView*>(valueBox()) || control<QPlainTextEdit>("xValue")->isReadOnly();
    }
    QString valueText() { return shownValueText(m_window.get()); }
    QString entry(const QString& name) { return joinPath(m_catalogue->root(), name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
    }

    // A fresh catalogue and window for every test, the tool beside the program.
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("my prog");
        QFile::copy(QCoreApplication::applicationDirPath() + "/Kelvorn.exe",
                    joinPath(m_catalogue->program(), "Kelvorn.exe"));
        m_catalogue->put("Shopping.Node", "Apples\r\nPears\r\n");
        m_catalogue->put("Contacts/Anna.Node", "Anna\r\n");
        const QString notes = Catalogue::write(m_catalogue->temp() + "/notes.txt", "one\r\ntwo\r\n");
        m_catalogue->put("Notes.Link.File", notes.toLocal8Bit() + "\r\n");
        m_catalogue->put("Local.Link.Port", QByteArray::number(m_server.serverPort()) + "\r\n");
        startWindow();
    }
    void cleanup() { closeWindow(); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Frame1") << "Frame1" << "Window" << "Database";
        QTest::newRow("Dir") << "Dir" << "Frame1" << "";
        QTest::newRow("FN") << "FN" << "Frame1" << "";
        QTest::newRow("File") << "File" << "Frame1" << "";
        QTest::newRow("Frame2") << "Frame2" << "Window" << "Add/Remove";
        QTest::newRow("Add") << "Add" << "Frame2" << "Add";
        QTest::newRow("Remove") << "Remove" << "Frame2" << "Remove";
        QTest::newRow("Kinds") << "Kinds" << "Frame2" << "";
        QTest::newRow("Branch") << "Branch" << "Kinds" << "Branch";
        QTest::newRow("ValueNode") << "ValueNode" << "Kinds" << "Value node";
        QTest::newRow("FileLink") << "FileLink" << "Kinds" << "File link";
        QTest::newRow("EXELink") << "EXELink" << "Kinds" << "DOS link";
        QTest::newRow("RegistryLink") << "RegistryLink" << "Kinds" << "Registry link";
        QTest::newRow("DeviceLink") << "DeviceLink" << "Kinds" << "Device link";
        QTest::newRow("PortLink") << "PortLink" << "Kinds" << "Port link";
        QTest::newRow("Frame3") << "Frame3" << "Window" << "Node";
        QTest::newRow("yValue") << "yValue" << "Frame3" << "";
        QTest::newRow("Update") << "Update" << "Frame3" << "Update";
        QTest::newRow("Freshen") << "Freshen" << "Frame3" << "Refresh";
        QTest::newRow("xValue") << "xValue" << "Frame3" << "";
        QTest::newRow("LVAP") << "LVAP" << "Frame3" << "Load via associated program";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QWidget* widget = control<QWidget>(qPrintable(name));
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QVERIFY(!widget->accessibleName().isEmpty() || qobject_cast<Frame*>(widget));
        // A caption reads the same with its access key: one letter is marked, nothing else.
        if (auto* frame = qobject_cast<Frame*>(widget)) {
            QCOMPARE(QString(frame->title()).remove(u'&'), caption);
            QCOMPARE(frame->title().count(u'&'), 1);
            QAccessibleInterface* group = QAccessible::queryAccessibleInterface(frame);
            QCOMPARE(group->role(), QAccessible::Grouping);
            QCOMPARE(group->text(QAccessible::Name), caption);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(QString(button->text()).remove(u'&'), caption);
            QCOMPARE(button->text().count(u'&'), 1);
            QCOMPARE(button->accessibleName(), caption);
            QVERIFY2(captionFits(button), qPrintable(caption));
        }
    }

    // The layout holds together at any resolution: every control lies inside its frame and each
    // frame inside the window, and no two overlap by more than the one pixel that neighbouring
    // boxes and buttons of the fixed layout share as a border, grown with the layout's scale. The
    // two value boxes share one place by design, one shown at a time.
    void layoutHoldsTogether()
    {
        const int shared = int(std::ceil(m_window->layoutScale()));
        const QList<Frame*> frames = m_window->findChildren<Frame*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(frames.size(), 3);
        QList<QWidget*> levels = {m_window.get()};
        for (Frame* frame : frames)
            levels.append(frame);
        levels.append(control<QWidget>("Kinds"));
        int controls = 0;
        for (QWidget* parent : levels) {
            QList<QWidget*> children;
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow() && !child->objectName().isEmpty())
                    children.append(child);
            }
            for (QWidget* child : children)
                QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
            for (int i = 0; i < children.size(); ++i) {
                for (int j = i + 1; j < children.size(); ++j) {
                    if (children[i]->objectName() == children[j]->objectName())
                        continue;
                    const QRect both = children[i]->geometry() & children[j]->geometry();
                    QVERIFY2(both.isEmpty() || both.width() <= shared || both.height() <= shared,
                             qPrintable(children[i]->objectName() + " and " + children[j]->objectName()));
                }
            }
            if (parent != m_window.get())
                controls += children.size();
        }
        QCOMPARE(controls, 19); // seventeen controls, the value box twice, the kinds' group
    }

    // Text is never drawn smaller than the desktop's font: the window and every control grow
    // together by the one factor that makes every caption fit at that size, so the layout keeps
    // its proportions. A font the layout has room for leaves it at its own size.
    void theLayoutScalesWithTheDesktopFont_data()
    {
        QTest::addColumn<qreal>("desktopSize");
        QTest::newRow("small, room to spare") << 5.0;
        QTest::newRow("9 points") << 9.0;
        QTest::newRow("12 points") << 12.0;
        QTest::newRow("16 points") << 16.0;
    }
    void theLayoutScalesWithTheDesktopFont()
    {
        QFETCH(qreal, desktopSize);
        const QFont desktop = QApplication::font();
        auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
        QFont font = desktop;
        font.setPointSizeF(desktopSize);
        QApplication::setFont(font);
        m_host = std::make_unique<Host>(m_catalogue->program());
        m_window = std::make_unique<Window>(m_host->services());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        const qreal scale = m_window->layoutScale();
        const qreal dpi = m_window->screen()->logicalDotsPerInch();
        QCOMPARE(m_window->size(), QSize(twipsToPixels(11445, dpi * scale), twipsToPixels(3165, dpi * scale)));
        const QList<QAbstractButton*> buttons = m_window->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 12);
        for (QAbstractButton* button : buttons) {
            QCOMPARE(button->font().pointSizeF(), desktopSize);
            QVERIFY2(captionFits(button), qPrintable(button->text()));
        }
        QTRY_COMPARE(control<QPlainTextEdit>("xValue")->font().pointSizeF(), desktopSize);
        QTRY_COMPARE(control<LinkView>("xValue")->font().pointSizeF(), desktopSize);
        if (scale == 1.0) {
            QCOMPARE(m_window->size(), QSize(twipsToPixels(11445, dpi), twipsToPixels(3165, dpi)));
            return;
        }
        // The smallest factor that fits: a little less would cut a caption.
        QVERIFY(desktopSize > 5.0);
        for (QAbstractButton* button : buttons)
            button->resize(button->size() / 1.03);
        QVERIFY(!std::all_of(buttons.begin(), buttons.end(), captionFits));
    }

    // A window the screen cannot hold grows only as far as it fits, everything in it with it.
    void theScreenHoldsTheScale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("wanted");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("fits") << QSize(1920, 1080) << 1.5 << 1.5 << false;
        QTest::newRow("too wide") << QSize(1000, 1080) << 1.5 << 1000.0 / 763 << true;
        QTest::newRow("too tall") << QSize(1920, 300) << 1.5 << 300.0 / 211 << true;
        QTest::newRow("no screen known") << QSize() << 2.0 << 2.0 << false;
    }
    void theScreenHoldsTheScale()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, wanted);
        QFETCH(qreal, scale);
        QFETCH(bool, clamped);
        const ScreenScale held = clampToScreen(QSize(763, 211), wanted, available);
        QCOMPARE(held.scale, scale);
        QCOMPARE(held.clamped, clamped);
    }

    // A desktop font so large that the grown window would not fit the screen: the window fills
    // the screen's width and no more, its text drawn smaller than the font so every caption
    // still fits.
    void aWindowTooLargeForTheScreenShrinksItsText()
    {
        const QFont desktop = QApplication::font();
        auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
        QFont font = desktop;
        font.setPointSizeF(48.0);
        QApplication::setFont(font);
        m_host = std::make_unique<Host>(m_catalogue->program());
        m_window = std::make_unique<Window>(m_host->services());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        const QSize available = m_window->screen()->availableGeometry().size();
        QVERIFY(m_window->width() <= available.width());
        QVERIFY(m_window->height() <= available.height());
        QVERIFY(m_window->width() >= available.width() - 2);
        for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
            QVERIFY2(button->font().pointSizeF() < 48.0, qPrintable(button->text()));
            QVERIFY2(button->font().pointSizeF() > 24.0, qPrintable(button->text()));
            QVERIFY2(captionFits(button), qPrintable(button->text()));
        }
    }

    // A frame is an etched line with its caption set into the top edge: the caption lies inside
    // the frame, and the line breaks off around it.
    void framesCarryTheirCaptionInTheirEdge()
    {
        const QList<Frame*> frames = m_window->findChildren<Frame*>();
        QCOMPARE(frames.size(), 3);
        for (Frame* frame : frames) {
            const QImage image = frame->grab().toImage();
            const QColor background = frame->palette().color(QPalette::Window);
            const QRect caption = frame->captionRect();
            QVERIFY2(frame->rect().contains(caption), qPrintable(frame->title()));
            const int edge = caption.height() / 2;
            QVERIFY(image.pixelColor(0, frame->height() / 2) != background);
            QVERIFY(image.pixelColor(caption.right() + 4, edge) != background);
            QCOMPARE(image.pixelColor(caption.left() - 1, edge), background);
            int ink = 0;
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                for (int x = caption.left(); x <= caption.right(); ++x)
                    ink += image.pixelColor(x, y) != background;
            }
            QVERIFY2(ink > caption.width(), qPrintable(frame->title()));
        }
    }

    void windowItself()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbelt"));
        const qreal dpi = m_window->screen()->logicalDotsPerInch() * m_window->layoutScale();
        QCOMPARE(m_window->size(), QSize(twipsToPixels(11445, dpi), twipsToPixels(3165, dpi)));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QList<QSize> sizes = m_window->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
        // The value box's own face comes right after the first frame, at the window's size.
        QTRY_COMPARE(control<QPlainTextEdit>("xValue")->font().styleHint(), QFont::Serif);
        QCOMPARE(control<QPlainTextEdit>("xValue")->font().pointSizeF(), m_window->font().pointSizeF());
        QCOMPARE(control<LinkView>("xValue")->font(), control<QPlainTextEdit>("xValue")->font());
    }

    // A window never painted still shows a value, and a link's text, in the value box's face.
    void valuesShowInTheirFaceBeforeAnyFrame_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("entry");
        QTest::newRow("value") << EntryKind::ValueNode << "Shopping.Node";
        QTest::newRow("file link") << EntryKind::FileLink << "Notes.Link.File";
    }
    void valuesShowInTheirFaceBeforeAnyFrame()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, entry);
        m_window = std::make_unique<Window>(m_host->services());
        QVERIFY(m_window->start());
        Browser& browser = m_window->browser();
        browser.selectKind(kind);
        browser.selectEntry(entry);
        browser.openEntry();
        if (kind != EntryKind::ValueNode)
            browser.refreshLink();
        QWidget* box = control<QPlainTextEdit>("xValue");
        if (kind == EntryKind::ValueNode) {
            QCOMPARE(control<QPlainTextEdit>("xValue")->toPlainText(), QStringLiteral("Apples\nPears\n"));
        } else {
            auto* view = control<LinkView>("xValue");
            QVERIFY(view->lines() && view->lines()->lineCount() >= 2);
            box = view;
        }
        QCOMPARE(box->font().styleHint(), QFont::Serif);
        QCOMPARE(box->font().pointSizeF(), m_window->font().pointSizeF());
    }

    void focusMovesInReadingOrder()
    {
        const QStringList expected = {"Dir", "FN", "File", "Add", "Remove", "Branch", "ValueNode",
                                      "FileLink", "EXELink", "RegistryLink", "DeviceLink", "PortLink",
                                      "yValue", "Update", "Freshen", "xValue", "LVAP"};
        QStringList chain;
        QWidget* w = control<QWidget>("Dir");
        while (chain.size() < expected.size()) {
            chain.append(w->objectName());
            do {
                w = w->nextInFocusChain();
            } while (w->objectName().isEmpty() || !expected.contains(w->objectName()) ||
                     !w->isVisible()); // the value box's other form is hidden
        }
        QCOMPARE(chain, expected);
    }

    void startsOnTheRootsValueEntries()
    {
        QCOMPARE(control<QListView>("File")->model()->rowCount(), 1);
        QVERIFY(indexOf(control<QListView>("File"), "Shopping.Node").isValid());
        QVERIFY(control<QRadioButton>("ValueNode")->isChecked());
        QVERIFY(control<QRadioButton>("PortLink")->isEnabled());
        QVERIFY(!control<QRadioButton>("EXELink")->isEnabled());
        QCOMPARE(control<DirList>("Dir")->path(), m_catalogue->root());
    }

    void kindStates_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("xEnabled");
        QTest::addColumn<bool>("xReadOnly");
        QTest::addColumn<bool>("yEnabled");
        QTest::addColumn<bool>("freshen");
        QTest::addColumn<bool>("update");
        QTest::newRow("Branch") << "Branch" << false << true << false << false << false;
        QTest::newRow("ValueNode") << "ValueNode" << true << false << false << false << true;
        QTest::newRow("FileLink") << "FileLink" << true << true << true << true << true;
        QTest::newRow("RegistryLink") << "RegistryLink" << true << true << true << true << true;
        QTest::newRow("PortLink") << "PortLink" << true << true << true << true << true;
    }
    void kindStates()
    {
        QFETCH(QString, option);
        QFETCH(bool, xEnabled);
        QFETCH(bool, xReadOnly);
        QFETCH(bool, yEnabled);
        QFETCH(bool, freshen);
        QFETCH(bool, update);
        // An open link with its result shown first (so Branch shows "locked left as it was"):
        // choosing a kind empties the name, the target and the value.
        click("FileLink");
        openEntry("Notes.Link.File");
        click("Freshen");
        QVERIFY(!valueText().isEmpty() && !control<QLineEdit>("yValue")->text().isEmpty() &&
                !control<QLineEdit>("FN")->text().isEmpty());
        click(qPrintable(option));
        QVERIFY(control<QRadioButton>(qPrintable(option))->isChecked());
        QCOMPARE(valueBox()->isEnabled(), xEnabled);
        QCOMPARE(valueLocked(), xReadOnly);
        QCOMPARE(control<QLineEdit>("yValue")->isEnabled(), yEnabled);
        QCOMPARE(control<QPushButton>("Freshen")->isEnabled(), freshen);
        QCOMPARE(control<QPushButton>("Update")->isEnabled(), update);
        QVERIFY(control<QLineEdit>("FN")->text().isEmpty());
        QVERIFY(control<QLineEdit>("yValue")->text().isEmpty());
        QVERIFY(valueText().isEmpty());
        // A box that takes no input is greyed as the window's background, not a box's.
        const QColor base = QApplication::palette().color(QPalette::Base);
        QCOMPARE(control<QLineEdit>("yValue")->palette().color(QPalette::Base) == base, yEnabled);
        QCOMPARE(valueBox()->palette().color(QPalette::Base) == base, xEnabled);
    }

    void disabledOptionReactsToNothing()
    {
        click("EXELink");
        QVERIFY(control<QRadioButton>("ValueNode")->isChecked());
        QCOMPARE(m_window->browser().state().selectedKind, EntryKind::ValueNode);
    }

    // Text typed and not saved is not dropped unasked: closing the window, opening another
    // entry and choosing a kind each ask first, and each answer does what it says.
    void typedTextIsNotDroppedUnasked_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<UnsavedAnswer>("answer");
        for (const char* action : {"close", "open", "open by keys", "find", "kind"}) {
            QTest::addRow("%s, save", action) << action << UnsavedAnswer::Save;
            QTest::addRow("%s, discard", action) << action << UnsavedAnswer::Discard;
            QTest::addRow("%s, cancel", action) << action << UnsavedAnswer::Cancel;
        }
    }
    void typedTextIsNotDroppedUnasked()
    {
        QFETCH(QString, action);
        QFETCH(UnsavedAnswer, answer);
        m_window->openFind(); // goes with the window when it closes
        m_window->activateWindow();
        openEntry("Shopping.Node");
        auto* value = control<QPlainTextEdit>("xValue");
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "Plums");
        m_unsavedAnswer = answer;

        if (action == "close") {
            QCOMPARE(m_window->close(), answer != UnsavedAnswer::Cancel);
            QCOMPARE(m_window->isVisible(), answer == UnsavedAnswer::Cancel);
            QCOMPARE(m_window->findWindow()->isVisible(), answer == UnsavedAnswer::Cancel);
        } else if (action.startsWith("open") || action == "find") {
            m_catalogue->put("Other.Node", "Figs\r\n");
            if (action == "open") {
                QTRY_VERIFY(indexOf(control<QListView>("File"), "Other.Node").isValid());
                openEntry("Other.Node");
            } else if (action == "open by keys") {
                auto* list = control<QListView>("File");
                QTRY_VERIFY(indexOf(list, "Other.Node").isValid());
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Home); // the first row, Other.Node
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                m_window->goTo({m_catalogue->root(), "Other.Node", EntryKind::ValueNode});
            }
            QCOMPARE(valueText(), answer == UnsavedAnswer::Cancel ? QStringLiteral("Apples\nPears\nPlums")
                                                                  : QStringLiteral("Figs\n"));
        } else {
            click("FileLink");
            QCOMPARE(control<QRadioButton>("ValueNode")->isChecked(), answer == UnsavedAnswer::Cancel);
        }
        QCOMPARE(m_unsavedQuestions.size(), 1);
        QCOMPARE(m_unsavedQuestions[0].description, QStringLiteral("Shopping.Node has changes not saved with Update."));
        QCOMPARE(Catalogue::read(entry("Shopping.Node")),
                 answer == UnsavedAnswer::Save ? QByteArray("Apples\r\nPears\r\nPlums\r\n")
                                               : QByteArray("Apples\r\nPears\r\n"));
        if (answer == UnsavedAnswer::Cancel) {
            QCOMPARE(valueText(), QStringLiteral("Apples\nPears\nPlums"));
            QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("Shopping.Node"));
        }
        QVERIFY(m_reports.isEmpty());
    }

    // The question as the user meets it: a box titled "Unsaved changes", Save the default, and
    // Escape keeps the text as Cancel does.
    void theUnsavedQuestionIsABox_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("save") << "Save" << true << QByteArray("Apples\r\nPears\r\nPlums\r\n");
        QTest::newRow("discard") << "Discard" << true << QByteArray("Apples\r\nPears\r\n");
        QTest::newRow("cancel") << "Cancel" << false << QByteArray("Apples\r\nPears\r\n");
        QTest::newRow("escape") << "Escape" << false << QByteArray("Apples\r\nPears\r\n");
    }
    void theUnsavedQuestionIsABox()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(QByteArray, onDisk);
        m_answers.realUnsaved = true;
        openEntry("Shopping.Node");
        auto* value = control<QPlainTextEdit>("xValue");
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "Plums");
        SeenBox seen;
        answerNextBox(answer, seen);
        QCOMPARE(m_window->close(), closed);
        QCOMPARE(seen.title, QStringLiteral("Unsaved changes"));
        QCOMPARE(seen.text, QStringLiteral("Shopping.Node has changes not saved with Update."));
        QCOMPARE(seen.defaultButton, QStringLiteral("Save"));
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), onDisk);
    }

    // Nothing typed: nothing is asked.
    void untouchedBoxesAskNothing()
    {
        openEntry("Shopping.Node");
        click("FileLink");
        openEntry("Notes.Link.File");
        QVERIFY(m_window->close());
        QVERIFY(m_unsavedQuestions.isEmpty());
    }

    void addOpenEditUpdateRemove()
    {
        QTest::keyClicks(control<QLineEdit>("FN"), "Fruit");
        click("Add");
        QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("Fruit.Node"));
        QCOMPARE(Catalogue::read(entry("Fruit.Node")), QByteArray("[New]\r\n"));
        QVERIFY(indexOf(control<QListView>("File"), "Fruit.Node").isValid());

        openEntry("Fruit.Node");
        QCOMPARE(valueText(), QStringLiteral("[New]\n"));
        auto* value = control<QPlainTextEdit>("xValue");
        value->selectAll();
        for (const char* line : {"Kiwi", "Mango"}) { // typed, as a user would
            QTest::keyClicks(value, line);
            QTest::keyClick(value, Qt::Key_Return);
        }
        click("Update");
        QCOMPARE(Catalogue::read(entry("Fruit.Node")), QByteArray("Kiwi\r\nMango\r\n"));
        QVERIFY(m_reports.isEmpty());

        // Typed keys reach the browser too, before its next operation.
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "Lime");
        click("Update");
        QCOMPARE(Catalogue::read(entry("Fruit.Node")), QByteArray("Kiwi\r\nMango\r\nLime\r\n"));

        clickItem(control<QListView>("File"), "Fruit.Node");
        click("Remove");
        QVERIFY(!QFileInfo::exists(entry("Fruit.Node")));
        QVERIFY(!indexOf(control<QListView>("File"), "Fruit.Node").isValid());
        QVERIFY(control<QLineEdit>("FN")->text().isEmpty());
    }

    // A no-break space is a Windows-1252 character of its own; an edit elsewhere keeps it.
    void editKeepsEveryCharacter()
    {
        m_catalogue->put("Odd.Node", "a\xA0" "b\r\n\x80\r\n");
        click("FileLink"); // a kind change re-reads the list
        click("ValueNode");
        openEntry("Odd.Node");
        auto* value = control<QPlainTextEdit>("xValue");
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "c");
        QTest::keyClick(value, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(value, "d");
        click("Update");
        QCOMPARE(Catalogue::read(entry("Odd.Node")), QByteArray("a\xA0" "b\r\n\x80\r\nc\r\nd\r\n"));
    }

    // A branch opens with a double click or with Return on it; a folder above the root brings
    // the path back to the root.
    void navigateThroughTheBranchList_data()
    {
        QTest::addColumn<bool>("keys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    void navigateThroughTheBranchList()
    {
        QFETCH(bool, keys);
        auto* dir = control<DirList>("Dir");
        auto open = [&](const QString& name, Qt::Key move) {
            if (!keys)
                return clickItem(dir, name, true);
            dir->setFocus();
            QTest::keyClick(dir, move);
            QCOMPARE(dir->currentItem()->text().trimmed(), name);
            QTest::keyClick(dir, Qt::Key_Return);
        };
        open("Contacts", Qt::Key_End);
        QCOMPARE(m_window->browser().state().dirPath, entry("Contacts"));
        QCOMPARE(dir->path(), entry("Contacts"));
        QVERIFY(indexOf(control<QListView>("File"), "Anna.Node").isValid());
        // The list's top is the host's root: "/", or the catalogue's drive on Windows ("C:").
#ifdef Q_OS_WIN
        const QString top = m_catalogue->root().left(2);
#else
        const QString top = QStringLiteral("/");
#endif
        open(keys ? top : "my prog", Qt::Key_Home);
        QCOMPARE(dir->path(), m_catalogue->root());
        QVERIFY(indexOf(control<QListView>("File"), "Shopping.Node").isValid());
    }

    void addAndRemoveABranch()
    {
        click("Branch");
        QTest::keyClicks(control<QLineEdit>("FN"), "Red");
        click("Add");
        auto* dir = control<DirList>("Dir");
        QVERIFY(indexOf(dir, "Red").isValid());
        clickItem(dir, "Red", true);
        QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("Red"));
        QCOMPARE(control<QLineEdit>("FN")->cursorPosition(), 3);
        click("Remove");
        QVERIFY(!QFileInfo::exists(entry("Red")));
        QCOMPARE(dir->path(), m_catalogue->root());
        QVERIFY(!indexOf(dir, "Red").isValid());
    }

    void refreshAFileLink()
    {
        click("FileLink");
        openEntry("Notes.Link.File");
        QCOMPARE(control<QLineEdit>("yValue")->text(), m_catalogue->temp() + "/notes.txt");
        QCOMPARE(valueText(), QStringLiteral("one\ntwo\n"));
        Catalogue::write(m_catalogue->temp() + "/notes.txt", "three\r\n");
        click("Freshen");
        QCOMPARE(valueText(), QStringLiteral("three\n"));
        // The check box only sets the flag.
        click("LVAP");
        QVERIFY(m_window->browser().state().lvap);
        QCOMPARE(valueText(), QStringLiteral("three\n"));
    }

    void refreshAPortLinkThroughTheRealTool()
    {
        click("PortLink");
        openEntry("Local.Link.Port");
        QTRY_VERIFY(!m_window->browser().state().running);
        QCOMPARE(valueText(), QString("127.0.0.1:%1 open\n").arg(m_server.serverPort()));
        const BrowserState& state = m_window->browser().state();
        QCOMPARE(LinkValue({state.xValueText, state.xValueLines}).toText(),
                 QString("127.0.0.1:%1 open\r\n").arg(m_server.serverPort()));
    }

    // The link view: keys move and select, Ctrl+A and Ctrl+C copy what is selected, the mouse
    // selects, and it shows plain texts (a message) as well as a file's lines.
    void linkViewSelectsAndCopies()
    {
        QByteArray lines;
        for (int i = 0; i < 500; ++i)
            lines += "line " + QByteArray::number(i) + "\r\n";
        const QString path = Catalogue::write(m_catalogue->temp() + "/many.txt", lines);
        m_catalogue->put("Many.Link.File", path.toUtf8() + "\r\n");
        click("ValueNode");
        click("FileLink");
        openEntry("Many.Link.File");
        auto* view = qobject_cast<LinkView*>(valueBox());
        QVERIFY(view);
        QCOMPARE(view->accessibleName(), QStringLiteral("Value"));
        QCOMPARE(view->font(), control<QPlainTextEdit>("xValue")->font());
        QCOMPARE(view->lines()->lineCount(), 500);
        view->setFocus();

        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->firstShownLine() + view->shownLineCount() - 1, 499);
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->firstShownLine(), 0);
        QTest::keyClick(view, Qt::Key_PageDown);
        QVERIFY(view->firstShownLine() > 0);
        QTest::keyClick(view, Qt::Key_Home);

        // Shift with the keys: all of line 0 and "line" of line 1.
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(view->selectedText(), QStringLiteral("line 0\nline"));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("line 0\nline"));

        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(lines).replace("\r\n", "\n").chopped(1));

        // The mouse: a press and a drag along the first line select what it passed over.
        QTest::keyClick(view, Qt::Key_Home);
        const int y = view->fontMetrics().height() / 2;
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(1, y));
        QMouseEvent drag(QEvent::MouseMove, QPointF(view->viewport()->width() - 2, y),
                         view->viewport()->mapToGlobal(QPointF(view->viewport()->width() - 2, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &drag);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(view->viewport()->width() - 2, y));
        QCOMPARE(view->selectedText(), QStringLiteral("line 0"));

        // A message is shown in the same view.
        UrlRecorder desktop;
        QDesktopServices::setUrlHandler("file", &desktop, "open");
        const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
        click("LVAP");
        click("Freshen");
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(valueBox(), static_cast<QWidget*>(view));
        QCOMPARE(valueText(), QStringLiteral("Using associated program...\n"));
    }

    // Copying everything of a huge file stops at a bound and says so.
    void copyOfAHugeSelectionStopsAtItsBound()
    {
        const QByteArray line = QByteArray(998, 'x') + "\r\n";
        const int lines = int(LinkView::kMaxCopyCharacters / 999) + 100;
        QFile big(m_catalogue->temp() + "/big.txt");
        QVERIFY(big.open(QIODevice::WriteOnly));
        for (int i = 0; i < lines; ++i)
            big.write(line);
        big.close();
        m_catalogue->put("Big.Link.File", big.fileName().toUtf8() + "\r\n");
        click("FileLink");
        openEntry("Big.Link.File");
        auto* view = qobject_cast<LinkView*>(valueBox());
        QVERIFY(view);
        view->setFocus();
        QString told;
        QString ok;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            told = box->text();
            ok = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.size() > LinkView::kMaxCopyCharacters);
        QVERIFY(copied.size() < LinkView::kMaxCopyCharacters + 1000);
        QVERIFY(copied.startsWith(QString(998, u'x') + u'\n'));
        QVERIFY2(told.contains("first 32 Mi characters were copied"), qPrintable(told));
        QVERIFY2(!QKeySequence::mnemonic(ok).isEmpty(), qPrintable(ok));
    }

    void typedTargetIsSaved()
    {
        click("FileLink");
        openEntry("Notes.Link.File");
        auto* target = control<QLineEdit>("yValue");
        target->clear();
        QTest::keyClicks(target, "/tmp/a,b.txt");
        click("Update");
        QCOMPARE(Catalogue::read(entry("Notes.Link.File")), QByteArray("\"/tmp/a,b.txt\"\r\n"));
    }

    // Keys alone: the name box typed, Tab into the list (where Qt makes the first row current),
    // Tab on to Remove, Space. The entry named in the box goes, no other.
    void keyboardRemovesTheEntryNamedInTheBox()
    {
        m_catalogue->put("A.Node", "a\r\n");
        m_catalogue->put("Old.Node", "old\r\n");
        click("FileLink");
        click("ValueNode"); // re-reads the list
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto* name = control<QLineEdit>("FN");
        name->setFocus();
        QTest::keyClicks(name, "Old.Node");
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("File"));
        QVERIFY(control<QListView>("File")->currentIndex().isValid());
        QCOMPARE(name->text(), QStringLiteral("Old.Node"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Remove"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(m_reports.isEmpty());
        QVERIFY(!QFileInfo::exists(entry("Old.Node")));
        QCOMPARE(Catalogue::read(entry("A.Node")), QByteArray("a\r\n"));
    }

    // Moving within the list with the keys chooses, Return opens what was chosen; re-reading
    // the list chooses nothing.
    void keysChooseAndOpenInTheList()
    {
        m_catalogue->put("A.Node", "a\r\n");
        click("FileLink");
        click("ValueNode");
        auto* list = control<QListView>("File");
        auto* name = control<QLineEdit>("FN");
        list->setCurrentIndex(indexOf(list, "A.Node")); // as Qt does when the focus arrives
        QVERIFY(name->text().isEmpty());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(name->text(), QStringLiteral("Shopping.Node"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(valueText(), QStringLiteral("Apples\nPears\n"));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(name->text(), QStringLiteral("A.Node"));
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(valueText(), QStringLiteral("a\n"));
        name->clear();
        QTest::keyClicks(name, "typed");
        click("FileLink");
        click("ValueNode");
        QVERIFY(name->text().isEmpty()); // cleared by the kind change, not chosen by the list
    }

    // Typing a name into the list goes to it, blanks and all; Space once the typing has paused
    // opens the row it found.
    void typingANameWithABlankGoesToIt()
    {
        m_catalogue->put("Day 10.Node", "ten\r\n");
        m_catalogue->put("Day 2.Node", "two\r\n");
        m_catalogue->put("Daybook.Node", "book\r\n");
        auto* list = control<QListView>("File");
        QTRY_VERIFY(indexOf(list, "Daybook.Node").isValid());
        list->setFocus();
        QTest::keyClicks(list, "day 2");
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Day 2.Node"));
        QVERIFY(valueText().isEmpty()); // the blank opened nothing
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(valueText(), QStringLiteral("two\n"));
    }

    // The highlighted entry and the name box never disagree: type-ahead in the list chooses what
    // it lands on, so Remove takes that one; a name the box gets otherwise is highlighted.
    void theHighlightAndTheNameBoxAgree()
    {
        m_catalogue->put("Bread.Node", "bread\r\n");
        m_catalogue->put("Pancakes.Node", "pancakes\r\n");
        auto* list = control<QListView>("File");
        auto* name = control<QLineEdit>("FN");
        QTRY_VERIFY(indexOf(list, "Pancakes.Node").isValid());
        openEntry("Bread.Node");
        list->setFocus();
        QTest::keyClicks(list, "Pan");
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Pancakes.Node"));
        QCOMPARE(name->text(), QStringLiteral("Pancakes.Node"));
        click("Remove");
        QVERIFY(!QFileInfo::exists(entry("Pancakes.Node")));
        QCOMPARE(Catalogue::read(entry("Bread.Node")), QByteArray("bread\r\n"));
        // Remove of another entry names the open one again, and the list shows it so.
        QCOMPARE(name->text(), QStringLiteral("Bread.Node"));
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Bread.Node"));
        // A name typed into the box highlights its entry, or none.
        name->clear();
        QTest::keyClicks(name, "Shopping.Node");
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Shopping.Node"));
        QTest::keyClicks(name, "x");
        QVERIFY(!list->currentIndex().isValid());
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    }

    // The real box, not the seam: the command's title as the title, the host's text as the
    // text, a stop icon and one OK button.
    void failureShowsTheRealMessageBox()
    {
        m_answers.realFailures = true;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClicks(control<QLineEdit>("FN"), "gone.Node");
        click("Remove");
        QCOMPARE(title, QStringLiteral("Can't remove!"));
        QCOMPARE(text, hostText(HostError::FileNotFound));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
    }

    // Find, by name and by value: the main window ends on the branch, the kind and the opened
    // entry, exactly as if chosen by hand, and the commands act there.
    void findLeadsToTheEntry_data()
    {
        QTest::addColumn<bool>("values");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("doubleClick"); // else Return in the field
        QTest::newRow("name") << false << "ANNA" << "Contacts" << "ValueNode" << "Anna.Node" << "Anna\n" << false;
        QTest::newRow("name, double click") << false << "ANNA" << "Contacts" << "ValueNode" << "Anna.Node" << "Anna\n" << true;
        QTest::newRow("value") << true << "pear" << "" << "ValueNode" << "Shopping.Node" << "Apples\nPears\n" << false;
        QTest::newRow("file link by target") << true << "notes.txt" << "" << "FileLink" << "Notes.Link.File" << "one\ntwo\n" << false;
        QTest::newRow("file link by target, double click") << true << "notes.txt" << "" << "FileLink" << "Notes.Link.File" << "one\ntwo\n" << true;
    }
    void findLeadsToTheEntry()
    {
        QFETCH(bool, values);
        QFETCH(QString, typed);
        QFETCH(QString, branch);
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, doubleClick);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
        FindWindow* find = m_window->findWindow();
        QVERIFY(find->isVisible());
        if (values)
            find->findChild<QCheckBox*>("FindValues")->setChecked(true);
        auto* text = find->findChild<QLineEdit*>("FindText");
        QTest::keyClicks(text, typed);
        QTRY_VERIFY(find->idle());
        auto* results = find->findChild<QTreeView*>("FindResults");
        QCOMPARE(results->model()->rowCount(), 1);
        if (doubleClick) {
            const QPoint at = results->visualRect(results->model()->index(0, 0)).center();
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(text, Qt::Key_Return);
        }

        const QString folder = branch.isEmpty() ? m_catalogue->root() : entry(branch);
        QCOMPARE(control<DirList>("Dir")->path(), folder);
        QVERIFY(control<QRadioButton>(qPrintable(option))->isChecked());
        QCOMPARE(control<QLineEdit>("FN")->text(), name);
        QCOMPARE(control<QListView>("File")->currentIndex().data().toString(), name);
        QCOMPARE(valueText(), shown);
        // Remove acts there, as after choosing by hand.
        click("Remove");
        QVERIFY(m_reports.isEmpty());
        QVERIFY(!QFileInfo::exists(joinPath(folder, name)));
    }

    // A kind the window offers disabled is listed greyed with its reason and opens nothing.
    void findListsDisabledKindsGreyed()
    {
        m_catalogue->put("Clock.Link.DOS", "date\r\n");
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        auto* text = find->findChild<QLineEdit*>("FindText");
        QTest::keyClicks(text, "clock");
        QTRY_VERIFY(find->idle());
        auto* results = find->findChild<QTreeView*>("FindResults")->model();
        QCOMPARE(results->rowCount(), 1);
        const QModelIndex first = results->index(0, 0);
        QVERIFY(!(results->flags(first) & Qt::ItemIsEnabled));
        QVERIFY(results->data(first, Qt::ToolTipRole).toString().contains("DOS link"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(m_window->browser().state().selectedKind, EntryKind::ValueNode);
        QVERIFY(control<QLineEdit>("FN")->text().isEmpty());
        QCOMPARE(m_window->browser().state().dirPath, m_catalogue->root());
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
    }

    // Each key does what its button does, and nothing while the button is disabled.
    void keysRunTheirButtons()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(control<QPushButton>("Freshen")->toolTip(), QStringLiteral("Refresh (F5)"));
        QCOMPARE(control<QPushButton>("Update")->toolTip(), QStringLiteral("Update (Ctrl+S)"));

        openEntry("Shopping.Node");
        control<QPlainTextEdit>("xValue")->selectAll();
        QTest::keyClicks(control<QPlainTextEdit>("xValue"), "Kiwi");
        QTest::keyClick(control<QPlainTextEdit>("xValue"), Qt::Key_Return);
        control<QPlainTextEdit>("xValue")->setFocus();
        QSignalSpy refreshed(m_window->findChild<QAction*>("Refresh"), &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); // Refresh is disabled here
        QCOMPARE(refreshed.size(), 0);
        QCOMPARE(valueText(), QStringLiteral("Kiwi\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Kiwi\r\n"));

        click("FileLink");
        openEntry("Notes.Link.File");
        Catalogue::write(m_catalogue->temp() + "/notes.txt", "three\r\n");
        QTest::keyClick(m_window.get(), Qt::Key_F5);
        QCOMPARE(refreshed.size(), 1);
        QCOMPARE(valueText(), QStringLiteral("three\n"));

        click("Branch"); // Update is disabled here: Ctrl+S writes nothing
        const QByteArray before = Catalogue::read(entry("Notes.Link.File"));
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Catalogue::read(entry("Notes.Link.File")), before);
        QVERIFY(m_reports.isEmpty());
    }

    void listsShowFullPathsAsTooltips()
    {
        auto* list = control<QListView>("File");
        QCOMPARE(indexOf(list, "Shopping.Node").data(Qt::ToolTipRole).toString(), entry("Shopping.Node"));
        auto* dir = control<DirList>("Dir");
        QCOMPARE(indexOf(dir, "Contacts").data(Qt::ToolTipRole).toString(), entry("Contacts"));

        // A sync tool's conflict copy says, below its own path, which entry it is a copy of.
        const QString copy = QStringLiteral("Shopping.sync-conflict-20261213-101010-ABCDEFG.Node");
        m_catalogue->put(copy, "Apples\r\n");
        QTRY_VERIFY(indexOf(list, copy).isValid());
        QCOMPARE(indexOf(list, copy).data(Qt::ToolTipRole).toString(),
                 entry(copy) + "\nA sync tool's conflict copy of Shopping.Node");
    }

    void failureGoesThroughTheView()
    {
        QTest::keyClicks(control<QLineEdit>("FN"), "gone.Node");
        click("Remove");
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().title, QStringLiteral("Can't remove!"));
        QCOMPARE(m_reports.first().description, hostText(HostError::FileNotFound));
        QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("gone.Node"));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
