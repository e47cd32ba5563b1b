// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: a lock file in the folder, locked with LockFileEx.
#include "store/FolderLock.h"

#include <QDir>

#include <qt_windows.h>

namespace zorbelt {

namespace {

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

} // namespace

bool FolderLock::openFolder(const QString&)
{
    // The lock file is opened by each attempt until one succeeds.
    return true;
}

FolderLock::Try FolderLock::tryOnce(const QString& folder)
{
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
}

void FolderLock::tookLock(const QString&) {}

FolderLock::~FolderLock()
{
    // Closing lets go of the lock, and deletes the lock file once no other handle holds it.
    if (m_handle)
        CloseHandle(m_handle);
}

void clearFolderLock(const QString& folder)
{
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
}

} // namespace zorbelt
