// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileStamp.h"

#include "store/EntryReader.h"
#include "store/Failure.h"

#include <QDateTime>
#include <QHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace zorbelt {

namespace {

// A file modified this shortly before it was seen may change again without its time moving.
constexpr qint64 kCoarsestTickNs = qint64(2) * 1000 * 1000 * 1000;

// Not a secret and never stored: only a fingerprint, within one process, that differs when the
// bytes do. Two seeded 64-bit hashes of Qt's own (AES-based where the processor has it, some
// fifteen times the speed of SHA-1) leave no accidental collision to fear.
QByteArray contentDigest(const QByteArray& bytes)
{
    const size_t first = qHash(QByteArrayView(bytes), size_t(0x5a17));
    const size_t second = qHash(QByteArrayView(bytes), size_t(0x0b5e55ed));
    QByteArray digest;
    digest.append(reinterpret_cast<const char*>(&first), sizeof first);
    digest.append(reinterpret_cast<const char*>(&second), sizeof second);
    return digest;
}

} // namespace

FileStamp withContent(FileStamp stamp, const QByteArray& bytes)
{
    stamp.digest = contentDigest(bytes);
    stamp.seenNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    return stamp;
}

#ifndef Q_OS_WIN
FileStamp stampFromHost(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.folder = S_ISDIR(info.st_mode);
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}
#endif

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.folder = info.isDir();
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#else
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return stamp;
        throw Failure::fromErrno(errno);
    }
    stamp = stampFromHost(info);
#endif
    return stamp;
}

DiskChange compareWithDisk(const QString& path, const FileStamp& seen)
{
    const FileStamp now = stampOf(path);
    if (now.folder)
        return DiskChange::None; // the write itself refuses it, with the host's words
    if (!now.exists)
        return seen.exists ? DiskChange::Removed : DiskChange::None;
    if (!seen.exists)
        return DiskChange::Unopened;
    const bool settled = seen.seenNs - seen.modifiedNs > kCoarsestTickNs;
    if (now.sameIdentity(seen) && settled)
        return DiskChange::None;
    if (seen.digest.isEmpty() || now.size != seen.size)
        return DiskChange::Changed;
    try {
        return contentDigest(readEntryBytes(path)) == seen.digest ? DiskChange::None
                                                                   : DiskChange::Changed;
    } catch (const Failure&) {
        return DiskChange::Changed; // it can no longer be read as it was
    }
}

} // namespace zorbelt
