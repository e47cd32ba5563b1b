// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as a shared folder: two windows on it, and outside writers (an editor writing in
// place, a sync tool renaming its temporary over the entry) acting between the user's steps.
#include "tests/support/BrowserFixture.h"
#include "tests/support/BrowserOn.h"

#include "browser/DiskWatch.h"
#include "store/CatalogueWalk.h"
#include "store/ConflictCopy.h"
#include "store/EntryFile.h"
#include "store/EntryReader.h"
#include "store/FolderLock.h"
#include "store/Listing.h"
#include "tests/support/Metatypes.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>
#include <thread>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <fcntl.h>
#include <io.h>
#endif

using namespace zorbelt;
using namespace zorbelt::test;

Q_DECLARE_METATYPE(zorbelt::StaleAnswer)

namespace {

// The hidden names in folder.
QStringList hiddenNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

void openValue(Browser& browser, const QString& name)
{
    browser.selectKind(EntryKind::ValueNode);
    browser.selectEntry(name);
    browser.openEntry();
}

// How another writer changes a file: in place (an editor), or by writing a temporary and renaming
// it over the file (a sync tool, many editors).
void writeOutside(const QString& path, const QByteArray& bytes, const QString& how)
{
    if (how == "in place") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    } else {
        const QString temporary = parentPath(path) + "/.syncthing." + lastComponent(path) + ".tmp";
        Catalogue::write(temporary, bytes);
        QVERIFY(QFile::remove(path)); // the engine deletes, then renames its temporary in
        QVERIFY(QFile::rename(temporary, path));
    }
}

} // namespace

class TestShared : public QObject
{
    Q_OBJECT

private slots:
    // Two windows open one entry; the second saves first. The first one's Update must not write
    // over what it never saw: it asks, and each answer does what it says.
    void updateAsksWhenAnotherWriterChangedTheEntry_data()
    {
        QTest::addColumn<QString>("writer"); // who changes the entry after the first window opened it
        QTest::addColumn<StaleAnswer>("answer");
        QTest::addColumn<QString>("asked");   // a part of the question, or "" for none
        QTest::addColumn<QByteArray>("onDisk"); // after the first window's Update
        QTest::addColumn<QString>("shown");     // the first window's value box after it

        const QByteArray theirs = "milk\r\nB's line\r\n";
        const QByteArray ours = "milk\r\nA's line\r\n";
        for (const char* writer : {"second window", "in place", "by rename"}) {
            QTest::addRow("%s, cancel", writer) << writer << StaleAnswer::Cancel << "was changed on disk" << theirs << QString(ours);
            QTest::addRow("%s, overwrite", writer) << writer << StaleAnswer::Overwrite << "was changed on disk" << ours << QString(ours);
            QTest::addRow("%s, reload", writer) << writer << StaleAnswer::Reload << "was changed on disk" << theirs << QString(theirs);
        }
        QTest::addRow("removed, cancel") << "remove" << StaleAnswer::Cancel << "was removed" << QByteArray("<missing>") << QString(ours);
        QTest::addRow("removed, overwrite") << "remove" << StaleAnswer::Overwrite << "was removed" << ours << QString(ours);
        QTest::addRow("removed, reload") << "remove" << StaleAnswer::Reload << "was removed" << QByteArray("<missing>") << QString();
        // Touched, or replaced by the same bytes: nothing another writer wrote is lost, so no
        // question.
        QTest::addRow("same bytes by rename") << "same bytes" << StaleAnswer::Cancel << "" << ours << QString(ours);
    }
    void updateAsksWhenAnotherWriterChangedTheEntry()
    {
        QFETCH(QString, writer);
        QFETCH(StaleAnswer, answer);
        QFETCH(QString, asked);
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, shown);
        BrowserFixture a;
        const QString path = a.catalogue.put("Shopping.Node", "milk\r\n");
        BrowserOn b(a.catalogue.program());
        QVERIFY(a.browser.startUp());
        QVERIFY(b.browser.startUp());
        openValue(a.browser, "Shopping.Node");
        openValue(b.browser, "Shopping.Node");

