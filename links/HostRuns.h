// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// Whether the host runs a file of this suffix (lower case, no dot) by its name, beyond the
/// suffixes every host's list holds: on Windows those of PATHEXT and those its shell calls
/// dangerous; nothing more on POSIX hosts, where the execute bit tells.
bool hostRuns(const QString& suffix);

} // namespace zorbelt
