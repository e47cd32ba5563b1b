// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace zorbelt {

/// @brief Where a merged item comes from.
enum class MergeSide
{
    Both,   ///< both lists hold it
    Ours,   ///< only the entry
    Theirs, ///< only the other copy
};

/// @brief One item of a merge, marked for review.
struct MergedItem
{
    QString text;
    MergeSide side = MergeSide::Both;
    /// The two lists changed this place differently: both sides' items are kept here.
    bool conflict = false;

    bool operator==(const MergedItem&) const = default;
};

/// Merges two edited lists of items against the list both started from (base). Items either side
/// added are kept (ours first, then theirs, where both added at one place; an item both added
/// once); an item one side removed and the other left as it was is removed; where both changed
/// one place differently, what each side made of it is kept and marked. Nothing either side
/// added is ever lost.
QList<MergedItem> mergeItems(const QStringList& base, const QStringList& ours,
                             const QStringList& theirs);

/// Merges two lists with no known past: every item of either is kept, in the order they share.
QList<MergedItem> mergeItems(const QStringList& ours, const QStringList& theirs);

/// The merged items' texts.
QStringList mergedTexts(const QList<MergedItem>& merged);

} // namespace zorbelt
