#pragma once

#include <QString>

namespace zorbelt {

/// The folder the executable lies in, exactly as the platform reports it (not the working folder).
QString ProgramDirectory();

/// programDirectory followed by the separator and "Database": the top branch.
QString DatabaseRoot(const QString& programDirectory);

} // namespace zorbelt
