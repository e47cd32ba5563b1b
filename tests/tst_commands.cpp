// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BrowserFixture.h"
#include "store/TextEncoding.h"
#include "tests/support/HostText.h"
#include "tests/support/Snapshot.h"

#include "store/EntryReader.h"
#include "store/Listing.h"
#include "tests/support/Metatypes.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void addEntry_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("created");
        QTest::newRow("value node") << EntryKind::ValueNode << "Fruit" << "Fruit.Node";
        QTest::newRow("file link drops the extension") << EntryKind::FileLink << "notes.txt" << "notes.Link.File";
        QTest::newRow("complete name stays") << EntryKind::PortLink << "web.Link.Port" << "web.Link.Port";
    }
    void addEntry()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, created);
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.setTargetText("target kept");
        f.browser.setNameText(typed);
        f.browser.addItem();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(f.state().fnText, created);
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), created)), QByteArray("[New]\r\n"));
        QCOMPARE(f.state().fileNames, QStringList{created});
        QCOMPARE(f.state().yValueText, QStringLiteral("target kept"));
        QVERIFY(f.launcher.launched.isEmpty()); // not opened
    }

    void addFailures_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("description"); // a part of it
        QTest::newRow("existing entry") << EntryKind::ValueNode << "Old" << "File exists";
        QTest::newRow("empty name would be hidden") << EntryKind::ValueNode << "" << "hidden";
        QTest::newRow("dot name would be hidden") << EntryKind::FileLink << ".x" << "hidden";
        QTest::newRow("existing branch") << EntryKind::Branch << "Sub" << hostText(HostError::FolderExists);
        QTest::newRow("hidden branch") << EntryKind::Branch << ".x" << "hidden";
        // Names a USB stick or Windows cannot hold are refused, naming what is wrong, on any drive.
        QTest::newRow("colon") << EntryKind::ValueNode << "a:b" << "holds \":\"";
        QTest::newRow("question mark in a link") << EntryKind::FileLink << "why?" << "holds \"?\"";
        QTest::newRow("backslash in a branch") << EntryKind::Branch << "a\\b" << "\"\\\"";
        QTest::newRow("control character") << EntryKind::ValueNode << "tab\there" << "control character (U+0009)";
        QTest::newRow("branch ending in a dot") << EntryKind::Branch << "v1." << "ends in a dot";
        QTest::newRow("branch ending in a blank") << EntryKind::Branch << "v1 " << "ends in a blank";
        QTest::newRow("longer than a file name") << EntryKind::ValueNode << QString(300, u'n') << "at most 255";
        // The limit is in bytes as the disk stores the name: 100 such characters are 300 bytes.
        QTest::newRow("few characters, too many bytes") << EntryKind::ValueNode << QString(100, u'\u6771') << "305 bytes long";
        // Device names are Windows's whatever the suffix or letter case: "CON.Node" is the console.
        QTest::newRow("device name with the kind's suffix") << EntryKind::ValueNode << "CON" << "a device's name on Windows (CON)";
        QTest::newRow("device name, lower case, a suffix typed") << EntryKind::FileLink << "com1.txt" << "(COM1)";
        QTest::newRow("device name as a branch") << EntryKind::Branch << "Nul" << "(NUL)";
    }
    void addFailures()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, description);
        BrowserFixture f;
        const QString old = f.catalogue.put("Old.Node", "keep\r\n");
        f.catalogue.mkdir("Sub");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.setNameText(typed);
        f.browser.addItem();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't add!"));
        QVERIFY2(f.view.failures.first().description.contains(description),
                 qPrintable(f.view.failures.first().description));
        QCOMPARE(Catalogue::read(old), QByteArray("keep\r\n"));
        QCOMPARE(QDir(f.catalogue.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Old.Node", "Sub"}));
    }

    // Only the device names themselves are refused: names that begin like one are ordinary.
    void namesLikeDevicesAreOrdinary()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        for (const char* name : {"Console", "COM10", "AUX-notes", "nul2"}) {
            f.browser.setNameText(name);
            f.browser.addItem();
        }
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(listEntries(f.catalogue.root(), "*.Node"),
                 (QStringList{"AUX-notes.Node", "COM10.Node", "Console.Node", "nul2.Node"}));
    }

    void addBranch()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::Branch);
        f.browser.setNameText("Red");
        const qsizetype shown = f.view.shown.count(Field::DirPath);
        f.browser.addItem();
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(QFileInfo(joinPath(f.catalogue.root(), "Red")).isDir());
        QCOMPARE(f.view.shown.count(Field::DirPath), shown + 1);
        QVERIFY(f.state().dirBranches.contains("Red"));
        QCOMPARE(f.state().fnText, QStringLiteral("Red"));
    }

    void removeEntry()
    {
        BrowserFixture f;
        f.catalogue.put("a.Node", "1\r\n");
        f.catalogue.put("b.Node", "1\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("a.Node");
        f.browser.removeItem();
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(!QFileInfo::exists(joinPath(f.catalogue.root(), "a.Node")));
        QCOMPARE(f.state().fileNames, QStringList{"b.Node"});
        QVERIFY(f.state().fnText.isEmpty());
    }

    void removeMissingEntryKeepsTheName()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.setNameText("gone.Node");
        f.browser.removeItem();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't remove!"));
        QCOMPARE(f.view.failures.first().description, hostText(HostError::FileNotFound));
        QCOMPARE(f.state().fnText, QStringLiteral("gone.Node"));
    }

    void removeBranch_data()
    {
        QTest::addColumn<QString>("branch"); // below the root; "" for the root itself
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("failure");
        QTest::newRow("empty sub-branch") << "Fruit/Red" << true << "Fruit" << "";
        QTest::newRow("branch just below the root") << "Empty" << true << "" << "";
        QTest::newRow("branch that is not empty") << "Fruit" << false << "Fruit" << hostText(HostError::FolderNotEmpty);
        QTest::newRow("the root itself") << "" << false << "" << "";
    }
    void removeBranch()
    {
        QFETCH(QString, branch);
        QFETCH(bool, removed);
        QFETCH(QString, after);
        QFETCH(QString, failure);
        BrowserFixture f;
        f.catalogue.mkdir("Fruit/Red");
        f.catalogue.mkdir("Empty");
        f.catalogue.put("keep.Node", "1\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::Branch);
        // The browser's paths are the host's: "\" between the names on Windows.
        branch = QDir::toNativeSeparators(branch);
        after = QDir::toNativeSeparators(after);
        const QString path = branch.isEmpty() ? f.catalogue.root() : joinPath(f.catalogue.root(), branch);
        f.browser.setBranchPath(path);
        f.browser.setNameText("typed");
        f.browser.removeItem();

        QCOMPARE(QFileInfo(path).isDir(), !removed);
        QCOMPARE(f.state().dirPath, after.isEmpty() ? f.catalogue.root() : joinPath(f.catalogue.root(), after));
        QCOMPARE(f.state().fileFolder, f.state().dirPath);
        if (failure.isEmpty()) {
            QVERIFY(f.view.failures.isEmpty());
            QVERIFY(f.state().fnText.isEmpty());
        } else {
            QCOMPARE(f.view.failures.size(), 1);
            QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't remove!"));
            QCOMPARE(f.view.failures.first().description, failure);
            QCOMPARE(f.state().fnText, QStringLiteral("typed"));
        }
        // The branch list shows what is on disk now.
        QCOMPARE(f.state().dirBranches, listBranches(f.state().dirPath));
        QVERIFY(QFileInfo::exists(joinPath(f.catalogue.root(), "keep.Node")));
    }

    void saveEntry_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("values") << EntryKind::ValueNode << "a\r\nb\r\n" << "" << QByteArray("a\r\nb\r\n");
        QTest::newRow("typed without a final line end") << EntryKind::ValueNode << "a\r\nb" << "" << QByteArray("a\r\nb\r\n");
        QTest::newRow("placeholder in capitals") << EntryKind::ValueNode << "[EMPTY]\r\n" << "" << QByteArray("\r\n");
        QTest::newRow("placeholders with blanks, any case")
            << EntryKind::ValueNode << " [empty] \r\n[EMPTY]\r\n" << "" << QByteArray("\r\n");
        QTest::newRow("values typed under the placeholder are kept")
            << EntryKind::ValueNode << "[Empty]\r\na\r\nb\r\n" << "" << QByteArray("a\r\nb\r\n");
        QTest::newRow("a value holding the word is kept")
            << EntryKind::ValueNode << "x[empty]y\r\n[Empty] list\r\n" << "" << QByteArray("x[empty]y\r\n[Empty] list\r\n");
        QTest::newRow("link writes the target, not the value")
            << EntryKind::FileLink << "resolved\r\n" << "/tmp/n.txt" << QByteArray("/tmp/n.txt\r\n");
        QTest::newRow("link placeholder") << EntryKind::PortLink << "" << "[Empty]" << QByteArray("\r\n");
        QTest::newRow("link target with a comma is quoted")
            << EntryKind::FileLink << "" << "/tmp/a,b.txt" << QByteArray("\"/tmp/a,b.txt\"\r\n");
        QTest::newRow("an entry not opened is written in the host's encoding")
            << EntryKind::ValueNode << QString::fromUtf16(u"\u20AC\r\n") << ""
            << (kHostEncoding == TextEncoding::Utf8 ? QByteArray("\xE2\x82\xAC\r\n") : QByteArray("\x80\r\n"));
        QTest::newRow("value with a comma is quoted")
            << EntryKind::ValueNode << "Smith, John\r\nplain\r\n" << "" << QByteArray("\"Smith, John\"\r\nplain\r\n");
        QTest::newRow("value with leading blanks is quoted")
            << EntryKind::ValueNode << "  indented\r\n" << "" << QByteArray("\"  indented\"\r\n");
    }
    void saveEntry()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, value);
        QFETCH(QString, target);
        QFETCH(QByteArray, written);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "old\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.setNameText("e.Node");
        f.browser.setValueText(value);
        f.browser.setTargetText(target);
        f.view.shown.clear();
        f.browser.saveEntry();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(path), written);
        QVERIFY(!f.view.shown.contains(Field::FileList)); // no list re-read
    }

    // Only new names are held to the stricter drives' rules: an entry made elsewhere under such a
    // name still lists, opens and saves.
    void namesMadeElsewhereStillWork()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("a:b.Node", "old\r\n");
        QVERIFY(f.browser.startUp());
        QCOMPARE(f.state().fileNames, QStringList{"a:b.Node"});
        f.browser.selectEntry("a:b.Node");
        f.browser.openEntry();
        QCOMPARE(f.state().xValueText, QStringLiteral("old\r\n"));
        f.browser.setValueText("new\r\n");
        f.browser.saveEntry();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(path), QByteArray("new\r\n"));
    }

    void saveUnderANewNameUsesItAsTyped()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.setNameText("plain");
        f.browser.setValueText("v\r\n");
        f.browser.saveEntry();
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), "plain")), QByteArray("v\r\n"));
        QVERIFY(f.state().fileNames.isEmpty());
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("empty name box names the folder") << "" << "v";
        QTest::newRow("missing folder") << "no/where.Node" << "v";
        QTest::newRow("half a character") << "e.Node" << QString(QChar(0xD800));
        QTest::newRow("a line no form can hold") << "e.Node" << "fine\r\n\"a\", b\r\n";
        QTest::newRow("a name other drives cannot hold") << "e<1>.Node" << "v";
    }
    void saveFailures()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "old\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.setNameText(name);
        f.browser.setValueText(value);
        f.browser.saveEntry();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't update!"));
        QVERIFY(!f.view.failures.first().description.isEmpty());
        QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
    }

    // A name that is a path of its own would reach outside the branch: every command refuses it
    // under its own title and nothing anywhere changes.
    void namesOutsideTheBranchTouchNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("name");
        for (const char* name : {"../x.Node", "Sub/e.Node", "Sub/", "..", "."}) {
            QTest::addRow("add %s", name) << "add" << EntryKind::ValueNode << name;
            QTest::addRow("add branch %s", name) << "add" << EntryKind::Branch << name;
            QTest::addRow("remove %s", name) << "remove" << EntryKind::ValueNode << name;
            QTest::addRow("update %s", name) << "update" << EntryKind::ValueNode << name;
        }
        QTest::addRow("update link ../") << "update" << EntryKind::FileLink << "../l.Link.File";
    }
    void namesOutsideTheBranchTouchNothing()
    {
        QFETCH(QString, command);
        QFETCH(EntryKind, kind);
        QFETCH(QString, name);
        BrowserFixture f;
        f.catalogue.put("Sub/e.Node", "inner\r\n");
        f.catalogue.put("e.Node", "root\r\n");
        Catalogue::write(f.catalogue.program() + "/x.Node", "outside\r\n");
        Catalogue::write(f.catalogue.program() + "/l.Link.File", "/tmp/x\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.setNameText(name);
        f.browser.setValueText("new\r\n");
        f.browser.setTargetText("/tmp/new");
        const auto before = snapshot(f.catalogue.temp());
        if (command == "add")
            f.browser.addItem();
        else if (command == "remove")
            f.browser.removeItem();
        else
            f.browser.saveEntry();
        QCOMPARE(f.view.failures.size(), 1);
        const QString title = command == "add" ? "Can't add!" : command == "remove" ? "Can't remove!" : "Can't update!";
        QCOMPARE(f.view.failures.first().title, title);
        QVERIFY2(f.view.failures.first().description.contains("is not a name in this branch"),
                 qPrintable(f.view.failures.first().description));
        QCOMPARE(snapshot(f.catalogue.temp()), before);
    }

    void saveRefusedByTheFileSystemKeepsTheOldFile()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "old\r\n");
        if (QProcess::execute("chattr", {"+i", path}) != 0)
            QSKIP("chattr +i is not available here (needs root on a file system that has it)");
        QVERIFY(f.browser.startUp());
        f.browser.setNameText("e.Node");
        f.browser.setValueText("new\r\n");
        f.browser.saveEntry();
        QProcess::execute("chattr", {"-i", path});
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't update!"));
        QVERIFY2(f.view.failures.first().description.contains("not permitted"),
                 qPrintable(f.view.failures.first().description));
        QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
    }

    // Opening and saving unchanged must leave these files byte for byte as they were.
    void openThenSaveKeepsTheFile_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("values") << EntryKind::ValueNode << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("ending in an empty value") << EntryKind::ValueNode << QByteArray("a\r\n\r\n") << QByteArray("a\r\n\r\n");
        QTest::newRow("one empty value") << EntryKind::ValueNode << QByteArray("\r\n") << QByteArray("\r\n");
        QTest::newRow("new entry") << EntryKind::ValueNode << QByteArray("[New]\r\n") << QByteArray("[New]\r\n");
        QTest::newRow("code page bytes") << EntryKind::ValueNode << QByteArray("\x80\xE9\xFF\r\n") << QByteArray("\x80\xE9\xFF\r\n");
        QTest::newRow("value with trailing blanks") << EntryKind::ValueNode << QByteArray("a  \r\n") << QByteArray("a  \r\n");
        QTest::newRow("link target") << EntryKind::FileLink << QByteArray("/tmp/x.txt\r\n") << QByteArray("/tmp/x.txt\r\n");
        QTest::newRow("link target with a comma") << EntryKind::FileLink << QByteArray("\"/tmp/a,b.txt\"\r\n") << QByteArray("\"/tmp/a,b.txt\"\r\n");
        QTest::newRow("registry target") << EntryKind::RegistryLink << QByteArray("{Shop}[Prices](Apple)\r\n") << QByteArray("{Shop}[Prices](Apple)\r\n");
        // Made elsewhere, in forms the box does not keep byte for byte: every value survives.
        QTest::newRow("quoted value with a comma") << EntryKind::ValueNode << QByteArray("\"x, y\",z\r\n") << QByteArray("\"x, y\"\r\nz\r\n");
        QTest::newRow("quoted leading blanks") << EntryKind::ValueNode << QByteArray("\"  a\"\r\n") << QByteArray("\"  a\"\r\n");
        QTest::newRow("comma-separated plain values") << EntryKind::ValueNode << QByteArray("a, b\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF line ends") << EntryKind::ValueNode << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    }
    void openThenSaveKeepsTheFile()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, saved);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", content);
        const QStringList items = readItems(path);
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.selectEntry("e.Node");
        f.browser.openEntry();
        f.browser.saveEntry();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(path), saved);
        QCOMPARE(readItems(path), items);
        // And again: a second round must not drift either.
        f.browser.openEntry();
        f.browser.saveEntry();
        QCOMPARE(Catalogue::read(path), saved);
    }

    // Typed text and an action that would drop it (opening another entry, choosing a kind): the
    // user saves it first, under the name it was typed for, drops it, or stays with it.
    void typedTextIsSettledBeforeItIsDropped_data()
    {
        QTest::addColumn<UnsavedAnswer>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("box"); // the value box afterwards: Discard drops the text
        QTest::addColumn<QString>("caption");
        QTest::newRow("save") << UnsavedAnswer::Save << true << QByteArray("1\r\ntyped\r\n")
                              << "b.Node" << "1\r\ntyped\r\n" << "a.Node";
        QTest::newRow("discard") << UnsavedAnswer::Discard << true << QByteArray("1\r\n")
                                 << "b.Node" << "" << "";
        QTest::newRow("cancel") << UnsavedAnswer::Cancel << false << QByteArray("1\r\n")
                                << "a.Node" << "1\r\ntyped\r\n" << "a.Node";
    }
    void typedTextIsSettledBeforeItIsDropped()
    {
        QFETCH(UnsavedAnswer, answer);
        QFETCH(bool, goesOn);
        QFETCH(QByteArray, saved);
        QFETCH(QString, nameBox);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        BrowserFixture f;
        const QString a = f.catalogue.put("a.Node", "1\r\n");
        f.catalogue.put("b.Node", "2\r\n");
        QVERIFY(f.browser.startUp());
        QVERIFY(f.browser.settleTypedText()); // nothing typed: nothing asked
        f.browser.selectEntry("a.Node");
        f.browser.openEntry();
        f.browser.setValueText("1\r\ntyped\r\n");
        f.browser.selectEntry("b.Node"); // a row chosen; its opening is what would drop the text
        f.view.unsavedAnswer = answer;

        QCOMPARE(f.browser.settleTypedText(), goesOn);
        QCOMPARE(f.view.unsavedQuestions.size(), 1);
        QCOMPARE(f.view.unsavedQuestions[0].description,
                 QStringLiteral("a.Node has changes not saved with Update."));
        QCOMPARE(f.view.unsavedQuestions[0].title, Titles::unsavedChanges());
        QCOMPARE(Catalogue::read(a), saved);
        QCOMPARE(f.state().fnText, nameBox);
        QCOMPARE(f.browser.hasTypedText(), !goesOn);
        QCOMPARE(f.state().xValueText, box);
        QCOMPARE(f.state().openedPlace, caption);
        QVERIFY(f.view.failures.isEmpty());
        // Where the action went on, nothing typed is left for a save that follows to write
        // anywhere unasked: not into the entry it was typed for, not into the one chosen.
        if (goesOn) {
            f.view.staleAnswer = StaleAnswer::Cancel;
            f.browser.saveEntry();
            QCOMPARE(f.view.staleQuestions.size(), 1);
            QCOMPARE(Catalogue::read(a), saved);
            QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), "b.Node")), QByteArray("2\r\n"));
        }
    }

    // A name typed after the text is the name it is saved under; a typed link target is saved
    // as Update saves it.
    void typedTextIsSavedWhereTheUserMeantIt()
    {
        BrowserFixture f;
        f.catalogue.put("a.Node", "1\r\n");
        const QString link = f.catalogue.put("l.Link.File", "/old\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("a.Node");
        f.browser.openEntry();
        f.browser.setValueText("copy\r\n");
        f.browser.setNameText("c.Node");
        f.view.unsavedAnswer = UnsavedAnswer::Save;
        QVERIFY(f.browser.settleTypedText());
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), "c.Node")), QByteArray("copy\r\n"));
        f.browser.selectKind(EntryKind::FileLink);

        f.browser.selectEntry("l.Link.File");
        f.browser.openEntry();
        f.browser.setTargetText("/new");
        QVERIFY(f.browser.settleTypedText());
        QCOMPARE(f.view.unsavedQuestions.size(), 2);
        QCOMPARE(Catalogue::read(link), QByteArray("/new\r\n"));
        QVERIFY(!f.browser.hasTypedText());
    }

    // Save chosen, but the save does not happen (another writer changed the entry and the user
    // keeps the text at that question): nothing is dropped and the action does not go on.
    void aSaveThatDoesNotHappenKeepsTheText()
    {
        BrowserFixture f;
        const QString a = f.catalogue.put("a.Node", "1\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("a.Node");
        f.browser.openEntry();
        f.browser.setValueText("mine\r\n");
        Catalogue::write(a, "theirs, longer\r\n");
        f.view.unsavedAnswer = UnsavedAnswer::Save;
        f.view.staleAnswer = StaleAnswer::Cancel;
        QVERIFY(!f.browser.settleTypedText());
        QCOMPARE(f.view.staleQuestions.size(), 1);
        QCOMPARE(Catalogue::read(a), QByteArray("theirs, longer\r\n"));
        QCOMPARE(f.state().xValueText, QStringLiteral("mine\r\n"));
        QVERIFY(f.browser.hasTypedText());
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