        if (writer == "second window") {
            b.browser.setValueText("milk\r\nB's line\r\n");
            b.browser.saveEntry();
            QVERIFY(b.view.staleQuestions.isEmpty());
        } else if (writer == "remove") {
            b.browser.removeItem();
            QVERIFY(b.view.failures.isEmpty());
        } else if (writer == "same bytes") {
            QTest::qWait(20); // a new modification time
            writeOutside(path, "milk\r\n", "by rename");
        } else {
            writeOutside(path, "milk\r\nB's line\r\n", writer);
        }

        a.view.staleAnswer = answer;
        a.browser.setValueText("milk\r\nA's line\r\n");
        a.browser.saveEntry();
        QVERIFY(a.view.failures.isEmpty());
        if (asked.isEmpty()) {
            QVERIFY(a.view.staleQuestions.isEmpty());
        } else {
            QCOMPARE(a.view.staleQuestions.size(), 1);
            QCOMPARE(a.view.staleQuestions.first().title, QStringLiteral("Can't update!"));
            QVERIFY2(a.view.staleQuestions.first().description.startsWith("Shopping.Node " + asked),
                     qPrintable(a.view.staleQuestions.first().description));
        }
        QCOMPARE(Catalogue::read(path), onDisk);
        QCOMPARE(a.state().xValueText, shown);

