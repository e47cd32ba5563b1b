// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <utility>

namespace zorbelt {

/// The items the two lists share, as pairs of positions (in a, in b) rising in both: a longest
/// common run of items where the lists differ in a few thousand places or fewer, which is every
/// edit a user makes by hand. Lists that differ in more are matched by the items each holds
/// once, in order: what is left unmatched is shown as changed, never lost.
QList<std::pair<qsizetype, qsizetype>> matchItems(const QStringList& a, const QStringList& b);

/// @brief How two lists differ: items only in the first, items only in the second.
struct ItemCounts
{
    qsizetype added = 0;   ///< in b, not in a
    qsizetype removed = 0; ///< in a, not in b
};
ItemCounts countChanges(const QStringList& a, const QStringList& b);

} // namespace zorbelt
