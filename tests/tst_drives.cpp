// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on the drives people carry and share, made by tests/drives.sh: an exFAT stick, a
// network folder mounted on two machines (two sshfs mounts), and two folders a real sync engine
// keeps in sync. Each drive comes as a program folder (two, "A:B", for the shared ones) in an
// environment variable; a drive the host could not make skips its tests with the reason.
#include "store/EntryHistory.h"
#include "store/FileWrite.h"
#include "store/Listing.h"
#include "store/Paths.h"
#include "tests/support/BrowserOn.h"
#include "tests/support/Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// The program folders of a drive, or a skip with the reason the fixture gave.
#define DRIVE(variable, folders)                                                                  \
    const QStringList folders = qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts);    \
    if (folders.isEmpty())                                                                        \
        QSKIP(qPrintable(QStringLiteral("%1 was not made: %2")                                     \
                             .arg(variable, qEnvironmentVariable(variable "_SKIP",                \
                                                                 "run through tests/drives.sh"))))

QString rootOf(const QString& program)
{
    return joinPath(program, QStringLiteral("Database"));
}

// A fresh folder of the drive's catalogue for one test, as a branch the browsers then show.
QString freshBranch(const QString& program, const char* name)
{
    const QString branch = joinPath(rootOf(program), QString::fromLatin1(name));
    QDir(branch).removeRecursively();
    QDir().mkpath(branch);
    return branch;
}

void openValue(Browser& browser, const QString& name)
{
    browser.selectKind(EntryKind::ValueNode);
    browser.selectEntry(name);
    browser.openEntry();
}

// A window of one machine with a value entry open in a branch of its catalogue.
std::unique_ptr<BrowserOn> openOn(const QString& program, const QString& branch, const QString& name)
{
    auto window = std::make_unique<BrowserOn>(program);
    if (window->browser.startUp()) {
        window->browser.setBranchPath(branch);
        openValue(window->browser, name);
    }
    return window;
}

QStringList hiddenFiles(const QString& folder)
{
    return QDir(folder).entryList(QStringList{".*"}, QDir::Files | QDir::Hidden);
}

