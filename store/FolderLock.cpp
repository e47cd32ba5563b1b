// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FolderLock.h"

#include <QFile>

#include <chrono>
#include <thread>

#ifdef Q_OS_WIN
#include <QDir>

#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zorbelt {

namespace {

constexpr int kRetryMs = 5;

#ifdef Q_OS_WIN
// A folder cannot be locked itself on Windows: an empty lock file in it is, marked hidden, and
// its dot-name keeps it out of every listing on both hosts. The lock goes with the handle, also
// when the process dies, and so does the file: it is deleted when its last handle closes, so no
// save leaves it behind for a sync tool to carry to every machine.
QString lockFileOf(const QString& folder)
{
    return QDir::toNativeSeparators(folder) + u'\\' + kLockFileName;
}

HANDLE openLockFile(const QString& folder, DWORD access, DWORD disposition, DWORD flags = 0)
{
    return CreateFileW(reinterpret_cast<const wchar_t*>(lockFileOf(folder).utf16()), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                       FILE_ATTRIBUTE_HIDDEN | flags, nullptr);
}

// A lock file whose last holder closed it is deleted once every other handle goes: until then
// it cannot be opened, and a save waits for it as for a holder.
bool deletePending(const QString& folder)
{
    return GetLastError() == ERROR_ACCESS_DENIED &&
           GetFileAttributesW(reinterpret_cast<const wchar_t*>(lockFileOf(folder).utf16())) !=
               INVALID_FILE_ATTRIBUTES;
}
#endif

} // namespace

FolderLock::Try FolderLock::tryOnce(const QString& folder)
{
#ifdef Q_OS_WIN
    if (!m_handle) {
        const HANDLE handle = openLockFile(folder, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS,
                                           FILE_FLAG_DELETE_ON_CLOSE);
        if (handle == INVALID_HANDLE_VALUE) {
            // One being deleted is waited for as a holder; a folder that refuses new files is
            // saved into unlocked.
            return deletePending(folder) ? Try::Busy : Try::Unlockable;
        }
        m_handle = handle;
    }
    OVERLAPPED whole{};
    if (LockFileEx(m_handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
        return Try::Held;
    const DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Try::Busy : Try::Unlockable;
#else
    Q_UNUSED(folder);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return Try::Held;
        if (errno != EINTR)
            return errno == EWOULDBLOCK ? Try::Busy : Try::Unlockable;
    }
#endif
}

FolderLock::FolderLock(const QString& folder, Wait wait)
{
#ifndef Q_OS_WIN
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
#endif
    for (int slept = 0;; ++slept) {
        const Try tried = tryOnce(folder);
        if (tried == Try::Unlockable)
            return; // a file system without locks
        if (tried == Try::Held) {
            m_held = true;
#ifndef Q_OS_WIN
            // A Windows machine's lock file, carried here by a sync tool, is nobody's lock.
            clearFolderLock(folder);
#endif
            return;
        }
        if (wait == Wait::No) {
            m_busy = true;
            return;
        }
        if (slept >= kBoundMs / kRetryMs)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
}

FolderLock::~FolderLock()
{
    // Closing lets go of the lock.
#ifdef Q_OS_WIN
    if (m_handle)
        CloseHandle(m_handle);
#else
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

void clearFolderLock(const QString& folder)
{
#ifdef Q_OS_WIN
    // Deleted only while this holds the lock: a save in progress elsewhere keeps it.
    const HANDLE handle =
        openLockFile(folder, GENERIC_READ | GENERIC_WRITE | DELETE, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        FILE_DISPOSITION_INFO gone{TRUE};
        SetFileInformationByHandle(handle, FileDispositionInfo, &gone, sizeof gone);
    }
    CloseHandle(handle);
#else
    // The lock is the folder's own here: a lock file is a Windows machine's, left behind.
    const QByteArray path = QFile::encodeName(folder + u'/' + kLockFileName);
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(path.constData());
#endif
}

} // namespace zorbelt
