// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileWrite.h"

#include "store/Failure.h"
#include "store/HostFiles.h"
#include "store/HostProcess.h"
#include "store/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>

#include <qt_windows.h>
#else
#include "store/Descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zorbelt {

namespace {

const QString kTemporaryMark = QStringLiteral(".zorbelt-save-");
constexpr int kTagLength = 6;

QString randomTag()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag(kTagLength, Qt::Uninitialized);
    for (QChar& c : tag)
        c = QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
    return tag;
}

} // namespace

// ".name.zorbelt-save-HOST-PID-xxxxxx": hidden, so no list shows it, recognisable as ours, and
// naming the process that writes it.
QString saveTemporaryNameFor(const QString& name)
{
    return u'.' + name + kTemporaryMark + thisHost() + u'-' +
           QString::number(QCoreApplication::applicationPid()) + u'-' + randomTag();
}

bool isSaveTemporaryName(const QString& name)
{
    const qsizetype mark = name.lastIndexOf(kTemporaryMark);
    return name.startsWith(u'.') && mark > 0 &&
           name.size() >= mark + kTemporaryMark.size() + kTagLength &&
           (name.size() == mark + kTemporaryMark.size() + kTagLength ||
            name.at(name.size() - kTagLength - 1) == u'-');
}

SaveTemporaryMaker saveTemporaryMaker(const QString& name)
{
    SaveTemporaryMaker maker;
    if (!isSaveTemporaryName(name))
        return maker;
    const qsizetype start = name.lastIndexOf(kTemporaryMark) + kTemporaryMark.size();
    // HOST-PID before the tag; a name of the older form (the tag alone) names no maker.
    const QString middle = name.mid(start, name.size() - kTagLength - 1 - start);
    const qsizetype dash = middle.lastIndexOf(u'-');
    if (dash <= 0)
        return maker;
    bool ok = false;
    const qint64 pid = middle.mid(dash + 1).toLongLong(&ok);
    if (!ok || pid <= 0)
        return maker;
    maker.host = middle.left(dash);
    maker.pid = pid;
    return maker;
}

#ifdef Q_OS_WIN

namespace {

const wchar_t* native(const QString& path)
{
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// Writes all of bytes and flushes them to the disk; throws Failure with the host's words.
void writeWhole(HANDLE file, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, DWORD(std::min<qint64>(left, 1 << 30)), &written, nullptr))
            throw Failure::fromLastError();
        data += written;
        left -= written;
    }
    if (!FlushFileBuffers(file))
        throw Failure::fromLastError();
}

// What was just written, told by the handle that wrote it: read by name after the move, another
// writer landing in between would be taken for this save and later overwritten unasked.
FileStamp stampOfOpen(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info))
        throw Failure::fromLastError();
    FileStamp stamp = stampFromHost(info);
    return stamp;
}

// The one safe fallback: a folder that refuses new files while the entry itself is writable.
FileStamp writeInPlace(const QString& path, const QByteArray& bytes)
{
    const HANDLE file = CreateFileW(native(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw Failure::fromLastError();
    FileStamp stamp;
    try {
        writeWhole(file, bytes);
        stamp = stampOfOpen(file);
    } catch (const Failure&) {
        CloseHandle(file);
        throw;
    }
    if (!CloseHandle(file))
        throw Failure::fromLastError();
    return stamp;
}

} // namespace

// A hidden temporary beside the entry, written whole and flushed, then moved over the entry with
// write-through: a failure at any step leaves the old entry whole. Nobody else may open the
// temporary while it is written, which is how the next save's clearing tells it from a leftover.
FileStamp replaceFileContent(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        throw Failure::fromErrno(EISDIR);
    const QString folder = folderOf(path);
    QString temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (;;) {
        temporary = joinPath(folder, saveTemporaryNameFor(lastComponent(path)));
        file = CreateFileW(native(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const Failure failure = Failure::fromLastError();
        if (error == ERROR_ACCESS_DENIED && QFileInfo(path).isWritable())
            return writeInPlace(path, bytes);
        throw failure;
    }
    FileStamp stamp;
    try {
        writeWhole(file, bytes);
        stamp = stampOfOpen(file);
    } catch (const Failure&) {
        CloseHandle(file);
        DeleteFileW(native(temporary));
        throw;
    }
    // Closed before the move, so a failure here has one meaning: nothing was saved.
    if (!CloseHandle(file)) {
        const Failure failure = Failure::fromLastError();
        DeleteFileW(native(temporary));
        throw failure;
    }
    SetFileAttributesW(native(temporary), FILE_ATTRIBUTE_NORMAL);
    try {
        moveOver(temporary, path);
    } catch (const Failure&) {
        DeleteFileW(native(temporary));
        throw;
    }
    return stamp;
}

FileStamp createFileWithContent(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Failure(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString description = file.errorString();
        file.close();
        file.remove();
        throw Failure(description);
    }
    file.close();
    return stampOf(path);
}

int clearSaveLeftovers(const QString& folder)
{
    // A temporary a save is still writing is open without sharing: it cannot be deleted, and
    // stays. One that can be deleted is left over by a save that was killed.
    int cleared = 0;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isSaveTemporaryName(name))
            continue;
        const QString path = joinPath(folder, name);
        SetFileAttributesW(native(path), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileW(native(path)))
            ++cleared;
        else
            SetFileAttributesW(native(path), FILE_ATTRIBUTE_HIDDEN);
    }
    return cleared;
}

#else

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

#endif

} // namespace zorbelt
