// SPDX-License-Identifier: GPL-3.0-or-later
// A file system that reports a failed write only when the file is closed (NFS, FUSE and SMB do,
// for writes they deferred): this program is linked so that every close() of the store goes
// through __wrap_close below, which fails the one it is told to.
#include "store/EntryFile.h"
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "tests/support/Catalogue.h"

#include <QDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorbelt;
using zorbelt::test::Catalogue;

namespace {
// Armed: the next close of a regular file open for writing fails with EIO, as a deferred write
// error would. The descriptor is gone all the same, as on Linux.
std::atomic_bool failNextWritableClose = false;
} // namespace

extern "C" int __real_close(int fd);
extern "C" int __wrap_close(int fd)
{
    struct stat info;
    const int mode = ::fcntl(fd, F_GETFL);
    if (failNextWritableClose && mode >= 0 && (mode & O_ACCMODE) != O_RDONLY &&
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        failNextWritableClose = false;
        __real_close(fd);
        errno = EIO;
        return -1;
    }
    return __real_close(fd);
}

class TestCloseFails : public QObject
{
    Q_OBJECT

private slots:
    // The save says it failed, and then it did: the entry is the one the window opened, nothing
    // is left beside it, and the next Update, with the same view of the entry, writes without
    // taking the failed one's bytes for another writer's.
    void aSaveWhoseCloseFailsLeavesTheEntryAsItWas()
    {
        Catalogue c;
        const QString path = c.put("e.Node", "old\r\n");
        FileStamp seen;
        readEntryBytes(path, &seen);

        failNextWritableClose = true;
        QString failure;
        try {
            saveEntryText(path, "new", kHostEncoding, seen, false);
        } catch (const StaleEntry& stale) {
            QFAIL(qPrintable(stale.description()));
        } catch (const Failure& error) {
            failure = error.description();
        }
        QVERIFY(!failNextWritableClose); // the save did close a file it wrote
        QCOMPARE(failure, QStringLiteral("Input/output error"));
        QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
        QCOMPARE(QDir(c.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"e.Node"});

        try {
            saveEntryText(path, "again", kHostEncoding, seen, false);
        } catch (const Failure& error) {
            QFAIL(qPrintable(error.description()));
        }
        QCOMPARE(Catalogue::read(path), QByteArray("again\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestCloseFails)
#include "tst_closefails.moc"
