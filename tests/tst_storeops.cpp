// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Branches.h"
#include "store/EntryFile.h"
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/FileWrite.h"
#include "store/Listing.h"
#include "tests/support/HostText.h"
#include "tests/support/HostUser.h"
#include "tests/support/Catalogue.h"
#include "tests/support/WriteSizes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <thread>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace zorbelt;
using zorbelt::test::Catalogue;
using zorbelt::test::HostError;
using zorbelt::test::hostText;
using zorbelt::test::underWine;

namespace {

// Wine's collation ignores the flag that sorts digits by their value; Windows and Explorer heed
// it.
const char* const kWineNumbers = "Wine's collation sorts digits one by one (Windows' by value)";

} // namespace
using zorbelt::test::runAsRoot;

namespace {

// Runs op and gives back the failure's description, or "<no failure>".
template <typename Op>
QString failureOf(Op op)
{
    try {
        op();
    } catch (const Failure& failure) {
        return failure.description();
    }
    return QStringLiteral("<no failure>");
}

/// Runs op as a user without rights to the test's folders and gives back its failure's
/// description: as root in a child that drops to "nobody", otherwise in this process. Root
/// ignores permission bits, so only another user sees them.
template <typename Op>
QString failureAsUnprivileged(Op op)
{
    if (!runAsRoot())
        return failureOf(op);
#ifdef Q_OS_WIN
    return failureOf(op);
#else
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const QByteArray text =
            (::setgid(65534) == 0 && ::setuid(65534) == 0) ? failureOf(op).toUtf8() : "<no setuid>";
        if (::write(channel[1], text.constData(), size_t(text.size())) < 0)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray text;
    char buffer[256];
    ssize_t got;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, got);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return QString::fromUtf8(text);
#endif
}

#ifndef Q_OS_WIN
/// Holds the file-size limit at zero for its life; the signal that would end the process is
/// ignored, as the program does, so the write fails with EFBIG instead.
class NoFileGrowth
{
public:
    NoFileGrowth()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrowth()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif

} // namespace

