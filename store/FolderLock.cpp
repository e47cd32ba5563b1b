// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FolderLock.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QDir>

#include <qt_windows.h>
#endif

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zorbelt {

#ifdef Q_OS_WIN

// A folder cannot be locked itself on Windows: an empty lock file in it is, marked hidden, and
// its dot-name keeps it out of every listing on both hosts. The lock goes with the handle, also
// when the process dies.
FolderLock::FolderLock(const QString& folder, Wait wait)
{
    const QString path = QDir::toNativeSeparators(folder) + QStringLiteral("\\.zorbelt.lock");
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return; // a folder that refuses new files is saved into unlocked
    m_handle = handle;
    for (int slept = 0;;) {
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &whole)) {
            m_held = true;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING)
            return; // a file system without locks
        if (wait == Wait::No) {
            m_busy = true;
            return;
        }
        if (++slept > kBoundMs / 5)
            return;
        Sleep(5);
    }
}

FolderLock::~FolderLock()
{
    if (m_handle)
        CloseHandle(m_handle); // closing lets go of the lock
}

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
