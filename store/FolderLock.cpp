// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FolderLock.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zorbelt {

#ifdef Q_OS_WIN

FolderLock::FolderLock(const QString&, Wait) {}
FolderLock::~FolderLock() = default;

#else

FolderLock::FolderLock(const QString& folder, Wait wait)
{
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    for (int slept = 0;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return; // a file system without locks
        if (wait == Wait::No) {
            m_busy = true;
            return;
        }
        if (++slept > kBoundMs / 5)
            return;
        ::usleep(5000);
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing lets go of the lock
}

#endif

} // namespace zorbelt