class TestStoreOps : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead()
    {
        Catalogue c;
        const QString path = joinPath(c.root(), "a.Node");
        QCOMPARE(writeEntryText(path, QString::fromUtf16(u"x\r\n\u20AC,y"), TextEncoding::Windows1252).encoding,
                 TextEncoding::Windows1252);
        QCOMPARE(Catalogue::read(path), QByteArray("x\r\n\x80,y\r\n"));
        QCOMPARE(readItems(path), (QStringList{"x", QString::fromUtf16(u"\u20AC"), "y"}));
        writeEntryText(path, "short", TextEncoding::Windows1252);
        QCOMPARE(Catalogue::read(path), QByteArray("short\r\n"));
    }

    void createEntryHoldsNew()
    {
        Catalogue c;
        const QString path = joinPath(c.root(), "Fruit.Node");
        createEntry(path);
        QCOMPARE(Catalogue::read(path), QByteArray("[New]\r\n"));
        QCOMPARE(readItems(path), QStringList{"[New]"});
    }

    void createEntryRefusesAnExistingName()
    {
        Catalogue c;
        const QString path = c.put("Fruit.Node", "apple\r\npear\r\n");
        QCOMPARE(failureOf([&] { createEntry(path); }), hostText(HostError::FileExists));
        QCOMPARE(Catalogue::read(path), QByteArray("apple\r\npear\r\n"));
    }

    void failuresCarryTheHostText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("description");
        QTest::newRow("read missing file") << "read" << "none.Node" << hostText(HostError::FileNotFound);
        QTest::newRow("read a folder") << "read" << "Sub" << "Is a directory";
        QTest::newRow("write into missing folder") << "write" << "Nope/a.Node" << hostText(HostError::PathNotFound);
        QTest::newRow("create in missing folder") << "create" << "Nope/a.Node" << hostText(HostError::PathNotFound);
        QTest::newRow("delete missing file") << "delete" << "none.Node" << hostText(HostError::FileNotFound);
        QTest::newRow("delete a folder") << "delete" << "Sub" << hostText(HostError::IsAFolder);
        QTest::newRow("branch exists") << "mkdir" << "Sub" << hostText(HostError::FolderExists);
        QTest::newRow("branch parent missing") << "mkdir" << "Nope/Deeper" << hostText(HostError::PathNotFound);
        QTest::newRow("remove missing branch") << "rmdir" << "Nope" << hostText(HostError::FileNotFound);
        QTest::newRow("remove non-empty branch") << "rmdir" << "Full" << hostText(HostError::FolderNotEmpty);
        QTest::newRow("remove a file as branch") << "rmdir" << "Full/keep.Node" << hostText(HostError::NotAFolder);
    }
    void failuresCarryTheHostText()
    {
        QFETCH(QString, operation);
        QFETCH(QString, relative);
        QFETCH(QString, description);
        Catalogue c;
        c.mkdir("Sub");
        const QString kept = c.put("Full/keep.Node", "keep\r\n");
        const QString path = joinPath(c.root(), relative);
        const QMap<QString, std::function<void()>> ops = {
            {"read", [&] { readItems(path); }},
            {"write", [&] { writeEntryText(path, "x", kHostEncoding); }},
            {"create", [&] { createEntry(path); }},
            {"delete", [&] { deleteEntry(path); }},
            {"mkdir", [&] { createBranch(path); }},
            {"rmdir", [&] { removeBranch(path); }},
        };
        QCOMPARE(failureOf(ops.value(operation)), description);
        QCOMPARE(Catalogue::read(kept), QByteArray("keep\r\n"));
        QVERIFY(QFileInfo(joinPath(c.root(), "Sub")).isDir());
    }

    // Half a character is nothing any encoding holds: the save is refused, not replaced.
    void failedWriteLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
        QTest::newRow("lone low surrogate after text") << QString("ok") + QChar(0xDC00);
    }
    void failedWriteLeavesTheOldFileWhole()
    {
        QFETCH(QString, text);
        Catalogue c;
        const QString path = c.put("a.Node", "old\r\n");
        QVERIFY(failureOf([&] { writeEntryText(path, text, TextEncoding::Windows1252); })
                    .contains("half of a character"));
        QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
        QCOMPARE(QDir(c.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.Node"});
    }

    // On Windows a program that holds the entry open (a virus scanner, an indexer) keeps a save
    // from replacing it: one that lets go soon is waited for; one that keeps it fails the save
    // in the host's words, the old entry whole and nothing left beside it.
    void aSaveWaitsOutAProgramHoldingTheEntry_data()
    {
        QTest::addColumn<int>("heldMs"); // -1: for the whole save
        QTest::newRow("let go after 150 ms") << 150;
        QTest::newRow("held throughout") << -1;
    }
    void aSaveWaitsOutAProgramHoldingTheEntry()
    {
#ifndef Q_OS_WIN
        QSKIP("POSIX hosts replace a file whoever holds it open");
#else
        QFETCH(int, heldMs);
        Catalogue c;
        const QString path = c.put("a.Node", "old\r\n");
        // Opened as a scanner does: reading, sharing no delete, so no move may replace it.
        const HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(
                                            QDir::toNativeSeparators(path).utf16()),
                                        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        std::thread letGo;
        if (heldMs >= 0) {
            letGo = std::thread([held, heldMs] {
                Sleep(DWORD(heldMs));
                CloseHandle(held);
            });
        }
        const QString failure =
            failureOf([&] { writeEntryText(path, QStringLiteral("new"), TextEncoding::Utf8); });
        if (heldMs >= 0) {
            letGo.join();
            QCOMPARE(failure, QStringLiteral("<no failure>"));
            QCOMPARE(Catalogue::read(path), QByteArray("new\r\n"));
        } else {
            CloseHandle(held);
            QVERIFY(failure != QStringLiteral("<no failure>"));
            QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
        }
        QCOMPARE(QDir(c.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.Node"});
#endif
    }

    // A write that does not reach the file is reported by the write that hit it, whatever the
    // size; a file-size limit makes any user's write fail, as a full disk does.
    void writeBeyondTheFileSizeLimitFails_data() { test::addWriteSizeRows("write", "create"); }
    void writeBeyondTheFileSizeLimitFails()
    {
#ifdef Q_OS_WIN
        QSKIP("no file-size limit on Windows");
#else
        QFETCH(QString, operation);
        QFETCH(qsizetype, size);
        Catalogue c;
        const QString path = c.put("e.Node", "1\r\n");
        QString description;
        {
            NoFileGrowth limit;
            description = operation == "write"
                              ? failureOf([&] { writeEntryText(path, QString(size, u'v'), kHostEncoding); })
                              : failureOf([&] { createEntry(joinPath(c.root(), "New.Node")); });
        }
        QCOMPARE(description, QStringLiteral("File too large"));
        QCOMPARE(Catalogue::read(path), QByteArray("1\r\n"));
        QCOMPARE(QDir(c.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"e.Node"});
#endif
    }

    // A save killed between writing its temporary and renaming it leaves a hidden file behind.
    // The next save in the folder clears it only when its maker is provably gone: a process of
    // this host that no longer runs and holds no lock, or any maker after an hour. A temporary
    // another host may still be writing (a network folder, where locks do not reach) stays.
    void leftoversOfKilledSavesAreCleared_data()
    {
        QTest::addColumn<QString>("maker"); // "dead", "live", "other host", "older form"
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("this host, process gone") << "dead" << 0 << false << true;
        QTest::newRow("this host, process gone, still locked") << "dead" << 0 << true << false;
        QTest::newRow("this host, process running") << "live" << 0 << false << false;
        QTest::newRow("another host, fresh") << "other host" << 0 << false << false;
        QTest::newRow("another host, two hours old") << "other host" << 7200 << false << true;
        QTest::newRow("older form, fresh") << "older form" << 0 << false << false;
        QTest::newRow("older form, two hours old") << "older form" << 7200 << false << true;
        QTest::newRow("not ours at all, old") << "foreign" << 7200 << false << false;
    }
    void leftoversOfKilledSavesAreCleared()
    {
#ifdef Q_OS_WIN
        QSKIP("a save's leftover is held with flock on POSIX hosts");
#else
        QFETCH(QString, maker);
        QFETCH(int, ageSeconds);
        QFETCH(bool, locked);
        QFETCH(bool, cleared);
        Catalogue c;
        const QString path = c.put("e.Node", "old\r\n");
        // A temporary as this process would name it, then with its maker's host and pid put in.
        const QString mine = saveTemporaryNameFor("e.Node");
        const QString tag = mine.right(6);
        const QString host = saveTemporaryMaker(mine).host;
        QString name;
        if (maker == "dead") {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(0);
            QCOMPARE(::waitpid(child, nullptr, 0), child);
            name = QStringLiteral(".e.Node.zorbelt-save-%1-%2-%3").arg(host).arg(child).arg(tag);
        } else if (maker == "live") {
            name = mine;
        } else if (maker == "other host") {
            name = QStringLiteral(".e.Node.zorbelt-save-elsewhere-%1-%2").arg(::getpid()).arg(tag);
        } else if (maker == "older form") {
            name = ".e.Node.zorbelt-save-" + tag;
        } else {
            name = ".e.Node.bak";
        }
        const QString leftover = c.put(name, "half");
        if (ageSeconds) {
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
        }
        QFile holder(leftover);
        if (locked) {
            QVERIFY(holder.open(QIODevice::ReadOnly));
            QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
        }
        writeEntryText(path, "new", kHostEncoding);
        QCOMPARE(Catalogue::read(path), QByteArray("new\r\n"));
        QCOMPARE(!QFileInfo::exists(leftover), cleared);
#endif
    }

    // What a killed save left is hidden from every list: it must not keep a branch that looks
    // empty from being removed.
    void removeBranchClearsLeftovers()
    {
        Catalogue c;
        const QString branch = c.mkdir("Sub");
        c.put("Sub/.x.Node.zorbelt-save-q1w2e3", "half");
        QFile file(joinPath(branch, ".x.Node.zorbelt-save-q1w2e3"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                                 QFileDevice::FileModificationTime));
        file.close();
        removeBranch(branch);
        QVERIFY(!QFileInfo::exists(branch));
    }

    // A save replaces the file but keeps who may read it: an entry kept private stays private.
    void saveKeepsTheEntrysMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("owner only") << 0600;
        QTest::newRow("group may read") << 0640;
        QTest::newRow("everyone may read") << 0644;
    }
    void saveKeepsTheEntrysMode()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX permission bits");
#else
        QFETCH(int, mode);
        Catalogue c;
        const QString path = c.put("e.Node", "old\r\n");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        writeEntryText(path, "new", kHostEncoding);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
#endif
    }

    void isSaveTemporaryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("ours") << ".e.Node.zorbelt-save-abc123" << true;
        QTest::newRow("ours with host and pid") << ".e.Node.zorbelt-save-my-host-42-abc123" << true;
        QTest::newRow("a name that only holds the mark") << ".e.Node.zorbelt-save-x-abc123" << true;
        QTest::newRow("not hidden") << "e.Node.zorbelt-save-abc123" << false;
        QTest::newRow("short tag") << ".e.Node.zorbelt-save-abc12" << false;
        QTest::newRow("an entry") << ".e.Node" << false;
    }
    void isSaveTemporaryName()
    {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        QCOMPARE(zorbelt::isSaveTemporaryName(name), ours);
    }

    // Opening reads an entry whole; what has no end or no room in the value box is refused
    // before anything is read, and a pipe nobody writes to does not hang the open.
    void readRefusesWhatCannotBeHeld_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("fifo") << "fifo" << "device or a pipe";
        QTest::newRow("device") << "device" << "device or a pipe";
        QTest::newRow("too large") << "large" << "at most 32 MiB";
    }
    void readRefusesWhatCannotBeHeld()
    {
#ifdef Q_OS_WIN
        QSKIP("FIFOs and device files are POSIX ones");
#else
        QFETCH(QString, kind);
        QFETCH(QString, description);
        Catalogue c;
        QString path = joinPath(c.root(), "e.Node");
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            path = "/dev/zero";
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(kMaxEntryBytes + 1)); // sparse: no disk is used
        }
        QVERIFY2(failureOf([&] { readItems(path); }).contains(description),
                 qPrintable(failureOf([&] { readItems(path); })));
