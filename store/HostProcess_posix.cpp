// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "store/HostProcess.h"

#include <cerrno>
#include <csignal>

namespace zorbelt {

bool processGone(qint64 pid)
{
    // EPERM: it runs, as another user.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

void setHidden(const QString& path, bool hidden)
{
    Q_UNUSED(path);
    Q_UNUSED(hidden);
}

} // namespace zorbelt
