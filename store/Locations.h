// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The folder the executable lies in, exactly as the platform reports it (not the working folder).
QString programDirectory();

/// programDirectory followed by the separator and "Database": the top branch.
QString databaseRoot(const QString& programDirectory);

} // namespace zorbelt