#endif
    }

    void removeBranchSaysWhyItCannotLook()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder's POSIX search bit: Windows has access lists instead");
#endif
        Catalogue c;
        const QString locked = c.mkdir("Locked");
        const QString inner = c.mkdir("Locked/Inner");
        QFile::setPermissions(locked, QFileDevice::Permissions());
        const QString description = failureAsUnprivileged([&] { removeBranch(inner); });
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(description, QStringLiteral("Permission denied"));
        QVERIFY(QFileInfo(inner).isDir());
    }

    void writeOntoAFolderFails()
    {
        Catalogue c;
        const QString folder = c.mkdir("Dir.Node");
        c.put("Dir.Node/inside.Node", "in\r\n");
        QVERIFY(failureOf([&] { writeEntryText(folder, "x", kHostEncoding); }) != "<no failure>");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(Catalogue::read(folder + "/inside.Node"), QByteArray("in\r\n"));
    }

    void branchesOneLevelAtATime()
    {
        Catalogue c;
        const QString red = joinPath(c.root(), "Red");
        createBranch(red);
        QVERIFY(QFileInfo(red).isDir());
        removeBranch(red);
        QVERIFY(!QFileInfo::exists(red));
    }

    void entriesListedByPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("names");
        // POSIX patterns heed letter case; Windows' wildcards, as Explorer's, do not.
