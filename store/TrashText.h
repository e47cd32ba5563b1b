// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Trash.h"

#include <QString>

namespace zorbelt {

/// What GoneFromTrash says, on either host.
QString goneFromTrashText(const TrashedFile& trashed);

} // namespace zorbelt
