// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "store/HostFiles.h"

#include "store/Descriptor.h"
#include "store/Failure.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

bool hardLink(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void syncFolder(const QString& folder)
{
    const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

void moveOver(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Failure::fromErrno(errno);
}

void makeFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        throw Failure::fromErrno(errno);
}

void requireFolder(const QString& path)
{
    struct stat info;
    // A lookup that fails for a reason of its own (a folder the user may not search) says so.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        throw Failure::fromErrno(errno);
    if (!S_ISDIR(info.st_mode))
        throw Failure::fromErrno(ENOTDIR);
}

void removeEmptyFolder(const QString& path)
{
    if (::rmdir(QFile::encodeName(path).constData()) == 0)
        return;
    const int error = errno;
    if (error == ENOTEMPTY || error == EEXIST)
        throw FolderNotEmpty(Failure::fromErrno(error).description());
    throw Failure::fromErrno(error);
}

} // namespace zorbelt
