// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Failure.h"

#include <system_error>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace zorbelt {

Failure Failure::fromErrno(int error)
{
    return Failure(QString::fromStdString(std::generic_category().message(error)));
}

#ifdef Q_OS_WIN
Failure Failure::fromLastError()
{
    return Failure(qt_error_string(int(GetLastError())).trimmed());
}
#endif

} // namespace zorbelt
