// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CatalogueWalk.h"
#include "store/EntryFile.h"
#include "store/EntryHistory.h"
#include "store/FileStamp.h"
#include "store/HostProcess.h"
#include "store/Listing.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/Catalogue.h"
#include "tests/support/Faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace zorbelt;
using zorbelt::test::BrowserFixture;
using zorbelt::test::Catalogue;

namespace {

// A checked save of the entry as it stands, with the history of the catalogue at root.
SavedEntry saveOver(const QString& path, const QByteArray& bytes, EntryHistory& history)
{
    const QByteArray seen = Catalogue::read(path);
    return saveEntryBytes(path, bytes, withContent(stampOf(path), seen), false, &seen, nullptr,
                          &history);
}

bool saveFails(const QString& path, const QByteArray& bytes, EntryHistory& history)
{
    try {
        saveOver(path, bytes, history);
    } catch (const Failure&) {
        return true;
    }
    return false;
}

// Starts the fixture's window and opens the root's entry called name, of kind.
bool startOn(BrowserFixture& f, const QString& name, EntryKind kind = EntryKind::ValueNode)
{
    if (!f.browser.startUp())
        return false;
    f.browser.selectKind(kind);
    f.browser.selectEntry(name);
    f.browser.openEntry();
    return f.view.failures.isEmpty();
}

QList<QByteArray> versionBytes(const EntryHistory& history, const QString& path)
{
    QList<QByteArray> bytes;
    for (const EntryVersion& version : history.versions(path))
        bytes.append(EntryHistory::read(version));
    return bytes;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    // The version is the replaced entry byte for byte, whatever its encoding and line ends, and
    // stays so once the entry holds the new bytes.
    void aSaveKeepsWhatItReplaces_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("UTF-8") << QByteArray("Kaffee\r\nTee\r\n");
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9\r\nna\xefve\r\n");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf\xe2\x82\xac\r\n");
        QTest::newRow("LF line ends") << QByteArray("one\ntwo\n");
        QTest::newRow("empty") << QByteArray();
    }
    void aSaveKeepsWhatItReplaces()
    {
        QFETCH(QByteArray, before);
        Catalogue c;
        EntryHistory history(c.root());
        const QString path = c.put("Sub/e.Node", before);
        saveOver(path, "after\r\n", history);
        QCOMPARE(Catalogue::read(path), QByteArray("after\r\n"));
        QCOMPARE(versionBytes(history, path), QList<QByteArray>{before});
        saveOver(path, "third\r\n", history);
        QCOMPARE(versionBytes(history, path), (QList<QByteArray>{"after\r\n", before}));
        const EntryVersion newest = history.versions(path).first();
        QVERIFY(newest.path.startsWith(joinPath(c.root(), kHistoryFolderName)));
        QCOMPARE(newest.machine, thisHost());
        QVERIFY(qAbs(newest.written.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // No version is kept by a save that did not happen, and a save whose version cannot be kept
    // does not happen: the version comes first.
    void aVersionComesBeforeTheSave()
    {
        Catalogue c;
        EntryHistory history(c.root());
        const QString path = c.put("e.Node", "old\r\n");
        // A file where the history's folder should be: no version can be kept.
        Catalogue::write(joinPath(c.root(), kHistoryFolderName), "in the way");
        QVERIFY(saveFails(path, "new\r\n", history));
        QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
    }
    void aRefusedSaveKeepsNoVersion()
    {
        Catalogue c;
        EntryHistory history(c.root());
        const QString path = c.put("Sub/e.Node", "old\r\n");
        test::Immutable immutable(path);
        if (!immutable.set())
            QSKIP("chattr +i is not available on this file system");
        QVERIFY(saveFails(path, "new\r\n", history));
        QVERIFY(history.versions(path).isEmpty());
        QVERIFY(!QFileInfo::exists(joinPath(c.root(), kHistoryFolderName)));
    }

    // Two versions of one millisecond, as two machines might keep them, never share a name, and
    // a name says when and where it was kept.
    void versionNamesAreUniqueAndRead()
    {
        Catalogue c;
        EntryHistory history(c.root());
        const QString path = c.put("e.Node", "x\r\n");
        const QDateTime at = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 5, 7), Qt::UTC);
        QStringList names;
        for (int i = 0; i < 50; ++i)
            names.append(history.keep(path, "x\r\n", false, at));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 50);
        const QList<EntryVersion> versions = history.versions(path);
        QCOMPARE(versions.size(), 50);
        QCOMPARE(versions.first().written, at);
        const EntryVersion other = EntryHistory::versionOf(
            QStringLiteral("/h"), QStringLiteral("20261231-235959-999_my_host.lan_0123abcd.version"));
        QCOMPARE(other.machine, QStringLiteral("my_host.lan"));
        QCOMPARE(other.written, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
        QVERIFY(EntryHistory::versionOf("/h", "e.Node").path.isEmpty());
        QVERIFY(EntryHistory::versionOf("/h", ".x.zorbelt-save-h-1-abc").path.isEmpty());
    }

    // Every version of the last 30 days stays, and the newest 20 however old; a conflict copy
    // beside the entry keeps them all.
    void pruningKeepsTheRecentAndTheNewest_data()
    {
        QTest::addColumn<int>("recent");
        QTest::addColumn<int>("old");
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<int>("left");
        QTest::newRow("all recent") << 25 << 0 << false << 25;
        QTest::newRow("all old, the newest 20 stay") << 0 << 25 << false << 20;
        QTest::newRow("few and old") << 0 << 20 << false << 20;
        QTest::newRow("recent and old") << 15 << 10 << false << 20;
        QTest::newRow("more recent than 20") << 22 << 5 << false << 22;
        QTest::newRow("a conflict copy beside") << 0 << 25 << true << 25;
    }
    void pruningKeepsTheRecentAndTheNewest()
    {
        QFETCH(int, recent);
        QFETCH(int, old);
        QFETCH(bool, conflict);
        QFETCH(int, left);
        Catalogue c;
        EntryHistory history(c.root());
        const QString path = c.put("e.Node", "x\r\n");
        if (conflict)
            c.put("e.sync-conflict-20261214-101010-ABCDEFG.Node", "y\r\n");
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < old; ++i)
            history.keep(path, QByteArray::number(i), false, now.addDays(-31 - i));
        for (int i = 0; i < recent; ++i)
            history.keep(path, QByteArray::number(100 + i), false, now.addDays(-29).addSecs(i));
        history.prune(path, now);
        const QList<EntryVersion> kept = history.versions(path);
        QCOMPARE(kept.size(), left);
        // What goes is the oldest.
        QCOMPARE(EntryHistory::read(kept.last()),
                 left > recent ? QByteArray::number(left - recent - 1) : QByteArray("100"));
    }

    // Over the whole history's bound, the oldest versions go first, never an entry's newest.
    void theWholeHistoryStaysUnderItsBound()
    {
        Catalogue c;
        EntryHistory history(c.root());
        const QString first = c.put("A.Node", "a\r\n");
        const QString second = c.put("Sub/B.Node", "b\r\n");
        const QString third = c.put("C.Node", "c\r\n");
        const QByteArray big(6 * 1024 * 1024, 'v');
        const QDateTime now = QDateTime::currentDateTimeUtc();
        history.keep(third, big, false, now.addSecs(-1000)); // the oldest of all, and its newest
        for (int i = 0; i < 8; ++i) {
            history.keep(first, big, false, now.addSecs(-100 + i));
            history.keep(second, big, false, now.addSecs(-50 + i));
        }
        history.keep(first, "newest\r\n", false, now.addSecs(-90));
        history.prune(first, now);
        qint64 total = 0;
        for (const QString& path : {first, second, third}) {
            for (const EntryVersion& version : history.versions(path))
                total += QFileInfo(version.path).size();
        }
        QVERIFY2(total <= kHistoryBytes, qPrintable(QString::number(total)));
        QVERIFY(total > kHistoryBytes - 2 * big.size()); // no more went than the bound asked
        // The first entry's versions are older: they went first, but not its newest.
        QCOMPARE(history.versions(second).size(), 8);
        QCOMPARE(history.versions(first).size(), 2);
        QCOMPARE(EntryHistory::read(history.versions(first).first()), QByteArray("newest\r\n"));
        QCOMPARE(history.versions(third).size(), 1);
    }

    // No list shows the history, Find does not walk it, and a branch whose entries were all
    // saved can still be removed.
    void theHistoryStaysOutOfTheWay()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("Sub/e.Node", "x\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.setBranchPath(joinPath(f.catalogue.root(), "Sub"));
        f.browser.selectEntry("e.Node");
        f.browser.openEntry();
        f.browser.setValueText("y\r\n");
        f.browser.saveEntry();
        QCOMPARE(EntryHistory(f.catalogue.root()).versions(path).size(), 1);

        QVERIFY(!listFolder(f.catalogue.root()).branches.contains(kHistoryFolderName));
        const QList<CatalogueEntry> found = walkCatalogue(f.catalogue.root());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().path(), path);

        QVERIFY(QFile::remove(path));
        f.browser.followDisk();
        f.browser.selectKind(EntryKind::Branch); // Remove takes the branch shown
        f.browser.removeItem();
        QVERIFY2(f.view.failures.isEmpty(), qPrintable(f.view.failures.value(0).description));
        QVERIFY(!QFileInfo::exists(joinPath(f.catalogue.root(), "Sub")));
    }

    // Every way the window writes a value keeps what it replaced: Update, and an undo of it.
    void updateAndItsUndoKeepVersions()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "one\r\n");
        QVERIFY(startOn(f, "e.Node"));
        f.browser.setValueText("two");
        f.browser.saveEntry();
        f.browser.undo();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(path), QByteArray("one\r\n"));
        const EntryHistory history(f.catalogue.root());
        QCOMPARE(versionBytes(history, path), (QList<QByteArray>{"two\r\n", "one\r\n"}));
    }

    // A kept version comes back through the checked save, and Ctrl+Z takes it back again;
    // another writer's change since the entry was opened is asked about first.
    void aVersionIsRestoredAndUndone()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "one\r\n");
        QVERIFY(startOn(f, "e.Node"));
        for (const char* text : {"two", "three"}) {
            f.browser.setValueText(text);
            f.browser.saveEntry();
        }
        const QList<EntryVersion> versions = f.browser.versionsOfOpenedEntry();
        QCOMPARE(versions.size(), 2);
        f.browser.restoreVersion(versions.last());
        QVERIFY(f.view.staleQuestions.isEmpty());
        QCOMPARE(Catalogue::read(path), QByteArray("one\r\n"));
        QCOMPARE(f.state().xValueText, QStringLiteral("one\r\n"));
        QCOMPARE(f.browser.versionsOfOpenedEntry().size(), 3); // "three" is kept too
        f.browser.undo();
        QCOMPARE(Catalogue::read(path), QByteArray("three\r\n"));

        Catalogue::write(path, "stranger\r\n");
        f.view.staleAnswer = StaleAnswer::Cancel;
        f.browser.restoreVersion(versions.last());
        QCOMPARE(f.view.staleQuestions.size(), 1);
        QCOMPARE(Catalogue::read(path), QByteArray("stranger\r\n"));
    }

    // A sync conflict is merged in one step against what both sides started from, found in the
    // history whichever machine kept it; one Ctrl+Z takes back the merge and the copy's removal.
    void aConflictIsMergedInOneStep_data()
    {
        QTest::addColumn<bool>("sharedPast");
        QTest::addColumn<QByteArray>("merged");
        // Ours added d, theirs removed b.
        QTest::newRow("three ways") << true << QByteArray("a\r\nc\r\nd\r\n");
        QTest::newRow("two ways: nothing is removed") << false << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    }
    void aConflictIsMergedInOneStep()
    {
        QFETCH(bool, sharedPast);
        QFETCH(QByteArray, merged);
        BrowserFixture f;
        const QByteArray ours = "a\r\nb\r\nc\r\nd\r\n";
        const QString entry = f.catalogue.put("e.Node", ours);
        const QString copyName = "e.sync-conflict-20261214-101010-ABCDEFG.Node";
        const QString copy = f.catalogue.put(copyName, "a\r\nc\r\n");
        const QString folder = EntryHistory(f.catalogue.root()).folderFor(entry);
        // Both machines kept what they started from; a newer version only one kept is no base.
        Catalogue::write(joinPath(folder, "20261201-100000-000_alpha_00000001.version"),
                         "a\r\nb\r\nc\r\n");
        Catalogue::write(joinPath(folder, "20261202-100000-000_beta_00000002.version"),
                         sharedPast ? "a\r\nb\r\nc\r\n" : "x\r\n");
        Catalogue::write(joinPath(folder, "20261203-100000-000_alpha_00000003.version"),
                         "a\r\nb\r\nc\r\nz\r\n");

        QVERIFY(startOn(f, copyName));
        const std::optional<ConflictMerge> merge = f.browser.prepareMerge();
        QVERIFY(merge);
        QCOMPARE(merge->threeWay, sharedPast);
        QVERIFY(f.browser.saveMerged(*merge, mergedTexts(merge->merged)));
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(entry), merged);
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(f.browser.openedEntry(), entry);
        QCOMPARE(EntryHistory::read(EntryHistory(f.catalogue.root()).versions(entry).first()), ours);

        f.browser.undo();
        QCOMPARE(Catalogue::read(entry), ours);
        QCOMPARE(Catalogue::read(copy), QByteArray("a\r\nc\r\n"));
    }

    // A merge writes over nothing it did not read: another writer's change to the entry is asked
    // about, and Cancel writes nothing and keeps the copy.
    void aMergeAsksAboutAnotherWriter()
    {
        BrowserFixture f;
        const QString entry = f.catalogue.put("e.Link.File", "/tmp/ours\r\n");
        const QString copyName = "e.sync-conflict-20261214-101010-ABCDEFG.Link.File";
        const QString copy = f.catalogue.put(copyName, "/tmp/theirs\r\n");
        QVERIFY(startOn(f, copyName, EntryKind::FileLink));
        std::optional<ConflictMerge> merge = f.browser.prepareMerge();
        QVERIFY(merge);
        QVERIFY(merge->merged.isEmpty()); // a link's target is chosen, not merged
        QCOMPARE(merge->theirs, QStringList{"/tmp/theirs"});
        Catalogue::write(entry, "/tmp/stranger\r\n");
        f.view.staleAnswer = StaleAnswer::Cancel;
        QVERIFY(!f.browser.saveMerged(*merge, merge->theirs));
        QCOMPARE(Catalogue::read(entry), QByteArray("/tmp/stranger\r\n"));
        QVERIFY(QFileInfo::exists(copy));

        merge = f.browser.prepareMerge();
        QVERIFY(f.browser.saveMerged(*merge, merge->theirs));
        QCOMPARE(Catalogue::read(entry), QByteArray("/tmp/theirs\r\n"));
        QVERIFY(!QFileInfo::exists(copy));
    }

    // The merge is written even where the copy cannot go to the trash (here it went meanwhile):
    // that is reported, and Ctrl+Z takes back the write.
    void aMergeStandsWhenTheCopyCannotGo()
    {
        BrowserFixture f;
        const QString entry = f.catalogue.put("e.Node", "a\r\n");
        const QString copyName = "e.sync-conflict-20261214-101010-ABCDEFG.Node";
        const QString copy = f.catalogue.put(copyName, "b\r\n");
        QVERIFY(startOn(f, copyName));
        const std::optional<ConflictMerge> merge = f.browser.prepareMerge();
        QVERIFY(merge);
        QVERIFY(QFile::remove(copy));
        QVERIFY(f.browser.saveMerged(*merge, mergedTexts(merge->merged)));
        QCOMPARE(Catalogue::read(entry), QByteArray("a\r\nb\r\n"));
        QCOMPARE(f.view.failures.size(), 1);
        f.browser.undo();
        QCOMPARE(Catalogue::read(entry), QByteArray("a\r\n"));
    }

    // A save killed at any instant leaves every version it had kept whole, and none lost: each
    // save reported done has its version.
    void killedSavesLoseNoVersion()
    {
        constexpr int kKills = 60;
        Catalogue c;
        const QString path = c.put("e.Node", QByteArray(4096, 'a') + "\r\n");
        const QByteArray a = QByteArray(4096, 'a') + "\r\n";
        const QByteArray b = QByteArray(4096, 'b') + "\r\n";
        QRandomGenerator random(20261214);
        qsizetype done = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess saver;
            saver.start(QCoreApplication::applicationDirPath() + "/crash_saver",
                        {path, "4096", "-1", c.root()});
            // A few saves done first, whatever a save costs on this host (under Wine many times
            // what it costs on Linux), then a kill at a random moment of the next.
            const qsizetype savesFirst = qsizetype(random.bounded(1, 4));
            QByteArray said;
            while (said.count("saved") < savesFirst) {
                QVERIFY(saver.waitForReadyRead(10000));
                said += saver.readAllStandardOutput();
            }
            QTest::qSleep(int(random.bounded(1, 15)));
            saver.kill();
            QVERIFY(saver.waitForFinished(10000));
            done += (said + saver.readAllStandardOutput()).count("saved");
            const QByteArray content = Catalogue::read(path);
            QVERIFY(content == a || content == b);
        }
        const QList<QByteArray> versions = versionBytes(EntryHistory(c.root()), path);
        QVERIFY2(versions.size() >= done && versions.size() <= done + kKills,
                 qPrintable(QString("%1 versions for %2 saves").arg(versions.size()).arg(done)));
        for (const QByteArray& version : versions)
            QVERIFY(version == a || version == b);
        QVERIFY(done > kKills); // the kills landed among many saves
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
