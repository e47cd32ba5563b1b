// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// @brief An exclusive lock of a folder that this program's saves take while they compare and
/// write, so saves of one entry from two windows run one after the other.
///
/// The lock is advisory and local to the host: another program ignores it, and a network folder
/// may not pass it on. A folder that cannot be locked is saved into unlocked, as before. The lock
/// belongs to the object, not to the thread that took it: a worker may wait for it and hand it
/// to the window's thread.
class FolderLock
{
public:
    enum class Wait
    {
        No,      ///< take it only if nobody holds it (see busy())
        Bounded, ///< wait for a holder to let go, up to kBoundMs
    };
    /// Saves are short; a holder that never lets go (a hung network folder) must not keep a save
    /// from ever happening, so after this long it goes on without the lock.
    static constexpr int kBoundMs = 5000;

    explicit FolderLock(const QString& folder, Wait wait = Wait::Bounded);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether the lock is held.
    bool held() const { return m_held; }
    /// Whether another holder had it when it was taken without waiting: a wait would help.
    bool busy() const { return m_busy; }

private:
    enum class Try
    {
        Held,
        Busy,       ///< another holder has it
        Unlockable, ///< the file system keeps no locks
    };
    /// What the host locks: false when there is nothing to lock (no such folder).
    bool openFolder(const QString& folder);
    /// One attempt; on Windows it opens the lock file first, until that succeeds.
    Try tryOnce(const QString& folder);
    /// What the host does once the lock is held.
    void tookLock(const QString& folder);

#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
    bool m_held = false;
    bool m_busy = false;
};

/// The hidden file Windows locks in place of the folder. It goes with its last handle; a copy of
/// it a sync tool or an older program left behind is nobody's lock.
inline const QString kLockFileName = QStringLiteral(".zorbelt.lock");

/// Clears a lock file left in folder (by a crash, a sync tool's copy, an older program), unless
/// a save on this host holds it now: nothing of the lock's may keep the user from removing a
/// branch that looks empty. POSIX hosts lock the folder itself; every save there clears such a
/// file too.
void clearFolderLock(const QString& folder);

} // namespace zorbelt
