// SPDX-License-Identifier: GPL-3.0-or-later
// The History window as people use it: Ctrl+H or the entry list's menu, the keys, Restore and
// Ctrl+Z, and a sync conflict merged in one step.
#include "store/EntryHistory.h"
#include "tests/support/Catalogue.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WindowTest.h"
#include "window/HistoryWindow.h"

#include <QAction>
#include <QPushButton>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

using namespace zorbelt;
using namespace zorbelt::test;

class TestWindowHistory : public WindowTest
{
    Q_OBJECT

    QString entry(const QString& name) { return joinPath(m_catalogue->root(), name); }
    template <typename T> T* inHistory(const char* name)
    {
        return controlOf<T>(m_window->historyWindow(), name);
    }
    void typeAndSave(const QString& text)
    {
        auto* box = control<QPlainTextEdit>("xValue");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keySequence(box, QKeySequence::Save);
    }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("prog");
        m_catalogue->put("Shopping.Node", "Apples\r\n");
        startWindow();
    }
    void cleanup() { closeWindow(); }

    // Ctrl+H shows the open entry's versions newest first, with what each changed; the chosen
    // one beside the entry now, marked; Restore writes it, and Ctrl+Z in the main window takes
    // it back.
    void restoreAVersionWithTheKeys()
    {
        openEntry("Shopping.Node");
        typeAndSave("Pears");
        typeAndSave("Plums");
        QVERIFY(m_reports.isEmpty());
        QTest::keyClick(m_window.get(), Qt::Key_H, Qt::ControlModifier);
        HistoryWindow* history = m_window->historyWindow();
        QVERIFY(QTest::qWaitForWindowActive(history));
        auto* versions = inHistory<QTreeWidget>("HistoryVersions");
        QCOMPARE(QApplication::focusWidget(), versions);
        QCOMPARE(versions->topLevelItemCount(), 2);
        QCOMPARE(versions->topLevelItem(0)->text(2), QString::fromUtf16(u"+1 \u22121"));
        QCOMPARE(versions->topLevelItem(1)->text(2), QString::fromUtf16(u"+1 \u22120"));
        QCOMPARE(inHistory<QPlainTextEdit>("HistoryThen")->toPlainText(), QStringLiteral("- Pears\n"));
        QCOMPARE(inHistory<QPlainTextEdit>("HistoryNow")->toPlainText(), QStringLiteral("+ Plums\n"));

        QTest::keyClick(versions, Qt::Key_Down);
        QCOMPARE(inHistory<QPlainTextEdit>("HistoryThen")->toPlainText(), QStringLiteral("- Apples\n"));
        QTest::keyClick(history, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Apples\r\n")); // animated
        QCOMPARE(control<QPlainTextEdit>("xValue")->toPlainText(), QStringLiteral("Apples\n"));
        QCOMPARE(versions->topLevelItemCount(), 3); // Plums is kept too

        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        control<QListView>("File")->setFocus();
        QTest::keySequence(control<QListView>("File"), QKeySequence::Undo);
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Plums\r\n"));
        QVERIFY(m_reports.isEmpty());
    }

    // The entry list's menu offers History and the window's other commands.
    void theEntryListOffersTheCommands()
    {
        QStringList offered;
        for (QAction* action : control<QListView>("File")->actions())
            offered.append(action->objectName());
        for (const char* name : {"History", "Add", "Remove", "Update", "Refresh", "Find", "Undo"})
            QVERIFY2(offered.contains(name), name);
        QCOMPARE(control<QListView>("File")->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // A conflict copy opened offers the merge into its entry; Save merged writes it and moves
    // the copy to the trash, and one Ctrl+Z takes back both.
    void aConflictCopyIsMergedFromTheWindow()
    {
        const QString copyName = "Shopping.sync-conflict-20261214-101010-ABCDEFG.Node";
        m_catalogue->put("Shopping.Node", "Apples\r\nBread\r\n");
        m_catalogue->put(copyName, "Milk\r\n");
        const EntryHistory history(m_catalogue->root());
        const QString folder = history.folderFor(entry("Shopping.Node"));
        for (const char* machine : {"alpha", "beta"}) {
            Catalogue::write(joinPath(folder, QStringLiteral("20261201-100000-000_%1_0000000%2.version")
                                                   .arg(machine)
                                                   .arg(machine[0] == 'a' ? 1 : 2)),
                             "Apples\r\nMilk\r\n");
        }
        startWindow();
        openEntry(copyName);
        m_window->openHistory();
        HistoryWindow* window = m_window->historyWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* merged = inHistory<QTreeWidget>("HistoryMerged");
        QVERIFY(merged->isVisible());
        QStringList items;
        for (int i = 0; i < merged->topLevelItemCount(); ++i)
            items.append(merged->topLevelItem(i)->text(0) + " / " + merged->topLevelItem(i)->text(1));
        // Ours removed Milk and added Bread; theirs kept Milk and removed Apples.
        QCOMPARE(items, QStringList{"Bread / the entry"});
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Bread\r\n"));
        QVERIFY(!QFileInfo::exists(entry(copyName)));
        QVERIFY(m_reports.isEmpty());

        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        control<QListView>("File")->setFocus();
        QTest::keySequence(control<QListView>("File"), QKeySequence::Undo);
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Apples\r\nBread\r\n"));
        QCOMPARE(Catalogue::read(entry(copyName)), QByteArray("Milk\r\n"));
    }
};

QTEST_MAIN(TestWindowHistory)
#include "tst_windowhistory.moc"
