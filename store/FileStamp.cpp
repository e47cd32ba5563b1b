// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileStamp.h"

#include "store/EntryReader.h"
#include "store/Failure.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace zorbelt {

QByteArray contentDigest(const QByteArray& bytes)
{
    // Not a secret: only a fingerprint that differs when the bytes do. SHA-1 runs at memory speed
    // here and is far from any accidental collision.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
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
    if (now.sameIdentity(seen))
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
