// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HostUser.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/Faults.h"
#include "tests/support/Metatypes.h"
#include "tests/support/Snapshot.h"
#include "tests/support/WriteSizes.h"

#include <QTest>

#include <memory>

using namespace zorbelt;
using namespace zorbelt::test;

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!runAsRoot())
            QSKIP("fault injection needs root (mount, chattr); skipped");
    }

    // Each command, each way the file system can refuse it: the command's title with the host's
    // text, and every existing entry byte for byte as it was.
    void refusedCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        const QString update = "Can't update!";
        const QString add = "Can't add!";
        const QString remove = "Can't remove!";
        const QString full = "No space left on device";
        const QString readOnly = "Read-only file system";
        const QString refused = "Operation not permitted";
        QTest::newRow("update, full disk") << "update" << EntryKind::ValueNode << "e.Node" << "full" << update << full;
        QTest::newRow("update, read-only") << "update" << EntryKind::ValueNode << "e.Node" << "readonly" << update << readOnly;
        QTest::newRow("update, refused folder") << "update" << EntryKind::ValueNode << "new.Node" << "immutable-folder" << update << refused;
        QTest::newRow("update, refused entry") << "update" << EntryKind::ValueNode << "e.Node" << "immutable-entry" << update << refused;
        // A folder that takes new names but lets none be replaced: the rename fails, and the save
        // must say so rather than report success with the old value still there.
        QTest::newRow("update, append-only folder") << "update" << EntryKind::ValueNode << "e.Node" << "append-folder" << update << refused;
        QTest::newRow("update onto a folder") << "update" << EntryKind::ValueNode << "Sub" << "" << update << "Is a directory";
        QTest::newRow("add, full disk") << "add" << EntryKind::ValueNode << "New" << "full" << add << full;
        QTest::newRow("add, read-only") << "add" << EntryKind::ValueNode << "New" << "readonly" << add << readOnly;
        QTest::newRow("add, refused folder") << "add" << EntryKind::FileLink << "New" << "immutable-folder" << add << refused;
        QTest::newRow("add onto a folder") << "add" << EntryKind::ValueNode << "Dir" << "" << add << "File exists";
        QTest::newRow("add branch, read-only") << "add" << EntryKind::Branch << "Red" << "readonly" << add << readOnly;
        QTest::newRow("add branch, refused folder") << "add" << EntryKind::Branch << "Red" << "immutable-folder" << add << refused;
        QTest::newRow("remove, read-only") << "remove" << EntryKind::ValueNode << "e.Node" << "readonly" << remove << readOnly;
        QTest::newRow("remove, refused folder") << "remove" << EntryKind::ValueNode << "e.Node" << "immutable-folder" << remove << refused;
        QTest::newRow("remove a folder as entry") << "remove" << EntryKind::ValueNode << "Dir.Node" << "" << remove << "Is a directory";
        QTest::newRow("remove branch, read-only") << "remove" << EntryKind::Branch << "Empty" << "readonly" << remove << readOnly;
        QTest::newRow("open, vanished") << "open" << EntryKind::ValueNode << "e.Node" << "vanished" << "Can't open node!" << "No such file or directory";
    }
    void refusedCommand()
    {
        QFETCH(QString, command);
        QFETCH(EntryKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, description);

        BrowserFixture f("prog", false);
        std::unique_ptr<SmallDisk> disk;
        if (fault == "full" || fault == "readonly") {
            disk = std::make_unique<SmallDisk>(f.catalogue.root(), "256k");
            if (!disk->mounted())
                QSKIP("cannot mount a tmpfs here");
        }
        f.catalogue.put("e.Node", "one\r\ntwo\r\n");
        f.catalogue.put("l.Link.File", "/tmp/x\r\n");
        f.catalogue.mkdir("Sub");
        f.catalogue.mkdir("Dir.Node");
        f.catalogue.mkdir("Empty");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        if (kind == EntryKind::Branch && command == "remove")
            f.browser.setBranchPath(joinPath(f.catalogue.root(), name));
        f.browser.selectEntry(name);
        f.browser.setValueText(QString(100'000, u'v'));

        std::unique_ptr<Immutable> immutable;
        if (fault == "full") {
            disk->fill();
        } else if (fault == "readonly") {
            QVERIFY(disk->makeReadOnly());
        } else if (fault == "append-folder") {
            immutable = std::make_unique<Immutable>(f.catalogue.root(), "+a");
            if (!immutable->set())
                QSKIP("chattr +a is not available on this file system");
        } else if (fault.startsWith("immutable")) {
            immutable = std::make_unique<Immutable>(
                fault == "immutable-folder" ? f.catalogue.root() : joinPath(f.catalogue.root(), name));
            if (!immutable->set())
                QSKIP("chattr +i is not available on this file system");
        } else if (fault == "vanished") {
            QVERIFY(QFile::remove(joinPath(f.catalogue.root(), name)));
        }
        QMap<QString, QByteArray> kept = snapshot(f.catalogue.root(), "filler");

        if (command == "update")
            f.browser.saveEntry();
        else if (command == "add")
            f.browser.addItem();
        else if (command == "remove")
            f.browser.removeItem();
        else
            f.browser.openEntry();

        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, title);
        QVERIFY2(f.view.failures.first().description.contains(description),
                 qPrintable(f.view.failures.first().description));
        immutable.reset();
        QMap<QString, QByteArray> after = snapshot(f.catalogue.root(), "filler");
        // An append-only folder keeps even the temporary the failed save could not take away.
        if (fault == "append-folder")
            after.removeIf([](auto it) { return it.key().contains(".zorbelt-save-"); });
        QCOMPARE(after, kept);
    }

    // A buffered writer hides a full disk until its last flush, which a commit may not check: the
    // save must fail at every size, from nothing at all to far past any buffer, and the entry
    // keep its old bytes. Add always writes its small "[New]", the size a buffer hides best.
    void fullDiskAtEverySize_data() { test::addWriteSizeRows("update", "add"); }
    void fullDiskAtEverySize()
    {
        QFETCH(QString, operation);
        QFETCH(qsizetype, size);
        BrowserFixture f("prog", false);
        SmallDisk disk(f.catalogue.root(), "256k");
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here");
        f.catalogue.put("e.Node", "1\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.setNameText(operation == "add" ? "New" : "e.Node");
        f.browser.setValueText(QString(size, u'v'));
        disk.fill();
        const QMap<QString, QByteArray> kept = snapshot(f.catalogue.root(), "filler");
        if (operation == "add")
            f.browser.addItem();
        else
            f.browser.saveEntry();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, operation == "add" ? "Can't add!" : "Can't update!");
        QCOMPARE(f.view.failures.first().description, QStringLiteral("No space left on device"));
        QCOMPARE(snapshot(f.catalogue.root(), "filler"), kept);
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
