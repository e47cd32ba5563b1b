// SPDX-License-Identifier: GPL-3.0-or-later
// The wait for the lock; each host's half takes and lets go of it.
#include "store/FolderLock.h"

#include <chrono>
#include <thread>

namespace zorbelt {

namespace {

constexpr int kRetryMs = 5;

} // namespace

FolderLock::FolderLock(const QString& folder, Wait wait)
{
    if (!openFolder(folder))
        return;
    for (int slept = 0;; ++slept) {
        const Try tried = tryOnce(folder);
        if (tried == Try::Unlockable)
            return; // a file system without locks
        if (tried == Try::Held) {
            m_held = true;
            tookLock(folder);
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

} // namespace zorbelt
