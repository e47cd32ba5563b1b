// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "links/HostRuns.h"

namespace zorbelt {

bool hostRuns(const QString&)
{
    return false;
}

} // namespace zorbelt