// Every value line of the entries of folder.
QStringList allValueLines(const QString& folder)
{
    QStringList lines;
    for (const QString& name : listEntries(folder, "*.Node"))
        lines += QString::fromUtf8(Catalogue::read(joinPath(folder, name))).split("\r\n", Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

} // namespace

class TestDrives : public QObject
{
    Q_OBJECT

private slots:
    // A stick refuses some characters with a misleading word of its own ("No such file or
    // directory" for "a:b"): the window refuses them first, naming the character, on every drive.
    void theStickRefusesNamesItCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("colon") << "a:b" << "holds \":\"";
        QTest::newRow("star") << "a*b" << "holds \"*\"";
        QTest::newRow("too long") << QString(300, u'n') << "at most 255";
    }
    void theStickRefusesNamesItCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        DRIVE("ZORBELT_STICK", programs);
        const QString branch = freshBranch(programs[0], "names");
        BrowserOn w(programs[0]);
        QVERIFY(w.browser.startUp());
        w.browser.setBranchPath(branch);
        w.browser.setNameText(name);
        w.browser.addItem();
        QCOMPARE(w.view.failures.size(), 1);
        QVERIFY2(w.view.failures.first().description.contains(said), qPrintable(w.view.failures.first().description));
        QVERIFY(QDir(branch).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // The stick ignores letter case: a typed "v.Node" is the file "V.Node", which this window
    // never opened. Update asks instead of replacing its values; a save of what was opened
    // works, written whole and leaving nothing behind.
    void theStickIgnoresLetterCase()
    {
        DRIVE("ZORBELT_STICK", programs);
        const QString branch = freshBranch(programs[0], "case");
        const QString upper = Catalogue::write(joinPath(branch, "V.Node"), "theirs\r\n");
        BrowserOn w(programs[0]);
        QVERIFY(w.browser.startUp());
        w.browser.setBranchPath(branch);
        w.view.staleAnswer = StaleAnswer::Cancel;
        w.browser.setNameText("v.Node");
        w.browser.setValueText("mine\r\n");
        w.browser.saveEntry();
        QCOMPARE(w.view.staleQuestions.size(), 1);
        QCOMPARE(Catalogue::read(upper), QByteArray("theirs\r\n"));

        openValue(w.browser, "V.Node");
        w.browser.setValueText("theirs\r\nmine\r\n");
        w.browser.saveEntry();
        QCOMPARE(w.view.staleQuestions.size(), 1);
        QVERIFY(w.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(upper), QByteArray("theirs\r\nmine\r\n"));
        QCOMPARE(hiddenFiles(branch), QStringList{});
    }

    // Two machines on one network folder: the second to save is asked, whatever caches its
    // mount keeps.
    void twoMachinesDoNotLoseAnUpdate()
    {
        DRIVE("ZORBELT_NETWORK", programs);
        const QString branchA = freshBranch(programs[0], "update");
        const QString branchB = joinPath(rootOf(programs[1]), "update");
        Catalogue::write(joinPath(branchA, "Shopping.Node"), "milk\r\n");
        const auto a = openOn(programs[0], branchA, "Shopping.Node");
        const auto b = openOn(programs[1], branchB, "Shopping.Node");
        QVERIFY(a->view.failures.isEmpty() && b->view.failures.isEmpty());
        QCOMPARE(b->browser.state().xValueText, QStringLiteral("milk\r\n"));

        b->browser.setValueText("milk\r\nB's line\r\n");
        b->browser.saveEntry();
        QVERIFY(b->view.failures.isEmpty() && b->view.staleQuestions.isEmpty());
        a->view.staleAnswer = StaleAnswer::Cancel;
        a->browser.setValueText("milk\r\nA's line\r\n");
        a->browser.saveEntry();
        QCOMPARE(a->view.staleQuestions.size(), 1);
        QCOMPARE(Catalogue::read(joinPath(branchA, "Shopping.Node")), QByteArray("milk\r\nB's line\r\n"));
    }

    // A save on one machine never deletes a temporary another machine's save may still be
    // writing: locks do not reach across machines, so only a maker that is provably gone lets
    // its temporary be cleared.
    void aSaveInFlightOnAnotherMachineIsLeftAlone()
    {
        DRIVE("ZORBELT_NETWORK", programs);
        const QString branchA = freshBranch(programs[0], "inflight");
        const QString branchB = joinPath(rootOf(programs[1]), "inflight");
        Catalogue::write(joinPath(branchA, "e.Node"), "old\r\n");
        const QString host = saveTemporaryMaker(saveTemporaryNameFor("e.Node")).host;
        const pid_t gone = [] {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(0);
            ::waitpid(child, nullptr, 0);
            return child;
        }();
        const QString otherMachine = ".e.Node.zorbelt-save-elsewhere-4242-abc123";
        const QString live = QStringLiteral(".e.Node.zorbelt-save-%1-%2-def456").arg(host).arg(::getpid());
        const QString dead = QStringLiteral(".e.Node.zorbelt-save-%1-%2-ghi789").arg(host).arg(gone);
        for (const QString& name : {otherMachine, live, dead})
            Catalogue::write(joinPath(branchA, name), "half written");

        BrowserOn b(programs[1]);
        QVERIFY(b.browser.startUp());
        b.browser.setBranchPath(branchB);
        openValue(b.browser, "e.Node");
        b.browser.setValueText("new\r\n");
        b.browser.saveEntry();
        QVERIFY2(b.view.failures.isEmpty(), qPrintable(b.view.failures.value(0).description));
        QCOMPARE(Catalogue::read(joinPath(branchA, "e.Node")), QByteArray("new\r\n"));
        QCOMPARE(hiddenFiles(branchA), (QStringList{otherMachine, live}));
    }

    // A real sync engine: one entry edited on both sides before they sync. The engine keeps one
    // version under the name and the other as a conflict copy, on both sides; both windows list
    // every copy, and no value is lost.
    void bothSidesOfASyncConflictAreKept()
    {
        DRIVE("ZORBELT_SYNC", programs);
        const QString rootA = freshBranch(programs[0], "conflict");
        const QString rootB = joinPath(rootOf(programs[1]), "conflict");
        Catalogue::write(joinPath(rootA, "Shopping.Node"), "milk\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(Catalogue::read(joinPath(rootB, "Shopping.Node")), QByteArray("milk\r\n"), 30000);
        const auto a = openOn(programs[0], rootA, "Shopping.Node");
        const auto b = openOn(programs[1], rootB, "Shopping.Node");
        QVERIFY(a->view.failures.isEmpty() && b->view.failures.isEmpty());
        a->browser.setValueText("milk\r\nA's line\r\n");
        b->browser.setValueText("milk\r\nB's line\r\n");
        a->browser.saveEntry();
        b->browser.saveEntry();
        QVERIFY(a->view.staleQuestions.isEmpty() && b->view.staleQuestions.isEmpty());

        const QStringList everything = {"A's line", "B's line", "milk", "milk"};
        QTRY_COMPARE_WITH_TIMEOUT(allValueLines(rootA), everything, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(allValueLines(rootB), everything, 30000);
        for (BrowserOn* w : {a.get(), b.get()}) {
            w->browser.followDisk();
            QCOMPARE(w->browser.state().fileNames.size(), 2);
            QVERIFY(w->browser.state().fileNames.contains("Shopping.Node"));
            const QStringList copy = w->browser.state().fileNames.filter(".sync-conflict-");
            QCOMPARE(copy.size(), 1);
        }
        QCOMPARE(a->browser.state().fileNames, b->browser.state().fileNames);
    }

    // The conflict of both sides' edits is merged in one step on one machine: the result holds
    // both edits, on both machines once they sync, the copy gone from both, and the versions
    // each side's save kept travel with the catalogue.
    void aSyncConflictIsMergedInOneStep()
    {
        DRIVE("ZORBELT_SYNC", programs);
        const QString rootA = freshBranch(programs[0], "merge");
        const QString rootB = joinPath(rootOf(programs[1]), "merge");
        const QString fileA = joinPath(rootA, "Shopping.Node");
        const QString fileB = joinPath(rootB, "Shopping.Node");
        Catalogue::write(fileA, "milk\r\nbread\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(Catalogue::read(fileB), QByteArray("milk\r\nbread\r\n"), 30000);
        const auto a = openOn(programs[0], rootA, "Shopping.Node");
        const auto b = openOn(programs[1], rootB, "Shopping.Node");
        a->browser.setValueText("milk\r\nbread\r\nA's line\r\n");
        b->browser.setValueText("milk\r\nB's line\r\nbread\r\n");
        a->browser.saveEntry();
        b->browser.saveEntry();
        const auto copyIn = [](const QString& folder) {
            const QStringList copies = listEntries(folder, "*.Node").filter(".sync-conflict-");
            return copies.size() == 1 ? copies.first() : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!copyIn(rootA).isEmpty(), 30000);
        const EntryHistory historyA(rootOf(programs[0]));
        // Both saves' versions reach machine A.
        QTRY_COMPARE_WITH_TIMEOUT(historyA.versions(fileA).size(), 2, 30000);

        a->browser.followDisk();
        openValue(a->browser, copyIn(rootA));
        const std::optional<ConflictMerge> merge = a->browser.prepareMerge();
        QVERIFY(merge);
        QVERIFY(a->browser.saveMerged(*merge, mergedTexts(merge->merged)));
        QVERIFY(a->view.failures.isEmpty());
        const QStringList both = {"A's line", "B's line", "bread", "milk"};
        for (const QString& file : {fileA, fileB}) {
            QTRY_VERIFY_WITH_TIMEOUT(copyIn(folderOf(file)).isEmpty(), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(allValueLines(folderOf(file)), both, 30000);
        }
        QCOMPARE(Catalogue::read(fileB), Catalogue::read(fileA));
    }

    // A catalogue carried on a stick keeps its history: the versions kept elsewhere read back
    // from it, and a save on the stick (no second names on exFAT) keeps its version too.
    void theHistoryTravelsOnAStick()
    {
        DRIVE("ZORBELT_STICK", programs);
        Catalogue home;
        const QString entry = home.put("History/e.Node", "caf\xe9\r\n");
        EntryHistory(home.root()).keep(entry, "one\r\n", false);
        const QString stick = rootOf(programs[0]);
        QDir(joinPath(stick, "History")).removeRecursively();
        QDir(joinPath(stick, kHistoryFolderName)).removeRecursively();
        QProcess copy;
        copy.start("cp", {"-r", joinPath(home.root(), "History"),
                          joinPath(home.root(), kHistoryFolderName), stick});
        QVERIFY(copy.waitForFinished(30000) && copy.exitCode() == 0);

        const auto window = openOn(programs[0], joinPath(stick, "History"), "e.Node");
        QVERIFY(window->view.failures.isEmpty());
        QList<EntryVersion> versions = window->browser.versionsOfOpenedEntry();
        QCOMPARE(versions.size(), 1);
        QCOMPARE(EntryHistory::read(versions.first()), QByteArray("one\r\n"));
        window->browser.setValueText("tea");
        window->browser.saveEntry();
        QVERIFY(window->view.failures.isEmpty());
        versions = window->browser.versionsOfOpenedEntry();
        QCOMPARE(versions.size(), 2);
        QCOMPARE(EntryHistory::read(versions.first()), QByteArray("caf\xe9\r\n"));
        QCOMPARE(Catalogue::read(joinPath(joinPath(stick, "History"), "e.Node")), QByteArray("tea\r\n"));
    }

    // What one side saves reaches the other, replaced by the engine's rename: an unedited box
    // there follows it, and a typed one is not saved over it without a question.
    void anEditReachesTheOtherSide()
    {
        DRIVE("ZORBELT_SYNC", programs);
        const QString branchA = freshBranch(programs[0], "follow");
        const QString fileB = joinPath(joinPath(rootOf(programs[1]), "follow"), "e.Node");
        Catalogue::write(joinPath(branchA, "e.Node"), "one\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(Catalogue::read(fileB), QByteArray("one\r\n"), 30000);
        const auto a = openOn(programs[0], branchA, "e.Node");
        const auto b = openOn(programs[1], parentPath(fileB), "e.Node");
        QVERIFY(a->view.failures.isEmpty() && b->view.failures.isEmpty());

        a->browser.setValueText("one\r\ntwo\r\n");
        a->browser.saveEntry();
        QTRY_COMPARE_WITH_TIMEOUT(Catalogue::read(fileB), QByteArray("one\r\ntwo\r\n"), 30000);
        b->browser.followDisk();
        QCOMPARE(b->browser.state().xValueText, QStringLiteral("one\r\ntwo\r\n"));

        b->browser.setValueText("one\r\ntwo\r\nB\r\n");
        a->browser.setValueText("one\r\ntwo\r\nA\r\n");
        a->browser.saveEntry();
        QTRY_COMPARE_WITH_TIMEOUT(Catalogue::read(fileB), QByteArray("one\r\ntwo\r\nA\r\n"), 30000);
        b->view.staleAnswer = StaleAnswer::Cancel;
        b->browser.saveEntry();
        QCOMPARE(b->view.staleQuestions.size(), 1);
        QCOMPARE(Catalogue::read(fileB), QByteArray("one\r\ntwo\r\nA\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