        // After any answer the window knows what is on disk: a second Update asks nothing more,
        // unless Cancel left the difference standing.
        a.view.staleQuestions.clear();
        a.browser.saveEntry();
        QCOMPARE(a.view.staleQuestions.size(), answer == StaleAnswer::Cancel && !asked.isEmpty() ? 1 : 0);
    }

    // Another writer can leave size and time as they were: a rewrite within one tick of a file
    // system's clock (two seconds on FAT, one over SFTP), or a replacement by rename that keeps
    // the time (rsync -t, cp -p, a sync tool keeping the remote time). Either is still seen.
    void anOutsideChangeKeepingSizeAndTimeIsSeen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("writtenMs"); // the time both versions carry
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QTest::newRow("in place, within one tick") << "in place" << now / 1000 * 1000;
        QTest::newRow("by rename, the time kept") << "by rename" << (now - 3600 * 1000) / 1000 * 1000 + 123;
    }
    void anOutsideChangeKeepingSizeAndTimeIsSeen()
    {
        QFETCH(QString, how);
        QFETCH(qint64, writtenMs);
        const QDateTime written = QDateTime::fromMSecsSinceEpoch(writtenMs);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "milk\r\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        QVERIFY(f.browser.startUp());
        openValue(f.browser, "e.Node");
        const QString target = how == "in place" ? path : path + ".partial";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write("MILK\r\n"), 6);
            QVERIFY(file.flush()); // before the time is set, or the flush sets it anew
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        if (how == "by rename") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(target, path));
            QCOMPARE(QFileInfo(path).lastModified(), written);
        }
        f.view.staleAnswer = StaleAnswer::Cancel;
        f.browser.setValueText("mine\r\n");
        f.browser.saveEntry();
        QCOMPARE(f.view.staleQuestions.size(), 1);
        QCOMPARE(Catalogue::read(path), QByteArray("MILK\r\n"));
    }

    // Size and time are trusted alone only once the file system's clock has surely ticked since
    // the change: a file seen within a tick of its last change is read again to be compared.
    void sizeAndTimeAreTrustedOnlyAfterATick_data()
    {
        QTest::addColumn<qint64>("modifiedNs");
        QTest::addColumn<qint64>("seenAfterNs");
        QTest::addColumn<bool>("trusted");
        constexpr qint64 ms = 1000 * 1000;
        constexpr qint64 second = 1000 * ms;
        const qint64 whole = 1'700'000'000 * second;
        const qint64 fine = whole + 123'456'789;
        QTest::newRow("whole seconds, seen 1.5 s after") << whole << 1500 * ms << false;
        QTest::newRow("whole seconds, seen 2.5 s after") << whole << 2500 * ms << true;
        QTest::newRow("fractions, seen 5 ms after") << fine << 5 * ms << false;
        QTest::newRow("fractions, seen 50 ms after") << fine << 50 * ms << true;
    }
    void sizeAndTimeAreTrustedOnlyAfterATick()
    {
        QFETCH(qint64, modifiedNs);
        QFETCH(qint64, seenAfterNs);
        QFETCH(bool, trusted);
        FileStamp seen;
        seen.exists = true;
        seen.device = 1;
        seen.inode = 2;
        seen.size = 6;
        seen.modifiedNs = modifiedNs;
        seen.seenNs = modifiedNs + seenAfterNs;
        FileStamp now = seen;
        now.seenNs = 0;
        QCOMPARE(identityHolds(now, seen), trusted);
        now.inode = 3; // another file, however alike
        QVERIFY(!identityHolds(now, seen));
    }

    // An entry the window never opened counts as unseen, whatever stands under its name: on a
    // drive that ignores letter case, "v.Node" typed would otherwise replace "V.Node".
    void updateOfAnUnopenedNameAsks()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("v.Node", "theirs\r\n");
        QVERIFY(f.browser.startUp());
        f.view.staleAnswer = StaleAnswer::Cancel;
        f.browser.setNameText("v.Node");
        f.browser.setValueText("mine\r\n");
        f.browser.saveEntry();
        QCOMPARE(f.view.staleQuestions.size(), 1);
        QVERIFY(f.view.staleQuestions.first().description.contains("has not opened it"));
        QCOMPARE(Catalogue::read(path), QByteArray("theirs\r\n"));

        // A new name, or the entry this window just added, is written without a question.
        f.view.staleQuestions.clear();
        f.browser.setNameText("new.Node");
        f.browser.saveEntry();
        f.browser.setNameText("added");
        f.browser.addItem();
        f.browser.setValueText("typed after Add\r\n");
        f.browser.saveEntry();
        QVERIFY(f.view.staleQuestions.isEmpty());
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), "new.Node")), QByteArray("mine\r\n"));
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), "added.Node")), QByteArray("typed after Add\r\n"));
    }

    // Two saves of one entry at the same instant: the second waits for the first, then compares
    // with what the first wrote, so both cannot pass the check.
    void savesOfOneFolderRunOneAfterTheOther()
    {
        Catalogue c;
        const QString path = c.put("e.Node", "old\r\n");
        FileStamp seen;
        readEntryBytes(path, &seen);
        std::atomic_bool done = false;
        QString outcome;
        std::thread second;
        {
            const FolderLock first(c.root()); // another save holds the folder
            QVERIFY(first.held());
            second = std::thread([&] {
                try {
                    saveEntryText(path, "second", kHostEncoding, seen, false);
                    outcome = "written";
                } catch (const StaleEntry& stale) {
                    outcome = stale.description();
                }
                done = true;
            });
            QTest::qWait(100);
            QVERIFY(!done);
            writeEntryText(path, "first", kHostEncoding); // the holder's own save
        }
        QTRY_VERIFY(done.load());
        second.join();
        QCOMPARE(outcome, QStringLiteral("e.Node was changed on disk since you opened it."));
        QCOMPARE(Catalogue::read(path), QByteArray("first\r\n"));
    }

    // Two saves of one entry started together, over and over: in every round exactly one is
    // written and the other is told the entry changed. Neither may pass the check while the
    // other is between its own check and its write.
    // A holder that never lets go (a hung network folder, a stopped process) keeps a save
    // waiting for the lock's bound, and not longer.
    void aLockNeverLetGoIsWaitedForOnlyItsBound()
    {
        QTemporaryDir folder;
        const FolderLock holder(folder.path(), FolderLock::Wait::No);
        if (!holder.held())
            QSKIP("this file system keeps no locks");
        QElapsedTimer waited;
        waited.start();
        const FolderLock save(folder.path());
        const qint64 ms = waited.elapsed();
        QVERIFY(!save.held());
        QVERIFY2(ms >= FolderLock::kBoundMs && ms < 2 * FolderLock::kBoundMs,
                 qPrintable(QStringLiteral("waited %1 ms").arg(ms)));
    }

    // A save leaves nothing of its lock behind, and a lock file another machine's program left
    // (a crash, a sync tool's copy) is cleared: by the next save there, and by Branch Remove of a
    // branch that holds nothing else.
    void noLockFileIsLeftBehind()
    {
        BrowserFixture f;
        const QString branch = f.catalogue.mkdir("Sub");
        const QString path = f.catalogue.put("Sub/e.Node", "x\r\n");
        const QString lockFile = joinPath(branch, kLockFileName);
        Catalogue::write(lockFile, "");
        saveEntryText(path, "y", kHostEncoding, {}, true);
        QCOMPARE(hiddenNames(branch), QStringList());

        Catalogue::write(lockFile, "");
        QVERIFY(QFile::remove(path));
        QVERIFY(f.browser.startUp());
        f.browser.setBranchPath(branch);
        f.browser.selectKind(EntryKind::Branch);
        f.browser.removeItem();
        QVERIFY2(f.view.failures.isEmpty(), qPrintable(f.view.failures.value(0).description));
        QVERIFY(!QFileInfo::exists(branch));
    }

    void savesStartedTogetherNeverBothWrite_data()
    {
        QTest::addColumn<bool>("callerLocks"); // the lock taken by the caller, as a window does
        QTest::newRow("the save locks") << false;
        QTest::newRow("the caller locks") << true;
    }
    void savesStartedTogetherNeverBothWrite()
    {
        QFETCH(bool, callerLocks);
        Catalogue c;
        const QString path = c.put("e.Node", "old\r\n");
        for (int round = 0; round < 20; ++round) {
            Catalogue::write(path, "old\r\n");
            FileStamp seen;
            readEntryBytes(path, &seen);
            std::atomic_int ready = 0;
            std::atomic_int written = 0;
            std::atomic_int refused = 0;
            auto save = [&](const QString& text) {
                ++ready;
                while (ready.load() < 2) {
                }
                try {
                    std::optional<FolderLock> lock;
                    if (callerLocks)
                        lock.emplace(folderOf(path));
                    saveEntryText(path, text, kHostEncoding, seen, false, nullptr,
                                  lock ? &*lock : nullptr);
                    ++written;
                } catch (const StaleEntry&) {
                    ++refused;
                }
            };
            std::thread a(save, QStringLiteral("a"));
            std::thread b(save, QStringLiteral("b"));
            a.join();
            b.join();
            QCOMPARE(written.load(), 1);
            QCOMPARE(refused.load(), 1);
        }
    }

    // A save that finds another window's save holding the folder waits for it beside the window
    // (on a thread of its own) and is written after it, never dropped and never unlocked; an
    // undo that writes does the same. A save with the folder free waits for nothing.
    void aSaveWaitsBesideForAnotherWindowsSave()
    {
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "old\r\n");
        QVERIFY(f.browser.startUp());
        openValue(f.browser, "e.Node");
        f.browser.setValueText("mine\r\n");

        std::optional<FolderLock> other;
        other.emplace(f.catalogue.root());
        QVERIFY(other->held());
        QByteArray duringWait;
        f.view.whileWaiting = [&] {
            QTest::qWait(50); // the worker is waiting by now, or soon will be
            duringWait = Catalogue::read(path);
            other.reset();
        };
        f.browser.saveEntry();
        QCOMPARE(duringWait, QByteArray("old\r\n"));
        QCOMPARE(Catalogue::read(path), QByteArray("mine\r\n"));
        QCOMPARE(f.view.waits.size(), 1);
        QCOMPARE(f.view.waits.first().title, QStringLiteral("Update"));
        QCOMPARE(f.view.waits.first().description,
                 QStringLiteral("Waiting for another window to finish saving in %1...")
                     .arg(QFileInfo(f.catalogue.root()).fileName()));
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(f.view.staleQuestions.isEmpty());

        f.browser.setValueText("again\r\n");
        f.browser.saveEntry();
        QCOMPARE(f.view.waits.size(), 1);
        QCOMPARE(Catalogue::read(path), QByteArray("again\r\n"));

        other.emplace(f.catalogue.root());
        f.browser.undo();
        QCOMPARE(f.view.waits.size(), 2);
        QCOMPARE(f.view.waits.last().title, QStringLiteral("Undo"));
        QCOMPARE(Catalogue::read(path), QByteArray("mine\r\n"));
    }

    // What other writers do to the shown folder shows without leaving it; what the user chose
    // and typed stays.
    void listsFollowTheDisk()
    {
        BrowserFixture f;
        f.catalogue.put("a.Node", "1\r\n");
        f.catalogue.put("gone.Node", "2\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("a.Node");
        f.browser.setValueText("typed, not saved\r\n");

        f.catalogue.put("new.Node", "3\r\n");
        f.catalogue.put("a.Link.File", "/x\r\n"); // another kind: not in this list
        QVERIFY(QFile::remove(joinPath(f.catalogue.root(), "gone.Node")));
        QVERIFY(QFile::rename(joinPath(f.catalogue.root(), "new.Node"), joinPath(f.catalogue.root(), "renamed.Node")));
        f.catalogue.mkdir("Made outside");
        f.browser.followDisk();

        QCOMPARE(f.state().fileNames, (QStringList{"a.Node", "renamed.Node"}));
        QCOMPARE(f.state().dirBranches, QStringList{"Made outside"});
        QCOMPARE(f.state().fnText, QStringLiteral("a.Node"));
        QCOMPARE(f.state().xValueText, QStringLiteral("typed, not saved\r\n"));
        QVERIFY(f.view.failures.isEmpty());

        // Nothing changed: nothing is shown again.
        f.view.shown.clear();
        f.browser.followDisk();
        QVERIFY(f.view.shown.isEmpty());
    }

    void aGoneBranchGivesWayToTheNearestFolderAbove_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("removed") << "removed";
        QTest::newRow("renamed away") << "renamed";
    }
    void aGoneBranchGivesWayToTheNearestFolderAbove()
    {
        QFETCH(QString, how);
        BrowserFixture f;
        const QString outer = f.catalogue.mkdir("Outer");
        const QString inner = f.catalogue.mkdir("Outer/Middle/Inner");
        QVERIFY(f.browser.startUp());
        f.browser.setBranchPath(inner);
        const QString middle = parentPath(inner);
        if (how == "removed")
            QVERIFY(QDir(middle).removeRecursively());
        else
            QVERIFY(QDir().rename(middle, joinPath(outer, "Elsewhere")));
        f.browser.followDisk();
        QCOMPARE(f.state().dirPath, outer);
        QCOMPARE(f.state().dirBranches, how == "removed" ? QStringList{} : QStringList{"Elsewhere"});
        QVERIFY(f.view.failures.isEmpty());

        // Add now works in the folder shown.
        f.browser.setNameText("here");
        f.browser.addItem();
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(QFileInfo::exists(joinPath(outer, "here.Node")));
    }

    // An open value entry follows the disk while the user has not typed into it; typed text is
    // never replaced, and Update then asks.
    void anUneditedValueBoxFollowsTheDisk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("typed");
        for (const char* how : {"in place", "by rename"}) {
            QTest::addRow("%s, unedited", how) << how << false;
            QTest::addRow("%s, typed", how) << how << true;
        }
    }
    void anUneditedValueBoxFollowsTheDisk()
    {
        QFETCH(QString, how);
        QFETCH(bool, typed);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", "one\r\n");
        QVERIFY(f.browser.startUp());
        openValue(f.browser, "e.Node");
        if (typed)
            f.browser.setValueText("one\r\nmine\r\n");
        writeOutside(path, "one\r\ntwo\r\n", how);
        f.browser.followDisk();
        QCOMPARE(f.state().xValueText, typed ? QStringLiteral("one\r\nmine\r\n") : QStringLiteral("one\r\ntwo\r\n"));

        f.view.staleAnswer = StaleAnswer::Cancel;
        f.browser.saveEntry();
        QCOMPARE(f.view.staleQuestions.size(), typed ? 1 : 0);
        QCOMPARE(Catalogue::read(path), QByteArray("one\r\ntwo\r\n"));
    }

    // A file link shows its file as it is now: appended, rewritten, and rotated as logs are (the
    // new file under the name is shown, as `tail -F` does).
    void aFileLinkFollowsItsFile()
    {
        BrowserFixture f;
        const QString log = Catalogue::write(joinPath(f.catalogue.temp(), "app.log"), "one\n");
        f.catalogue.put("Log.Link.File", log.toUtf8() + "\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.selectEntry("Log.Link.File");
        f.browser.openEntry();
        QCOMPARE(f.shownValue(), QStringLiteral("one\r\n"));
        QCOMPARE(f.browser.watchedFiles(), QStringList{log});

        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::Append));
            file.write("two\n");
        }
        f.browser.followDisk();
        QCOMPARE(f.shownValue(), QStringLiteral("one\r\ntwo\r\n"));

        // Rotated: the old file moves away; until the new one is there the old lines stay, and
        // the folder is watched for its coming.
        QVERIFY(QFile::rename(log, log + ".1"));
        f.browser.followDisk();
        QCOMPARE(f.shownValue(), QStringLiteral("one\r\ntwo\r\n"));
        QVERIFY(f.browser.watchedFolders().contains(f.catalogue.temp()));
        Catalogue::write(log, "fresh\n");
        f.browser.followDisk();
        QCOMPARE(f.shownValue(), QStringLiteral("fresh\r\n"));
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(f.launcher.launched.isEmpty());
    }

    // While a file link shows its file, another writer changing the link entry itself leaves
    // the file's lines in the box: only an open value entry shows its values again.
    void aChangedLinkEntryLeavesItsFileShown()
    {
        BrowserFixture f;
        const QString log = Catalogue::write(joinPath(f.catalogue.temp(), "app.log"), "one\n");
        const QString link = f.catalogue.put("Log.Link.File", log.toUtf8() + "\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.selectEntry("Log.Link.File");
        f.browser.openEntry();
        QCOMPARE(f.shownValue(), QStringLiteral("one\r\n"));
        QTest::qWait(10);
        Catalogue::write(link, "/elsewhere.log\r\n");
        f.browser.followDisk();
        QCOMPARE(f.shownValue(), QStringLiteral("one\r\n"));
        QVERIFY(f.view.failures.isEmpty());
    }

    // The watch reports a change in the shown folder soon, and a burst of changes as a few
    // reports, not one per change.
    void theWatchReportsBurstsOnce()
    {
        Catalogue c;
        DiskWatch watch;
        QSignalSpy changed(&watch, &DiskWatch::changed);
        watch.watch({c.root()}, {});
        c.put("one.Node", "1\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 2000);

        changed.clear();
        for (int i = 0; i < 2000; ++i)
            c.put(QStringLiteral("burst%1.Node").arg(i), "x\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 2000);
        QTest::qWait(3 * DiskWatch::kDelayMs);
        QVERIFY2(changed.size() < 20, qPrintable(QString::number(changed.size())));

        // Paused (the window is busy), a change is kept and reported on resume.
        QTest::qWait(3 * DiskWatch::kDelayMs); // the burst's last reports are in
        changed.clear();
        watch.pause();
        c.put("while busy.Node", "1\r\n");
        QTest::qWait(3 * DiskWatch::kDelayMs);
        QCOMPARE(changed.size(), 0);
        watch.resume();
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 2000);

        // A folder no longer watched reports nothing.
        watch.watch({}, {});
        QTest::qWait(3 * DiskWatch::kDelayMs); // what was already on its way
        changed.clear();
        c.put("unwatched.Node", "1\r\n");
        QTest::qWait(3 * DiskWatch::kDelayMs);
        QCOMPARE(changed.size(), 0);
    }

    // A file written every 50 ms (a busy log) shows while it is being written: the delay runs
    // from the first change of a burst, not from the last.
    void aSteadyWriterIsReportedWhileItWrites()
    {
        Catalogue c;
        const QString log = Catalogue::write(joinPath(c.temp(), "app.log"), "start\n");
        DiskWatch watch;
        QSignalSpy changed(&watch, &DiskWatch::changed);
        watch.watch({}, {log});
        for (int i = 0; i < 24; ++i) {
            QFile file(log);
            QVERIFY(file.open(QIODevice::Append));
            file.write("line\n");
            file.close();
            QTest::qWait(50);
        }
        QVERIFY2(changed.size() >= 2, qPrintable(QString::number(changed.size())));
    }

    // A log rotated while its writer still holds it open: the name's new file is the one
    // watched from then on, not the old one under its new name.
    void aRotatedFileIsWatchedUnderItsName()
    {
        Catalogue c;
        const QString log = Catalogue::write(joinPath(c.temp(), "app.log"), "old\n");
        // The program writing the log keeps it open; on Windows, as a program whose logs are
        // rotated does, sharing it for a rename.
        QFile writer;
#ifdef Q_OS_WIN
        const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(
                                              QDir::toNativeSeparators(log).utf16()),
                                          FILE_APPEND_DATA,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(handle != INVALID_HANDLE_VALUE);
        QVERIFY(writer.open(_open_osfhandle(intptr_t(handle), _O_APPEND), QIODevice::Append,
                            QFileDevice::AutoCloseHandle));
#else
        writer.setFileName(log);
        QVERIFY(writer.open(QIODevice::Append));
#endif
        DiskWatch watch;
        QSignalSpy changed(&watch, &DiskWatch::changed);
        watch.watch({}, {log});

        QVERIFY(QFile::rename(log, log + ".1"));
        Catalogue::write(log, "new\n");
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 2000);
        writer.write("to the old one\n"); // not the file shown any more
        writer.flush();
        QTest::qWait(3 * DiskWatch::kDelayMs);
        changed.clear();
        QFile fresh(log);
        QVERIFY(fresh.open(QIODevice::Append));
        fresh.write("more\n");
        fresh.close();
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 2000);
    }

    void conflictCopies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original"); // "" when not a conflict copy
        QTest::newRow("syncthing") << "Notes.Link.sync-conflict-20261213-101010-ABCDEFG.File" << "Notes.Link.File";
        QTest::newRow("syncthing, value") << "Shopping.sync-conflict-20261213-101010-7ZQ2XYP.Node" << "Shopping.Node";
        QTest::newRow("dropbox") << "Notes.Link (conflicted copy 2026-12-13 101010).File" << "Notes.Link.File";
        QTest::newRow("someone's copy") << "Shopping (Anna's conflicted copy 2026-12-13).Node" << "Shopping.Node";
        QTest::newRow("plain entry") << "Notes.Link.File" << "";
        QTest::newRow("the word alone") << "conflict notes.Node" << "";
    }
    void conflictCopies()
    {
        QFETCH(QString, name);
        QFETCH(QString, original);
        QCOMPARE(conflictOriginal(name), original);
    }

    // Both sides of a sync conflict are listed under their kind, and Find finds both.
    void conflictCopiesAreListedAndFound()
    {
        Catalogue c;
        for (const char* name : {"Notes.Link.File", "Notes.Link.sync-conflict-20261213-101010-ABCDEFG.File",
                                 "Notes.Link (conflicted copy 2026-12-13 101010).File", "Shopping.Node",
                                 "Shopping.sync-conflict-20261213-101010-ABCDEFG.Node"})
            c.put(name, "x\r\n");
        QCOMPARE(listEntries(c.root(), "*.Link.File"),
                 (QStringList{"Notes.Link (conflicted copy 2026-12-13 101010).File", "Notes.Link.File",
                              "Notes.Link.sync-conflict-20261213-101010-ABCDEFG.File"}));
        QCOMPARE(listEntries(c.root(), "*.Node"),
                 (QStringList{"Shopping.Node", "Shopping.sync-conflict-20261213-101010-ABCDEFG.Node"}));
        int links = 0;
        for (const CatalogueEntry& entry : walkCatalogue(c.root()))
            links += entry.kind == EntryKind::FileLink ? 1 : 0;
        QCOMPARE(links, 3);
    }
};

QTEST_GUILESS_MAIN(TestShared)
#include "tst_shared.moc"
