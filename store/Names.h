// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The part of name before its first "."; the whole name when it has none.
QString baseName(const QString& name);

/// Gives a typed name the suffix of the kind listed by pattern, unless it already ends with it
/// exactly (letter case matters); otherwise whatever followed the first "." is dropped.
QString completeEntryName(const QString& name, const QString& pattern);

} // namespace zorbelt
