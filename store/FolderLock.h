// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// @brief An exclusive lock of a folder that this program's saves take while they compare and
/// write, so saves of one entry from two windows run one after the other.
///
/// The lock is advisory and local to the host: another program ignores it, and a network folder
/// may not pass it on. A folder that cannot be locked is saved into unlocked, as before.
class FolderLock
{
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether the lock is held.
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

} // namespace zorbelt
