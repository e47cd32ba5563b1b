// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Failure.h"

#include <system_error>

namespace zorbelt {

Failure Failure::fromErrno(int error)
{
    return Failure(QString::fromStdString(std::generic_category().message(error)));
}

} // namespace zorbelt
