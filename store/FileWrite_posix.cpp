// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "store/FileWrite.h"

#include "store/Descriptor.h"
#include "store/Failure.h"
#include "store/HostFiles.h"
#include "store/HostProcess.h"
#include "store/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

namespace {

QByteArray hostName(const QString& path)
{
    return QFile::encodeName(path);
}

void writeWhole(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw Failure::fromErrno(errno);
        }
        data += written;
        left -= size_t(written);
    }
    if (::fsync(fd) != 0)
        throw Failure::fromErrno(errno);
}

// An unnamed file in folder, locked so no clearing sees it as left over; -1 with errno set when
// the host cannot make one here. The lock holds from the first instant the file can have a name.
int openUnnamed(const QByteArray& folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::flock(fd, LOCK_EX);
    return fd;
#else
    Q_UNUSED(folder);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file a temporary name beside the entry.
QByteArray nameUnnamed(int fd, const QString& folder, const QString& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (;;) {
        const QByteArray temporary = hostName(joinPath(folder, saveTemporaryNameFor(name)));
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return temporary;
        if (errno == EEXIST)
            continue;
        const int error = errno;
        // Without /proc the descriptor itself can be linked, by a process allowed to.
        if (::linkat(fd, "", AT_FDCWD, temporary.constData(), AT_EMPTY_PATH) == 0)
            return temporary;
        throw Failure::fromErrno(error);
    }
}

// A named temporary where unnamed ones are not supported.
int openNamed(const QString& folder, const QString& name, QByteArray& temporary)
{
    for (;;) {
        temporary = hostName(joinPath(folder, saveTemporaryNameFor(name)));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
}

bool unnamedUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
}

FileStamp writeInPlace(const QByteArray& entry, const QByteArray& bytes)
{
    Descriptor fd(::open(entry.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (fd.get() < 0)
        throw Failure::fromErrno(errno);
    writeWhole(fd.get(), bytes);
    const FileStamp stamp = stampOfDescriptor(fd.get());
    fd.close();
    return stamp;
}

} // namespace

FileStamp replaceFileContent(const QString& path, const QByteArray& bytes)
{
    const QString folder = folderOf(path);
    const QString name = lastComponent(path);
    const QByteArray entry = hostName(path);

    struct stat old;
    const bool exists = ::stat(entry.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw Failure::fromErrno(EISDIR);
    // An entry the user may not write is refused even where the folder would let a rename
    // replace it.
    if (exists && ::access(entry.constData(), W_OK) != 0)
        throw Failure::fromErrno(errno);

    clearSaveLeftovers(folder);

    QByteArray temporary;
    int opened = openUnnamed(hostName(folder));
    if (opened < 0 && unnamedUnsupported(errno))
        opened = openNamed(folder, name, temporary);
    Descriptor fd(opened);
    if (fd.get() < 0) {
        const int error = errno;
        // A folder that refuses new files while the entry is writable: the only case written in
        // place, since nothing else can be written at all. A save that opened and then failed is
        // never retried in place.
        if (error == EACCES && exists)
            return writeInPlace(entry, bytes);
        throw Failure::fromErrno(error);
    }

    try {
        if (exists)
            ::fchmod(fd.get(), old.st_mode & 07777);
        writeWhole(fd.get(), bytes);
        // A rename moves the file, not its content: the stamp taken here is the entry's after it.
        const FileStamp stamp = stampOfDescriptor(fd.get());
        if (temporary.isEmpty())
            temporary = nameUnnamed(fd.get(), folder, name);
        // Closed before the rename: a network file system may report a write it deferred only
        // here, and then the entry must still be the old one, so that a failure has one meaning.
        fd.close();
        if (::rename(temporary.constData(), entry.constData()) != 0)
            throw Failure::fromErrno(errno);
        temporary.clear();
        return stamp;
    } catch (const Failure&) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        throw;
    }
}

FileStamp createFileWithContent(const QString& path, const QByteArray& bytes)
{
    const QByteArray entry = hostName(path);
    Descriptor fd(::open(entry.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        throw Failure::fromErrno(errno);
    try {
        writeWhole(fd.get(), bytes);
        const FileStamp stamp = stampOfDescriptor(fd.get());
        fd.close();
        return stamp;
    } catch (const Failure&) {
        ::unlink(entry.constData()); // the file is ours and half made; leave no torn entry
        throw;
    }
}

namespace {

// Whether the save that wrote this temporary is certainly over. Its maker may be on another host
// of a network folder, where no lock of ours reaches: only the maker's own host can see that the
// process is gone; anywhere else only an age no save comes near proves it.
bool provablyDead(const QString& name, const struct stat& info, qint64 now)
{
    const SaveTemporaryMaker maker = saveTemporaryMaker(name);
    if (maker.host == thisHost() && processGone(maker.pid))
        return true;
    return now - qint64(info.st_mtim.tv_sec) > kLeftoverAgeSeconds;
}

} // namespace

int clearSaveLeftovers(const QString& folder)
{
    DIR* dir = ::opendir(hostName(folder).constData());
    if (!dir)
        return 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int cleared = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (entry->d_name[0] != '.' || !isSaveTemporaryName(name))
            continue;
        const int fd =
            ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A save in progress on this host also holds its lock until its temporary is renamed
        // away.
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && provablyDead(name, info, now) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++cleared;
        ::close(fd);
    }
    ::closedir(dir);
    return cleared;
}

} // namespace zorbelt