#ifdef Q_OS_WIN
        QTest::newRow("value nodes, sorted, letter case ignored")
            << "*.Node" << QStringList{"a.Node", "b.c.Node", "x.node", "z.Node"};
#else
        QTest::newRow("value nodes, sorted, case-sensitive")
            << "*.Node" << QStringList{"a.Node", "b.c.Node", "z.Node"};
#endif
        QTest::newRow("file links") << "*.Link.File" << QStringList{"n.Link.File"};
        QTest::newRow("branch pattern lists nothing") << "." << QStringList{};
        QTest::newRow("exact name") << "Kelvorn.exe" << QStringList{"Kelvorn.exe"};
        // Names of 9 to 16 bytes that share their first 8: the sort's second key decides.
        QStringList shared;
        for (int i = 0; i < 10; ++i)
            shared.append(QStringLiteral("commonab%1.txt").arg(i));
        QTest::newRow("sharing their first eight bytes") << "commonab*" << shared;
    }
    void entriesListedByPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, names);
        if (underWine() && names.size() == 10)
            QSKIP(kWineNumbers);
        Catalogue c;
        for (const char* name : {"z.Node", "a.Node", "b.c.Node", "x.node", ".hidden.Node",
                                 "n.Link.File", "Kelvorn.exe", "Node"})
            c.put(name, "x\r\n");
        for (int i = 9; i >= 0; --i) // made last first, so the folder's own order is not sorted
            c.put(QStringLiteral("commonab%1.txt").arg(i), "x\r\n");
        c.mkdir("folder.Node");
        QCOMPARE(listEntries(c.root(), pattern), names);
    }

    // Entries and branches list as the desktop's file manager shows them: letter case ignored,
    // numbers by their value, accented letters beside their plain ones; names that differ only
    // in case in one fixed order.
    void listsSortAsTheFileManagerDoes_data()
    {
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("letter case ignored") << QStringList{"apple", "Banana", "cherry", "Zebra"};
        QTest::newRow("numbers by value") << QStringList{"Day 2", "Day 10", "Day 100", "report9", "Report11"};
        QTest::newRow("accents beside their letter")
            << QStringList{"eclair", QString::fromUtf16(u"\u00E9t\u00E9"), "etui", "fig"};
        QTest::newRow("only the case differs") << QStringList{"Notes", "notes", "NOTES2"};
    }
    void listsSortAsTheFileManagerDoes()
    {
        QFETCH(QStringList, sorted);
        if (underWine() && sorted.contains("Day 2"))
            QSKIP(kWineNumbers);
#ifdef Q_OS_WIN
        if (sorted.contains("notes"))
            QSKIP("Windows' file systems hold one of the names that differ only in letter case");
#endif
        Catalogue c;
        for (qsizetype i = sorted.size() - 1; i >= 0; --i) {
            c.put(sorted[i] + ".Node", "x\r\n");
            c.mkdir(sorted[i]);
        }
        QStringList entries;
        for (const QString& name : sorted)
            entries.append(name + ".Node");
        QCOMPARE(listEntries(c.root(), "*.Node"), entries);
        QCOMPARE(listBranches(c.root()), sorted);
        const FolderListing both = listFolder(c.root(), "*.Node");
        QCOMPARE(both.entries, entries);
        QCOMPARE(both.branches, sorted);
    }

    void branchesListedAreFolders()
    {
        Catalogue c;
        for (const char* name : {"beta", "Alpha", ".hidden", "gamma/deeper"})
            c.mkdir(name);
        c.put("file.Node", "x\r\n");
#ifdef Q_OS_WIN
        // A link Qt makes on Windows is a shortcut, a file of its own.
        QCOMPARE(listBranches(c.root()), (QStringList{"Alpha", "beta", "gamma"}));
#else
        QVERIFY(QFile::link(joinPath(c.root(), "beta"), joinPath(c.root(), "link")));
        QCOMPARE(listBranches(c.root()), (QStringList{"Alpha", "beta", "gamma", "link"}));
#endif
        QCOMPARE(listBranches(joinPath(c.root(), "gone")), QStringList{});
    }

    // The folders a stick, Windows or a network box keeps for itself are no branches; a folder
    // whose name only holds such a word is one.
    void systemFoldersAreNoBranches()
    {
        Catalogue c;
        for (const char* name : {"$RECYCLE.BIN", "System Volume Information", "lost+found", "@eaDir",
                                 "#recycle", "$Recycle.Bin", "Recipes", "lost+found notes"})
            c.mkdir(name);
        const QStringList branches{"lost+found notes", "Recipes"};
        QCOMPARE(listBranches(c.root()), branches);
        QCOMPARE(listFolder(c.root()).branches, branches);
    }

    // One reading of a folder gives what the two listings give, links and hidden names included,
    // for every entry (the walk) or for one kind's pattern (a branch being shown).
    void oneReadingListsEntriesAndBranches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("linked"); // of them, links to entries
        QTest::newRow("every entry") << "*" << 5 << 1;
        QTest::newRow("one kind") << "*.Node" << 3 << 1;
        QTest::newRow("none of its kind") << "*.Link.Port" << 0 << 0;
    }
    void oneReadingListsEntriesAndBranches()
    {
        QFETCH(QString, pattern);
        QFETCH(int, entries);
        QFETCH(int, linked);
        Catalogue c;
        for (const char* name : {"beta", "Alpha", ".hidden", "gamma/deeper"})
            c.mkdir(name);
        for (const char* name : {"b.Node", "a.Link.File", ".secret.Node", "Ä.Node", "plain"})
            c.put(name, "x\r\n");
        QStringList branches{"Alpha", "beta", "gamma", "to folder"};
#ifdef Q_OS_WIN
        // A link Qt makes on Windows is a shortcut, a file of its own: none is made.
        entries -= linked;
        branches.removeLast();
#else
        Q_UNUSED(linked);
        QVERIFY(QFile::link(joinPath(c.root(), "beta"), joinPath(c.root(), "to folder")));
        QVERIFY(QFile::link(joinPath(c.root(), "b.Node"), joinPath(c.root(), "to file.Node")));
        QVERIFY(QFile::link(joinPath(c.root(), "gone"), joinPath(c.root(), "dangling")));
#endif
        const FolderListing listing = listFolder(c.root(), pattern);
        QCOMPARE(listing.entries, listEntries(c.root(), pattern));
        QCOMPARE(listing.branches, listBranches(c.root()));
        QCOMPARE(listing.entries.size(), entries);
        QCOMPARE(listing.branches, branches);
        QCOMPARE(listFolder(joinPath(c.root(), "gone")).entries, QStringList{});
    }

    // Names are listed as Qt decodes file names, whatever their bytes: ASCII, UTF-8, and bytes
    // that are not UTF-8 at all, in entries and branches alike.
    void namesAreListedAsQtDecodesFileNames()
    {
#ifdef Q_OS_WIN
        QSKIP("names that are not UTF-8 are bytes of POSIX hosts");
#else
        Catalogue c;
        const QByteArray root = QFile::encodeName(c.root()) + '/';
        const QList<QByteArray> names = {"plain", "caf\xc3\xa9", "bad\xff\xfe", "\xe2\x82\xac", "cut\xc3"};
        QStringList entries;
        QStringList branches;
        for (const QByteArray& name : names) {
            const int fd = ::open(root + name + ".Node", O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
            QCOMPARE(::mkdir(root + name, 0755), 0);
            entries.append(QFile::decodeName(name + ".Node"));
            branches.append(QFile::decodeName(name));
        }
        QStringList listed = listEntries(c.root(), "*.Node");
        listed.sort();
        entries.sort();
        QCOMPARE(listed, entries);
        QStringList listedBranches = listBranches(c.root());
        listedBranches.sort();
        branches.sort();
        QCOMPARE(listedBranches, branches);
#endif
    }

    void listEntriesOfAMissingFolderIsEmpty()
    {
        Catalogue c;
        QCOMPARE(listEntries(joinPath(c.root(), "gone"), "*.Node"), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestStoreOps)
#include "tst_storeops.moc"
