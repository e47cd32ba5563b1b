// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half: flock on the folder itself.
#include "store/FolderLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

bool FolderLock::openFolder(const QString& folder)
{
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_fd >= 0;
}

FolderLock::Try FolderLock::tryOnce(const QString&)
{
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return Try::Held;
        if (errno != EINTR)
            return errno == EWOULDBLOCK ? Try::Busy : Try::Unlockable;
    }
}

void FolderLock::tookLock(const QString& folder)
{
    // A Windows machine's lock file, carried here by a sync tool, is nobody's lock.
    clearFolderLock(folder);
}

FolderLock::~FolderLock()
{
    // Closing lets go of the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

void clearFolderLock(const QString& folder)
{
    // The lock is the folder's own here: a lock file is a Windows machine's, left behind.
    const QByteArray path = QFile::encodeName(folder + u'/' + kLockFileName);
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(path.constData());
}

} // namespace zorbelt
