// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace zorbelt {

/// One walk of folder by the host's own calls: the entries whose names match pattern (none when
/// pattern is null) and, when branches is given, the sub-folders into it; in the folder's own
/// order, hidden and system names left out.
QStringList readHostFolder(const QString& folder, const QString* pattern, QStringList* branches);

} // namespace zorbelt
