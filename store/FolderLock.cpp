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

FolderLock::FolderLock(const QString&) {}
FolderLock::~FolderLock() = default;

#else

FolderLock::FolderLock(const QString& folder)
{
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    // Saves are short; a holder that never lets go (a hung network folder) must not freeze the
    // window, so after a while the save goes on without the lock.
    for (int tries = 0; tries < 1000; ++tries) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return; // a file system without locks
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
