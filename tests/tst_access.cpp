// SPDX-License-Identifier: GPL-3.0-or-later
// The window for people who use the keyboard alone, a screen reader, a large font or a high
// resolution: where the focus starts and goes, what each key does, and what assistive tools read.
#include "platform/Host.h"
#include "tests/support/Catalogue.h"
#include "tests/support/FailureReport.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WindowTest.h"
#include "window/AccessKeys.h"
#include "window/DirList.h"
#include "window/FindWindow.h"
#include "window/FocusRing.h"
#include "window/Frame.h"
#include "window/Window.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace zorbelt;
using namespace zorbelt::test;


class TestAccess : public WindowTest
{
    Q_OBJECT

private slots:
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("prog");
        m_catalogue->put("Shopping.Node", "Apples\r\nPears\r\n");
        const QString notes = Catalogue::write(m_catalogue->temp() + "/notes.txt", "one\r\ntwo\r\n");
        m_catalogue->put("Notes.Link.File", notes.toUtf8() + "\r\n");
        m_catalogue->mkdir("Contacts/Old");
        startWindow();
    }
    void cleanup() { closeWindow(); }

    // Every button of a question is reached with Alt and a letter of its own, Qt's standard
    // ones too; a key the caption already has stays.
    void questionsButtonsHaveAccessKeys_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first letters") << QStringList{"Save", "Discard", "Cancel"}
                                       << QStringList{"&Save", "&Discard", "&Cancel"};
        QTest::newRow("a key already there stays")
            << QStringList{"&Overwrite", "&Reload", "Cancel"} << QStringList{"&Overwrite", "&Reload", "&Cancel"};
        QTest::newRow("a letter taken goes to the next")
            << QStringList{"Save &here as x.Node", "Save", "Cancel"}
            << QStringList{"Save &here as x.Node", "&Save", "&Cancel"};
        QTest::newRow("the same first letter") << QStringList{"Remove", "Reload", "Redo"}
                                               << QStringList{"&Remove", "R&eload", "Re&do"};
        QTest::newRow("a letter beyond ASCII") << QStringList{QString::fromUtf8("Übernehmen"), "Abbrechen"}
                                               << QStringList{QString::fromUtf8("&Übernehmen"), "&Abbrechen"};
        QTest::newRow("a key a later caption has is kept for it")
            << QStringList{"Reload", "&Redo"} << QStringList{"R&eload", "&Redo"};
        QTest::newRow("digits and letters past blanks") << QStringList{"1 more", "1 less"}
                                                        << QStringList{"&1 more", "1 &less"};
    }
    void questionsButtonsHaveAccessKeys()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        QList<QAbstractButton*> buttons;
        std::vector<std::unique_ptr<QPushButton>> owned;
        for (const QString& caption : captions) {
            owned.push_back(std::make_unique<QPushButton>(caption));
            buttons.append(owned.back().get());
        }
        giveAccessKeys(buttons);
        QStringList got;
        for (QAbstractButton* button : buttons)
            got.append(button->text());
        QCOMPARE(got, marked);
    }

    // The real question about unsaved text, as the window asks it: each button has its key.
    void theUnsavedQuestionIsAnsweredByKeys()
    {
        m_answers.realUnsaved = true;
        openEntry("Shopping.Node");
        QTest::keyClicks(control<QPlainTextEdit>("xValue"), "Plums");
        QStringList captions;
        bool answeredByKey = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                captions.append(button->text());
            QApplication::setActiveWindow(box); // as the desktop makes a new dialog
            QTest::keyClick(box, Qt::Key_C, Qt::AltModifier); // Cancel
            // The button shows itself pressed for a moment before it acts.
            QElapsedTimer waited;
            waited.start();
            while (box->isVisible() && waited.elapsed() < 2000)
                QTest::qWait(20);
            answeredByKey = !box->isVisible();
            if (box->isVisible())
                box->reject(); // so a failure above cannot hold the test
        });
        click("FileLink");
        QCOMPARE(captions.size(), 3);
        QVERIFY(answeredByKey);
        for (const QString& caption : captions)
            QVERIFY2(!QKeySequence::mnemonic(caption).isEmpty(), qPrintable(caption));
        QVERIFY(control<QRadioButton>("ValueNode")->isChecked()); // Cancel kept the entry
        QVERIFY(shownValueText(m_window.get()).contains("Plums"));
    }

    // The focus starts on the entries, shown by the ring; Tab goes through every control in
    // reading order, the value box included (a tab is no value's content), and comes back.
    void tabGoesThroughEveryControlFromTheStart()
    {
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("File"));
        auto* ring = m_window->findChild<FocusRing*>();
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(ring->followed(), control<QWidget>("File"));

        openEntry("Shopping.Node");
        control<QWidget>("File")->setFocus();
        // From the entries on: the disabled target box is passed over, and the options are one
        // stop (arrows move among them).
        const QStringList expected = {"Add", "Remove", "Branch", "Update", "xValue", "LVAP",
                                      "Dir", "FN", "File"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
            QCOMPARE(ring->followed(), QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);
        // Tab in the value box typed nothing into it.
        QCOMPARE(control<QPlainTextEdit>("xValue")->toPlainText(), QStringLiteral("Apples\nPears\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("FN"));
    }

    void anEmptyBranchStartsOnTheNameBox()
    {
        QFile::remove(joinPath(m_catalogue->root(), "Shopping.Node"));
        startWindow();
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("FN"));
    }

    // Return, Space and Down each choose the current row; Return and Space open it too.
    void keysChooseAndOpenTheCurrentRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Down in a list of one") << int(Qt::Key_Down) << false;
    }
    void keysChooseAndOpenTheCurrentRow()
    {
        QFETCH(int, key);
        QFETCH(bool, opens);
        auto* list = control<QListView>("File");
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("Shopping.Node"));
        QCOMPARE(shownValueText(m_window.get()), opens ? QStringLiteral("Apples\nPears\n") : QString());
        QVERIFY(m_reports.isEmpty());
    }

    // Every caption and button has an Alt+letter of its own, and the letter goes where it says.
    void accessKeysAreUniqueAndWork()
    {
        QStringList keys;
        for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
            keys.append(QKeySequence::mnemonic(button->text()).toString());
        for (Frame* frame : m_window->findChildren<Frame*>())
            keys.append(QKeySequence::mnemonic(frame->title()).toString());
        QCOMPARE(keys.size(), 15);
        QVERIFY(!keys.contains(QString()));
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());

        QTest::keyClick(m_window.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(control<QRadioButton>("FileLink")->isChecked()); // a short press, animated
        QTest::keyClick(m_window.get(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Dir"));
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("yValue"));

        // A frame's key passes over a control that cannot take the focus: a value entry has no
        // target, so the key goes on to its value.
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(control<QRadioButton>("ValueNode")->isChecked());
        openEntry("Shopping.Node");
        QVERIFY(!control<QWidget>("yValue")->isEnabled());
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QPlainTextEdit>("xValue"));
        QTest::keyClick(m_window.get(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Add"));
    }

    // Choosing in Find brings the main window to the front with the opened entry's box in the
    // focus; Find is its own window, not one kept above the main one.
    void findLeavesTheFocusOnTheOpenedEntry()
    {
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        QVERIFY(find->parentWidget() == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(find));
        QTest::keyClicks(find->findChild<QLineEdit*>("FindText"), "Notes");
        QTRY_VERIFY(find->idle());
        QTest::keyClick(find->findChild<QLineEdit*>("FindText"), Qt::Key_Return);
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        QCOMPARE(QApplication::focusWidget(), shownValueBox(m_window.get()));
        QVERIFY(find->isVisible());
    }

    // The branch list's depth is drawn, not spelt, and each row tells its level and path.
    void branchRowsTellTheirLevelAndPath()
    {
        auto* dir = control<DirList>("Dir");
        for (int row = 0; row < dir->count(); ++row) {
            const QListWidgetItem* item = dir->item(row);
            QVERIFY2(!item->text().startsWith(u' '), qPrintable(item->text()));
            const QString description = item->data(Qt::AccessibleDescriptionRole).toString();
            QCOMPARE(description, QStringLiteral("Level %1, %2").arg(DirList::itemDepth(item) + 1).arg(DirList::itemPath(item)));
        }
        const QListWidgetItem* contacts = dir->item(dir->count() - 1);
        QCOMPARE(contacts->text(), QStringLiteral("Contacts"));
        QCOMPARE(DirList::itemDepth(contacts), DirList::itemDepth(dir->item(dir->count() - 2)) + 1);
        // Drawn for the screen's pixels: a 2x icon is 32 device pixels, not 16 stretched.
        const QPixmap sharp = contacts->icon().pixmap(QSize(16, 16), 2.0);
        QCOMPARE(sharp.deviceIndependentSize().toSize(), QSize(16, 16));
        QCOMPARE(sharp.size(), QSize(32, 32));
    }

    // The link view reads as a read-only text: its lines, its caret and its selection. (Its
    // events reach a real client only: atspi.sh hears them.)
    void theLinkViewIsReadByAssistiveTools()
    {
        click("FileLink");
        openEntry("Notes.Link.File");
        auto* view = qobject_cast<LinkView*>(shownValueBox(m_window.get()));
        QVERIFY(view);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Value"));
        QVERIFY(iface->state().readOnly);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("one\ntwo"));
        QCOMPARE(text->cursorPosition(), 0);

        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(text->cursorPosition(), 5);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), QStringLiteral("t"));
        // A client may place the caret and select too.
        text->setSelection(0, 0, 3);
        QCOMPARE(view->selectedText(), QStringLiteral("one"));
        text->setCursorPosition(6);
        QCOMPARE(text->cursorPosition(), 6);

        Catalogue::write(m_catalogue->temp() + "/notes.txt", "three\r\n");
        click("Freshen");
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("three"));
    }

    // Only the value box shown is in the tree; the frames label their controls as a group box
    // does, and the kinds are a group named for what they choose.
    void theTreeHoldsWhatIsShown()
    {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control<Frame>("Frame3"));
        int values = 0;
        for (int i = 0; i < node->childCount(); ++i)
            values += node->child(i)->text(QAccessible::Name) == QLatin1String("Value");
        QCOMPARE(values, 1);
        QVERIFY(!node->relations(QAccessible::Label).isEmpty());
        QAccessibleInterface* kinds = QAccessible::queryAccessibleInterface(control<QWidget>("Kinds"));
        QCOMPARE(kinds->role(), QAccessible::Grouping);
        QCOMPARE(kinds->text(QAccessible::Name), QStringLiteral("Kind"));
        QCOMPARE(kinds->childCount(), 7);
    }

    // Return opens the row the keys chose, not the first: Down from the field enters the list
    // at its first row, Down again moves on.
    void findOpensTheRowTheKeysChose()
    {
        for (const char* name : {"Clock1.Node", "Clock2.Node", "Clock3.Node"})
            m_catalogue->put(name, "tick\r\n");
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        auto* field = find->findChild<QLineEdit*>("FindText");
        QTest::keyClicks(field, "Clock");
        QTRY_VERIFY(find->idle());
        auto* results = find->findChild<QTreeView*>("FindResults");
        QTRY_COMPARE(results->model()->rowCount(), 3);
        const QString second = results->model()->index(1, 0).data().toString();
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(results, Qt::Key_Down);
        QTest::keyClick(results, Qt::Key_Return);
        QCOMPARE(m_window->browser().state().fnText, second);
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("tick\n"));
    }

    // The find results and the entry list keep Qt's model rules through everything that changes
    // them: searches started over, grown and narrowed, branches and kinds changed, the folder
    // changed on disk.
    void theModelsKeepQtsRules()
    {
        for (int i = 0; i < 300; ++i)
            m_catalogue->put(QStringLiteral("Clock%1.Node").arg(i), "tick\r\n");
        m_catalogue->put("Contacts/Clock.Node", "tock\r\n");
        auto* list = control<QListView>("File");
        QTRY_COMPARE(list->model()->rowCount(), 301);
        QAbstractItemModelTester entries(list->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        auto* results = find->findChild<QTreeView*>("FindResults");
        QAbstractItemModelTester found(results->model(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* field = find->findChild<QLineEdit*>("FindText");
        find->findChild<QCheckBox*>("FindValues")->setChecked(true);
        QTest::keyClicks(field, "Clock");
        QTRY_VERIFY(find->idle());
        QCOMPARE(results->model()->rowCount(), 301);
        QTest::keyClicks(field, "2");
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, "29");
        QTRY_VERIFY(find->idle());
        QCOMPARE(results->model()->rowCount(), 11);

        m_catalogue->put("Clock 1000.Node", "new\r\n");
        QVERIFY(QFile::remove(joinPath(m_catalogue->root(), "Clock7.Node")));
        QTRY_VERIFY(indexOf(list, "Clock 1000.Node").isValid());
        QCOMPARE(list->model()->rowCount(), 301);
        click("FileLink");
        QCOMPARE(list->model()->rowCount(), 1);
        click("ValueNode");
        QVERIFY(clickRow(control<DirList>("Dir"), "Contacts", true));
        QCOMPARE(list->model()->rowCount(), 1);
    }

    // A search typed on before the last one finished shows only its own results, by values too.
    void aNewerSearchDropsTheOlderResults()
    {
        for (const char* name : {"Clock1.Node", "Clock2.Node", "Clock3.Node"})
            m_catalogue->put(name, "tick\r\n");
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        find->findChild<QCheckBox*>("FindValues")->setChecked(true);
        auto* field = find->findChild<QLineEdit*>("FindText");
        QTest::keyClicks(field, "Clock");
        QTest::keyClicks(field, "2");
        QTRY_VERIFY(find->idle());
        auto* results = find->findChild<QTreeView*>("FindResults");
        QCOMPARE(results->model()->rowCount(), 1);
        QCOMPARE(results->model()->index(0, 0).data().toString(), QStringLiteral("Clock2.Node"));
        QCOMPARE(find->findChild<QLabel*>("FindCount")->text(), QStringLiteral("1 &result"));
    }

    // Find's rows of kinds the window does not offer are disabled, say why, and the keys reach
    // them; the number of results is shown and said.
    void findSaysWhatItFound()
    {
        m_catalogue->put("Clock.Link.DOS", "date\r\n");
        m_catalogue->put("Clock.Node", "tick\r\n");
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        QTest::keyClicks(find->findChild<QLineEdit*>("FindText"), "Clock");
        QTRY_VERIFY(find->idle());
        auto* results = find->findChild<QTreeView*>("FindResults");
        QTRY_COMPARE(results->model()->rowCount(), 2);
        // One count, in the plural it needs; its label takes the keys (Alt+R) to the results.
        auto* count = find->findChild<QLabel*>("FindCount");
        QCOMPARE(count->text(), QStringLiteral("2 &results"));
        QCOMPARE(count->buddy(), results);
        QCOMPARE(results->accessibleName(), QStringLiteral("2 results"));
        int disabledRow = -1;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = results->model()->index(row, 0);
            if (!(index.flags() & Qt::ItemIsEnabled))
                disabledRow = row;
        }
        QVERIFY(disabledRow >= 0);
        const QModelIndex disabled = results->model()->index(disabledRow, 0);
        QVERIFY(!disabled.data(Qt::AccessibleDescriptionRole).toString().isEmpty());
        // As assistive tools see the row: unavailable in its name, the reason its description.
        // (Qt 6.4's cells report no disabled state whatever the row's flags.)
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(results);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(disabledRow, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Clock.Link.DOS, unavailable"));
        QCOMPARE(cell->text(QAccessible::Description), disabled.data(Qt::AccessibleDescriptionRole).toString());
        // Home, then Down as often as needed: every row is reached, the disabled one too.
        results->setFocus();
        QTest::keyClick(results, Qt::Key_Home);
        QList<int> reached = {results->currentIndex().row()};
        QTest::keyClick(results, Qt::Key_Down);
        reached.append(results->currentIndex().row());
        QVERIFY(reached.contains(disabledRow) && reached.contains(1 - disabledRow));
        // It opens nothing.
        results->setCurrentIndex(disabled);
        QTest::keyClick(results, Qt::Key_Return);
        QVERIFY(m_window->browser().state().fnText != QStringLiteral("Clock.Link.DOS"));
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
