// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ItemMerge.h"

#include "store/ItemDiff.h"

#include <QHash>

#include <algorithm>
#include <span>

namespace zorbelt {

namespace {

using Run = std::span<const QString>;

Run runOf(const QStringList& list, qsizetype from, qsizetype to)
{
    return Run(list.constData() + from, size_t(to - from));
}

void append(QList<MergedItem>& out, Run run, MergeSide side, bool conflict = false)
{
    for (const QString& item : run)
        out.append({item, side, conflict});
}

QHash<QString, qsizetype> counted(Run run)
{
    QHash<QString, qsizetype> counts;
    for (const QString& item : run)
        ++counts[item];
    return counts;
}

// One stretch between items all three lists share, which both sides changed.
void mergeChanged(QList<MergedItem>& out, Run base, Run ours, Run theirs)
{
    if (std::ranges::equal(ours, base)) {
        append(out, theirs, MergeSide::Theirs);
        return;
    }
    if (std::ranges::equal(theirs, base) || std::ranges::equal(ours, theirs)) {
        append(out, ours, std::ranges::equal(ours, theirs) ? MergeSide::Both : MergeSide::Ours);
        return;
    }
    // Each item as often as all three keep it, plus the most either side added of it.
    const QHash<QString, qsizetype> inBase = counted(base);
    const QHash<QString, qsizetype> inOurs = counted(ours);
    const QHash<QString, qsizetype> inTheirs = counted(theirs);
    QHash<QString, qsizetype> wanted;
    for (const auto* counts : {&inOurs, &inTheirs}) {
        for (auto it = counts->cbegin(); it != counts->cend(); ++it) {
            const QString& item = it.key();
            const qsizetype was = inBase.value(item);
            const qsizetype ourCount = inOurs.value(item);
            const qsizetype theirCount = inTheirs.value(item);
            wanted[item] = std::min({was, ourCount, theirCount}) +
                           std::max<qsizetype>({0, ourCount - was, theirCount - was});
        }
    }
    // Both changed one place differently where an item of the base went on both sides (changed
    // differently, or changed on one and removed on the other): what either added there is
    // marked. An item one side left as it was and the other removed is no conflict, and
    // neither is an addition at a place where both added.
    bool conflict = false;
    for (auto it = inBase.cbegin(); it != inBase.cend() && !conflict; ++it)
        conflict = std::max(inOurs.value(it.key()), inTheirs.value(it.key())) < it.value();
    for (const QString& item : ours) {
        qsizetype& left = wanted[item];
        if (left <= 0)
            continue;
        --left;
        const bool added = inOurs.value(item) > inBase.value(item);
        out.append({item, inTheirs.contains(item) ? MergeSide::Both : MergeSide::Ours,
                    conflict && added && !inTheirs.contains(item)});
    }
    for (const QString& item : theirs) {
        qsizetype& left = wanted[item];
        if (left <= 0)
            continue;
        --left;
        out.append(
            {item, MergeSide::Theirs, conflict && inTheirs.value(item) > inBase.value(item)});
    }
}

} // namespace

QList<MergedItem> mergeItems(const QStringList& base, const QStringList& ours,
                             const QStringList& theirs)
{
    // Where each base item stands in either side, or -1.
    QList<qsizetype> inOurs(base.size(), -1);
    QList<qsizetype> inTheirs(base.size(), -1);
    for (const auto& [b, o] : matchItems(base, ours))
        inOurs[b] = o;
    for (const auto& [b, t] : matchItems(base, theirs))
        inTheirs[b] = t;

    QList<MergedItem> out;
    out.reserve(std::max(ours.size(), theirs.size()));
    qsizetype b = 0;
    qsizetype o = 0;
    qsizetype t = 0;
    for (qsizetype stable = 0; stable <= base.size(); ++stable) {
        const bool end = stable == base.size();
        if (!end && (inOurs[stable] < 0 || inTheirs[stable] < 0))
            continue;
        const qsizetype oTo = end ? ours.size() : inOurs[stable];
        const qsizetype tTo = end ? theirs.size() : inTheirs[stable];
        if (stable > b || oTo > o || tTo > t)
            mergeChanged(out, runOf(base, b, stable), runOf(ours, o, oTo), runOf(theirs, t, tTo));
        if (end)
            break;
        out.append({base[stable], MergeSide::Both, false});
        b = stable + 1;
        o = oTo + 1;
        t = tTo + 1;
    }
    return out;
}

QList<MergedItem> mergeItems(const QStringList& ours, const QStringList& theirs)
{
    QList<MergedItem> out;
    qsizetype o = 0;
    qsizetype t = 0;
    for (const auto& [oAt, tAt] : matchItems(ours, theirs)) {
        append(out, runOf(ours, o, oAt), MergeSide::Ours);
        append(out, runOf(theirs, t, tAt), MergeSide::Theirs);
        out.append({ours[oAt], MergeSide::Both, false});
        o = oAt + 1;
        t = tAt + 1;
    }
    append(out, runOf(ours, o, ours.size()), MergeSide::Ours);
    append(out, runOf(theirs, t, theirs.size()), MergeSide::Theirs);
    return out;
}

QStringList mergedTexts(const QList<MergedItem>& merged)
{
    QStringList texts;
    texts.reserve(merged.size());
    for (const MergedItem& item : merged)
        texts.append(item.text);
    return texts;
}

} // namespace zorbelt
