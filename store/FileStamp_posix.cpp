// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "store/FileStamp.h"

#include "store/EntryReader.h"
#include "store/Failure.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include <sys/stat.h>

namespace zorbelt {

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
FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return stamp;
        throw Failure::fromErrno(errno);
    }
    stamp = stampFromHost(info);
    return stamp;
}
} // namespace zorbelt
