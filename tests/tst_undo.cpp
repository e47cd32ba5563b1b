// SPDX-License-Identifier: GPL-3.0-or-later
// No slip is final: a command acts on the entry the user sees, what Remove takes goes to the
// trash, and Ctrl+Z takes back what the window's commands did, asking before it writes over a
// change it did not make.
#include "tests/support/HostText.h"
#include "tests/support/HostUser.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/Faults.h"
#include "tests/support/Metatypes.h"
#include "tests/support/Snapshot.h"

#include "store/Listing.h"
#include "store/Paths.h"

#include <QFileInfo>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// The catalogue of the faults seen by users: an entry of one name at the root and in a branch.
struct TwoShoppings : BrowserFixture
{
    TwoShoppings()
    {
        catalogue.put("Shopping.Node", "root list\r\n");
        catalogue.put("Contacts/Shopping.Node", "contacts list\r\n");
        catalogue.put("Contacts/Anna.Node", "Anna\r\n");
        catalogue.put("Big/Apple.Node", "big apple\r\n");
        catalogue.mkdir("Other");
        browser.startUp();
    }
    QString at(const QString& place) const { return joinPath(catalogue.root(), place); }
    QByteArray bytes(const QString& place) const { return Catalogue::read(at(place)); }
    void go(const QString& branch) { browser.setBranchPath(branch.isEmpty() ? catalogue.root() : at(branch)); }
    void open(const QString& branch, const QString& name)
    {
        go(branch);
        browser.selectEntry(name);
        browser.openEntry();
    }
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dataHome; // the trash these tests fill

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path())); }

    // Remove acts at once on a name chosen, typed or added in the branch shown; a name carried
    // over from another branch asks first, naming the entry it would remove.
    void removeAsksOnlyForANameFromElsewhere_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("asks");
        QTest::newRow("chosen in the branch shown") << "chosen here" << false;
        QTest::newRow("typed in the branch shown") << "typed here" << false;
        QTest::newRow("added in the branch shown") << "added here" << false;
        QTest::newRow("chosen in another branch") << "chosen there" << true;
        QTest::newRow("typed in another branch") << "typed there" << true;
    }
    void removeAsksOnlyForANameFromElsewhere()
    {
        QFETCH(QString, how);
        QFETCH(bool, asks);
        for (const bool answer : {false, true}) {
            TwoShoppings f;
            if (how == "chosen there") {
                f.open("", "Shopping.Node");
                f.go("Contacts");
            } else if (how == "typed there") {
                f.browser.setNameText("Shopping.Node");
                f.go("Contacts");
            } else {
                f.go("Contacts");
                if (how == "chosen here")
                    f.browser.selectEntry("Shopping.Node");
                else if (how == "typed here")
                    f.browser.setNameText("Shopping.Node");
                else {
                    f.browser.setNameText("New");
                    f.browser.addItem();
                    f.browser.setNameText("Shopping.Node");
                }
            }
            f.view.confirmAnswer = answer;
            f.browser.removeItem();
            QCOMPARE(f.view.confirmQuestions,
                     asks ? QStringList{"Remove Contacts/Shopping.Node?"} : QStringList{});
            const bool removed = !asks || answer;
            QCOMPARE(QFileInfo::exists(f.at("Contacts/Shopping.Node")), !removed);
            QCOMPARE(f.bytes("Shopping.Node"), QByteArray("root list\r\n"));
            QVERIFY(f.view.failures.isEmpty());
            if (!asks)
                break;
        }
    }

    // Text opened in one branch and saved while another is shown is asked about once: where it
    // was opened, here (a new entry, or replacing the one of that name), or nowhere.
    void saveAfterAMoveAsksWhere_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<SaveWhereAnswer>("answer");
        QTest::addColumn<bool>("replacesHere");
        QTest::addColumn<QString>("written"); // where the text landed; empty for nowhere
        QTest::newRow("where opened") << "Other" << SaveWhereAnswer::WhereOpened << false << "Big/Apple.Node";
        QTest::newRow("here, a new entry") << "Other" << SaveWhereAnswer::Here << false << "Other/Apple.Node";
        QTest::newRow("here, replacing") << "Contacts" << SaveWhereAnswer::Here << true << "Contacts/Apple.Node";
        QTest::newRow("cancel") << "Other" << SaveWhereAnswer::Cancel << false << "";
    }
    void saveAfterAMoveAsksWhere()
    {
        QFETCH(QString, shown);
        QFETCH(SaveWhereAnswer, answer);
        QFETCH(bool, replacesHere);
        QFETCH(QString, written);
        TwoShoppings f;
        f.catalogue.put("Contacts/Apple.Node", "contacts apple\r\n");
        f.open("Big", "Apple.Node");
        f.go(shown);
        f.browser.setValueText("edited\r\n");
        f.view.saveWhereAnswer = answer;
        const auto before = snapshot(f.catalogue.root());
        f.browser.saveEntry();

        QCOMPARE(f.view.saveWhereQuestions.size(), 1);
        const SaveWhereQuestion& q = f.view.saveWhereQuestions.first();
        QCOMPARE(q.opened, QStringLiteral("Big/Apple.Node"));
        QCOMPARE(q.here, shown + "/Apple.Node");
        QCOMPARE(q.replacesHere, replacesHere);
        QVERIFY(!q.openedGone);
        QVERIFY(f.view.staleQuestions.isEmpty()); // the user said where: no second question
        auto expected = before;
        if (!written.isEmpty())
            expected.insert("/" + written, "edited\r\n");
        QCOMPARE(snapshot(f.catalogue.root()), expected);
        QCOMPARE(f.state().xValueEdited, written.isEmpty());
        if (!written.isEmpty())
            QCOMPARE(f.state().openedPlace, written);
    }

    // The branch the text came from is gone: only here, or nowhere.
    void saveWhenTheOpenedBranchIsGone()
    {
        TwoShoppings f;
        f.catalogue.put("Gone/Pear.Node", "pear\r\n");
        f.open("Gone", "Pear.Node");
        f.go("Other");
        QVERIFY(QDir(f.at("Gone")).removeRecursively());
        f.browser.setValueText("kept\r\n");
        f.view.saveWhereAnswer = SaveWhereAnswer::WhereOpened; // not offered: nothing happens
        f.browser.saveEntry();
        QVERIFY(f.view.saveWhereQuestions.last().openedGone);
        QVERIFY(!QFileInfo::exists(f.at("Gone")));
        QVERIFY(f.state().xValueEdited);
        f.view.saveWhereAnswer = SaveWhereAnswer::Here;
        f.browser.saveEntry();
        QCOMPARE(f.bytes("Other/Pear.Node"), QByteArray("kept\r\n"));
    }

    // "Unsaved changes" Save writes where the text was opened, asking once where another branch
    // is shown; a name typed in the branch shown re-aims the text there, as Update always did.
    void unsavedSaveAndTypedNames()
    {
        TwoShoppings f;
        f.open("Big", "Apple.Node");
        f.browser.setValueText("edited\r\n");
        f.go("Other");
        f.view.unsavedAnswer = UnsavedAnswer::Save;
        f.view.saveWhereAnswer = SaveWhereAnswer::WhereOpened;
        QVERIFY(f.browser.settleTypedText());
        QCOMPARE(f.view.unsavedQuestions.last().description,
                 QStringLiteral("Big/Apple.Node has changes not saved with Update."));
        QCOMPARE(f.view.saveWhereQuestions.size(), 1);
        QCOMPARE(f.bytes("Big/Apple.Node"), QByteArray("edited\r\n"));
        QVERIFY(!QFileInfo::exists(f.at("Other/Apple.Node")));

        f.open("Big", "Apple.Node");
        f.go("Other");
        f.browser.setNameText("Apple.Node"); // typed here: aimed here, no question
        f.browser.setValueText("typed here\r\n");
        f.browser.saveEntry();
        QCOMPARE(f.view.saveWhereQuestions.size(), 1);
        QCOMPARE(f.bytes("Other/Apple.Node"), QByteArray("typed here\r\n"));
        QCOMPARE(f.bytes("Big/Apple.Node"), QByteArray("edited\r\n"));
    }

    // The caption names the entry the boxes hold, wherever the user moves, until it is removed.
    void captionNamesTheOpenEntry()
    {
        TwoShoppings f;
        QCOMPARE(f.state().openedPlace, QString());
        f.open("Contacts", "Anna.Node");
        QCOMPARE(f.state().openedPlace, QStringLiteral("Contacts/Anna.Node"));
        f.go("Big");
        QCOMPARE(f.state().openedPlace, QStringLiteral("Contacts/Anna.Node"));
        f.browser.selectEntry("Apple.Node"); // chosen, not opened
        f.browser.removeItem();
        QCOMPARE(f.state().openedPlace, QStringLiteral("Contacts/Anna.Node"));
        f.go("Contacts");
        f.browser.selectEntry("Anna.Node");
        f.browser.removeItem();
        QCOMPARE(f.state().openedPlace, QString());
        f.open("", "Shopping.Node");
        QCOMPARE(f.state().openedPlace, QStringLiteral("Shopping.Node"));
        f.browser.selectKind(EntryKind::FileLink); // the boxes are emptied
        QCOMPARE(f.state().openedPlace, QString());
    }

    // Each command, undone after the user moved on, and done again: the catalogue is back
    // exactly as it was each time, and the window shows where the step acted.
    void undoAndRedoEachCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("branch"); // where it acts
        QTest::addColumn<QString>("shown");  // the branch shown after an undo
        QTest::addColumn<QString>("chosen"); // the name box after an undo
        QTest::newRow("remove") << "remove" << "Contacts" << "Contacts" << "Shopping.Node";
        QTest::newRow("update") << "update" << "Contacts" << "Contacts" << "Shopping.Node";
        QTest::newRow("update making an entry") << "update new" << "Contacts" << "Contacts" << "";
        QTest::newRow("add") << "add" << "Contacts" << "Contacts" << "";
        QTest::newRow("branch add") << "branch add" << "Contacts" << "Contacts" << "";
        QTest::newRow("branch remove") << "branch remove" << "Other" << "Other" << "";
    }
    void undoAndRedoEachCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, branch);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        TwoShoppings f;
        const auto before = snapshot(f.catalogue.root());
        f.go(branch);
        if (command == "remove") {
            f.browser.selectEntry("Shopping.Node");
            f.browser.removeItem();
        } else if (command == "update") {
            f.browser.selectEntry("Shopping.Node");
            f.browser.openEntry();
            f.browser.setValueText("changed\r\n");
            f.browser.saveEntry();
        } else if (command == "update new") {
            f.browser.setNameText("Fresh.Node");
            f.browser.setValueText("fresh\r\n");
            f.browser.saveEntry();
        } else if (command == "add") {
            f.browser.setNameText("Fresh");
            f.browser.addItem();
        } else if (command == "branch add") {
            f.browser.selectKind(EntryKind::Branch);
            f.browser.setNameText("Red");
            f.browser.addItem();
        } else {
            f.browser.selectKind(EntryKind::Branch);
            f.browser.removeItem();
        }
        QVERIFY(f.view.failures.isEmpty());
        const auto after = snapshot(f.catalogue.root());
        QVERIFY(after != before);
        QVERIFY(f.browser.canUndo());

        f.go(""); // the user moved on, and chose another kind
        f.browser.selectKind(command.startsWith("branch") ? EntryKind::ValueNode : EntryKind::FileLink);
        f.browser.undo();
        QVERIFY2(f.view.failures.isEmpty(), qPrintable(f.view.failures.value(0).description));
        QCOMPARE(snapshot(f.catalogue.root()), before);
        QCOMPARE(f.state().dirPath, f.at(shown));
        if (!command.startsWith("branch")) {
            QCOMPARE(f.state().selectedKind, EntryKind::ValueNode);
            QCOMPARE(f.state().fileNames, listEntries(f.at(branch), "*.Node"));
        }
        QCOMPARE(f.state().fnText, chosen);
        QVERIFY(!f.browser.canUndo());

        QVERIFY(f.browser.canRedo());
        f.browser.redo();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(snapshot(f.catalogue.root()), after);
        f.browser.undo();
        QCOMPARE(snapshot(f.catalogue.root()), before);
    }

    // Several steps back, in order, then forward again; a new command drops what was undone.
    void severalSteps()
    {
        TwoShoppings f;
        const auto start = snapshot(f.catalogue.root());
        f.browser.setNameText("One");
        f.browser.addItem();
        const auto one = snapshot(f.catalogue.root());
        f.browser.setNameText("Two");
        f.browser.addItem();
        f.browser.selectEntry("Shopping.Node");
        f.browser.removeItem();
        f.browser.undo();
        f.browser.undo();
        QCOMPARE(snapshot(f.catalogue.root()), one);
        f.browser.undo();
        QCOMPARE(snapshot(f.catalogue.root()), start);
        QVERIFY(!f.browser.canUndo());
        f.browser.redo();
        QCOMPARE(snapshot(f.catalogue.root()), one);
        f.browser.setNameText("Three");
        f.browser.addItem();
        QVERIFY(!f.browser.canRedo());
        // Back from Three goes to One, never through what was undone before it.
        f.browser.undo();
        QCOMPARE(snapshot(f.catalogue.root()), one);
        f.browser.undo();
        QCOMPARE(snapshot(f.catalogue.root()), start);
        QVERIFY(!f.browser.canUndo());
        QVERIFY(f.view.failures.isEmpty());
    }

    // Ctrl+Z with typed text asks first; a Save then is the last command, and the undo stops
    // there instead of taking back what was just saved.
    void undoWithTypedTextSettlesItFirst()
    {
        TwoShoppings f;
        f.browser.selectEntry("Shopping.Node");
        f.browser.removeItem();
        f.open("Contacts", "Anna.Node");
        f.browser.setValueText("Anna Smith\r\n");
        f.view.unsavedAnswer = UnsavedAnswer::Save;
        f.browser.undo();
        QCOMPARE(f.view.unsavedQuestions.size(), 1);
        QCOMPARE(f.bytes("Contacts/Anna.Node"), QByteArray("Anna Smith\r\n"));
        QVERIFY(!QFileInfo::exists(f.at("Shopping.Node")));
        f.browser.undo(); // now the save
        QCOMPARE(f.bytes("Contacts/Anna.Node"), QByteArray("Anna\r\n"));
        f.browser.undo(); // then the Remove
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("root list\r\n"));
    }

    // An Update's undo puts back exactly what the Update replaced: another writer's version the
    // unedited box followed, not the one first opened.
    void undoOfAnUpdatePutsBackWhatItReplaced()
    {
        TwoShoppings f;
        f.open("", "Shopping.Node");
        QTest::qWait(10); // a modification time of its own
        Catalogue::write(f.at("Shopping.Node"), "another writer's\r\n");
        f.browser.followDisk();
        QCOMPARE(f.state().xValueText, QStringLiteral("another writer's\r\n"));
        f.browser.setValueText("mine\r\n");
        f.browser.saveEntry();
        QVERIFY(f.view.staleQuestions.isEmpty());
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("mine\r\n"));
        f.browser.undo();
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("another writer's\r\n"));
    }

    // An undo never writes over what another writer did since, unasked; asked, Cancel keeps it.
    void undoAsksBeforeOverwritingAnotherWriter_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("update") << "update";
        QTest::newRow("add") << "add";
    }
    void undoAsksBeforeOverwritingAnotherWriter()
    {
        QFETCH(QString, command);
        TwoShoppings f;
        if (command == "update") {
            f.open("", "Shopping.Node");
            f.browser.setValueText("mine\r\n");
            f.browser.saveEntry();
        } else {
            f.browser.setNameText("Shopping2");
            f.browser.addItem();
        }
        const QString path = f.at(command == "update" ? "Shopping.Node" : "Shopping2.Node");
        Catalogue::write(path, "another writer's\r\n");
        f.view.staleAnswer = StaleAnswer::Cancel;
        f.view.confirmAnswer = false;
        f.browser.undo();
        QCOMPARE(f.view.staleQuestions.size() + f.view.confirmQuestions.size(), 1);
        QCOMPARE(Catalogue::read(path), QByteArray("another writer's\r\n"));
        if (command == "update") {
            // The question says what each answer writes: the old bytes, not the box.
            const QString said = f.view.staleAnswersSaid.value(0);
            QVERIFY2(said.contains("Overwrite writes Shopping.Node back as it was before"),
                     qPrintable(said));
            QVERIFY(!said.contains("what this window shows"));
        }
        QVERIFY(f.browser.canUndo()); // still there to undo, once the user says so
        f.view.staleAnswer = StaleAnswer::Overwrite;
        f.view.confirmAnswer = true;
        f.browser.undo();
        QVERIFY(!f.browser.canUndo());
        if (command == "update")
            QCOMPARE(Catalogue::read(path), QByteArray("root list\r\n"));
        else
            QVERIFY(!QFileInfo::exists(path)); // in the trash, with the other writer's text
    }

    // An entry that took the name meanwhile stays; the removed one comes back beside it only when
    // the user agrees, as "NAME (2)".
    void undoOntoATakenName()
    {
        if (underWine())
            QSKIP("Wine's Recycle Bin gives a file back only where it stood (Windows' to any name)");
        TwoShoppings f;
        f.browser.selectEntry("Shopping.Node");
        f.browser.removeItem();
        f.catalogue.put("Shopping.Node", "new one\r\n");
        f.view.confirmAnswer = false;
        f.browser.undo();
        QCOMPARE(f.view.confirmQuestions.size(), 1);
        QVERIFY2(f.view.confirmQuestions.first().contains("Shopping (2).Node"),
                 qPrintable(f.view.confirmQuestions.first()));
        QVERIFY(!QFileInfo::exists(f.at("Shopping (2).Node")));
        f.view.confirmAnswer = true;
        f.browser.undo();
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("new one\r\n"));
        QCOMPARE(f.bytes("Shopping (2).Node"), QByteArray("root list\r\n"));
        QCOMPARE(f.state().fnText, QStringLiteral("Shopping (2).Node"));
        // Redo takes away the one it brought back, not the one that took the name.
        f.browser.redo();
        QVERIFY(!QFileInfo::exists(f.at("Shopping (2).Node")));
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("new one\r\n"));
    }

    // The file left the trash (emptied): the undo says so and changes nothing.
    void undoAfterTheTrashWasEmptied()
    {
#ifdef Q_OS_WIN
        QSKIP("the Recycle Bin is the user's own: the test empties only a trash of its own, and "
              "a bin item that is gone is tst_trash's");
#endif
        TwoShoppings f;
        f.browser.selectEntry("Shopping.Node");
        f.browser.removeItem();
        QVERIFY(QDir(m_dataHome.path() + "/Trash/files").removeRecursively());
        f.browser.undo();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't undo!"));
        QVERIFY(f.view.failures.first().description.contains("no longer in the trash"));
        QCOMPARE(f.view.failures.first().aimedAt, QStringLiteral("Shopping.Node"));
        QVERIFY(!QFileInfo::exists(f.at("Shopping.Node")));
    }

    // An undo never leaves one entry's values bound to another: after it, the box, the caption
    // and the name box name one entry, and a save that follows writes into no entry the user
    // did not open (it asks, and Cancel writes nothing).
    void undoLeavesNoEntryBoundToAnothersValues_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("entry");     // the entry the undo acted on
        QTest::addColumn<QByteArray>("holds"); // what it holds after the undo and the save
        QTest::newRow("Remove of an entry chosen beside the open one")
            << "remove chosen" << "Bert.Node" << QByteArray("Bert\r\n");
        QTest::newRow("Update, another entry opened since")
            << "update, then open another" << "Soup.Node" << QByteArray("Soup\r\n");
        QTest::newRow("Remove of the open entry") << "remove open" << "Bert.Node"
                                                  << QByteArray("Bert\r\n");
    }
    void undoLeavesNoEntryBoundToAnothersValues()
    {
        QFETCH(QString, how);
        QFETCH(QString, entry);
        QFETCH(QByteArray, holds);
        BrowserFixture f;
        for (const QString name : {"Anna", "Bert", "Soup", "Curry"})
            f.catalogue.put(name + ".Node", name.toUtf8() + "\r\n");
        QVERIFY(f.browser.startUp());
        const auto open = [&](const QString& name) {
            f.browser.selectEntry(name);
            f.browser.openEntry();
        };
        if (how == "remove chosen") {
            open("Anna.Node");
            f.browser.selectEntry("Bert.Node");
            f.browser.removeItem();
        } else if (how == "remove open") {
            open("Bert.Node");
            f.browser.removeItem();
        } else {
            open("Soup.Node");
            f.browser.setValueText("Soup\r\nSalt\r\n");
            f.browser.saveEntry();
            open("Curry.Node");
        }
        f.browser.undo();
        const QString path = joinPath(f.catalogue.root(), entry);
        QCOMPARE(Catalogue::read(path), holds);
        QCOMPARE(f.state().fnText, entry);
        QCOMPARE(f.state().openedPlace, entry);
        QCOMPARE(f.state().xValueText, QString::fromUtf8(holds));

        f.view.staleAnswer = StaleAnswer::Cancel;
        f.browser.saveEntry();
        QCOMPARE(Catalogue::read(path), holds);
        for (const QString name : {"Anna", "Curry"})
            QCOMPARE(f.catalogue.read(joinPath(f.catalogue.root(), name + ".Node")),
                     name.toUtf8() + "\r\n");
        QVERIFY(f.view.failures.isEmpty());
    }

    // Removing another entry leaves the open one bound to its text: the name box names it
    // again, and what is typed next is saved there.
    void removingAnotherEntryKeepsTheOpenOne()
    {
        BrowserFixture f;
        f.catalogue.put("Eva.Node", "Eva\r\n");
        f.catalogue.put("Frank.Node", "Frank\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("Eva.Node");
        f.browser.openEntry();
        f.browser.selectEntry("Frank.Node");
        f.browser.removeItem();
        QCOMPARE(f.state().fnText, QStringLiteral("Eva.Node"));
        QCOMPARE(f.state().openedPlace, QStringLiteral("Eva.Node"));
        f.browser.setValueText("Eva\r\nEve\r\n");
        // The question about it names it, and Cancel keeps it.
        f.view.unsavedAnswer = UnsavedAnswer::Cancel;
        QVERIFY(!f.browser.settleTypedText());
        QCOMPARE(f.view.unsavedQuestions.value(0).description,
                 QStringLiteral("Eva.Node has changes not saved with Update."));
        f.browser.saveEntry();
        QVERIFY2(f.view.failures.isEmpty(), qPrintable(f.view.failures.value(0).description));
        QVERIFY(f.view.staleQuestions.isEmpty());
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), "Eva.Node")),
                 QByteArray("Eva\r\nEve\r\n"));
    }

    // An entry brought back by an undo is saved in the encoding it was in, its byte-order mark
    // kept.
    void undoneRemoveKeepsTheEncoding_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // once "more" is added and saved
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9\r\n")
                                      << QByteArray("caf\xe9\r\nmore\r\n");
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xef\xbb\xbf" "caf\xc3\xa9\r\n")
                                           << QByteArray("\xef\xbb\xbf" "caf\xc3\xa9\r\nmore\r\n");
    }
    void undoneRemoveKeepsTheEncoding()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        BrowserFixture f;
        const QString path = f.catalogue.put("Cafe.Node", before);
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("Cafe.Node");
        f.browser.openEntry();
        f.browser.removeItem();
        f.browser.undo();
        QCOMPARE(Catalogue::read(path), before);
        f.browser.setValueText(f.state().xValueText + "more\r\n");
        f.browser.saveEntry();
        QCOMPARE(Catalogue::read(path), after);
    }

    // After "Restore it as NAME (2)" the older steps follow the entry to its new name: they never
    // act on the stranger that took the old one.
    void stepsFollowTheirEntrysNewName()
    {
        if (underWine())
            QSKIP("Wine's Recycle Bin gives a file back only where it stood (Windows' to any name)");
        TwoShoppings f;
        f.open("", "Shopping.Node");
        f.browser.setValueText("mine\r\n");
        f.browser.saveEntry();
        f.browser.removeItem();
        f.catalogue.put("Shopping.Node", "a stranger's\r\n");
        f.view.confirmAnswer = true;
        f.browser.undo(); // back as "Shopping (2).Node"
        QCOMPARE(f.bytes("Shopping (2).Node"), QByteArray("mine\r\n"));
        f.view.staleAnswer = StaleAnswer::Overwrite; // were it asked about the stranger
        f.browser.undo(); // the Update, taken back where the entry is now
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("a stranger's\r\n"));
        QCOMPARE(f.bytes("Shopping (2).Node"), QByteArray("root list\r\n"));
        QVERIFY(f.view.staleQuestions.isEmpty());
        f.browser.redo();
        QCOMPARE(f.bytes("Shopping (2).Node"), QByteArray("mine\r\n"));
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("a stranger's\r\n"));
    }

    // A step whose entry left the trash is reported once and dropped: the steps before it are
    // reached by the next undo.
    void aStepThatCannotBeUndoneIsSaidOnceAndDropped()
    {
#ifdef Q_OS_WIN
        QSKIP("the Recycle Bin is the user's own: the test empties only a trash of its own, and "
              "a bin item that is gone is tst_trash's");
#endif
        TwoShoppings f;
        f.open("", "Shopping.Node");
        f.browser.setValueText("mine\r\n");
        f.browser.saveEntry();
        f.go("Contacts");
        f.browser.selectEntry("Anna.Node");
        f.browser.removeItem();
        QVERIFY(QDir(m_dataHome.path() + "/Trash/files").removeRecursively());
        f.browser.undo();
        QCOMPARE(f.view.failures.size(), 1);
        QVERIFY(f.view.failures.first().description.contains("no longer in the trash"));
        f.browser.undo();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.bytes("Shopping.Node"), QByteArray("root list\r\n"));
        QVERIFY(!f.browser.canUndo());
    }

    // The same for a redo: an Add taken back into the trash, the trash emptied, is said once.
    void aStepThatCannotBeRedoneIsSaidOnceAndDropped()
    {
#ifdef Q_OS_WIN
        QSKIP("the Recycle Bin is the user's own: the test empties only a trash of its own, and "
              "a bin item that is gone is tst_trash's");
#endif
        TwoShoppings f;
        f.browser.setNameText("Fresh");
        f.browser.addItem();
        f.browser.undo();
        QVERIFY(!QFileInfo::exists(f.at("Fresh.Node")));
        QVERIFY(QDir(m_dataHome.path() + "/Trash/files").removeRecursively());
        f.browser.redo();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't redo!"));
        QVERIFY(!f.browser.canRedo());
    }

    // The undo keeps its last 100 steps, no fewer, no more.
    void undoKeepsItsLastHundredSteps()
    {
        History history;
        for (int i = 0; i < History::kMostSteps + 5; ++i)
            history.record(Step{.path = QString::number(i)});
        int undone = 0;
        for (; history.canUndo(); ++undone) {
            QCOMPARE(history.toUndo().path, QString::number(History::kMostSteps + 4 - undone));
            history.undone();
        }
        QCOMPARE(undone, 100);
    }

    // A name carried over from another branch that the branch shown does not hold: Remove says
    // it is not there and asks nothing.
    void removeOfACarriedNameThatIsNotThere()
    {
        TwoShoppings f;
        f.go("Contacts");
        f.browser.selectEntry("Anna.Node");
        f.go("Other");
        f.browser.removeItem();
        QVERIFY(f.view.confirmQuestions.isEmpty());
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't remove!"));
        QVERIFY2(f.view.failures.first().description.contains("Other/Anna.Node is not there"),
                 qPrintable(f.view.failures.first().description));
        QCOMPARE(f.bytes("Contacts/Anna.Node"), QByteArray("Anna\r\n"));
    }

    // The failure boxes name what the command was aimed at, as a place in the catalogue.
    void failuresNameTheirTarget_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("aimedAt");
        QTest::newRow("remove a gone entry") << "remove" << "Contacts/gone.Node";
        QTest::newRow("open a gone entry") << "open" << "Contacts/gone.Node";
        QTest::newRow("add an existing entry") << "add" << "Contacts/Anna.Node";
        QTest::newRow("remove a branch that holds entries") << "branch remove" << "Contacts";
    }
    void failuresNameTheirTarget()
    {
        QFETCH(QString, command);
        QFETCH(QString, aimedAt);
        TwoShoppings f;
        f.go("Contacts");
        if (command == "branch remove") {
            f.browser.selectKind(EntryKind::Branch);
            f.browser.removeItem();
        } else if (command == "add") {
            f.browser.setNameText("Anna");
            f.browser.addItem();
        } else {
            f.browser.setNameText("gone.Node");
            command == "open" ? f.browser.openEntry() : f.browser.removeItem();
        }
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().aimedAt, aimedAt);
    }

    // A branch that looks empty but holds files no list shows says which.
    void branchHeldByFilesNoListShows()
    {
        TwoShoppings f;
        f.catalogue.put("Other/.DS_Store", "x");
        f.catalogue.put("Other/notes.txt", "y");
        f.go("Other");
        f.browser.selectKind(EntryKind::Branch);
        f.browser.removeItem();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().description,
                 hostText(HostError::FolderNotEmpty) +
                     QStringLiteral(": it holds only files no list shows (.DS_Store, notes.txt)."));
        // One the lists show: the host's words alone.
        f.catalogue.put("Other/Seen.Node", "z");
        f.browser.removeItem();
        QCOMPARE(f.view.failures.last().description, hostText(HostError::FolderNotEmpty));
    }

    // Where the drive has no usable trash, Remove asks before removing for good.
    void noTrashAsksBeforeRemovingForGood()
    {
        BrowserFixture f("prog", false);
        SmallDisk stick(f.catalogue.root(), "4m");
        if (!stick.mounted())
            QSKIP("a drive of its own needs root to mount a tmpfs");
        Catalogue::write(f.catalogue.root() + "/.Trash-" + userNumber(), "file");
        f.catalogue.put("e.Node", "e\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("e.Node");
        f.view.confirmAnswer = false;
        f.browser.removeItem();
        QCOMPARE(f.view.confirmQuestions, QStringList{"Remove e.Node for good?"});
        QVERIFY(QFileInfo::exists(joinPath(f.catalogue.root(), "e.Node")));
        QCOMPARE(f.state().fnText, QStringLiteral("e.Node"));
        f.view.confirmAnswer = true;
        f.browser.removeItem();
        QVERIFY(!QFileInfo::exists(joinPath(f.catalogue.root(), "e.Node")));
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(!f.browser.canUndo()); // nothing to bring back, and the window does not pretend
    }
};

QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
