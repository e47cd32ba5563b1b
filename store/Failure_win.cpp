// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: the system's own messages.
#include "store/Failure.h"

#include <qt_windows.h>

namespace zorbelt {

Failure Failure::fromLastError()
{
    return Failure(qt_error_string(int(GetLastError())).trimmed());
}

} // namespace zorbelt
