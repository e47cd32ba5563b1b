#pragma once

#include "LinkServices.h"

#include <QString>

namespace zorbelt {

inline const QString kUsingAssociatedProgram = QStringLiteral("Using associated program...");
inline const QString kLoadTimeout = QStringLiteral("Load timeout. Using associated program...");

/// Seconds a load may take; the limit is passed only when strictly more have gone by.
inline constexpr double kLoadLimitSeconds = 5.0;

/// Characters a load may gather before it counts as too slow to show: past this the file goes to
/// its associated program exactly as on the time limit, so a huge file or an endless device
/// never holds an unbounded amount of memory.
inline constexpr qsizetype kLoadLimitCharacters = qsizetype(32) << 20;

/// @brief Appends the file's lines, each followed by CR LF, to value, under the time limit.
///
/// With lvap on nothing is read: the file goes to its associated program ("Start " + path) and
/// value becomes "Using associated program...". A load that runs past the limit does the same with
/// "Load timeout. Using associated program...". Failures (the file cannot be opened or read, the
/// launch is refused) pass to the caller, with value left as far as the load got.
void LoadTextFile(const QString& path, bool lvap, QString& value, LinkServices& services);

} // namespace zorbelt
