// SPDX-License-Identifier: GPL-3.0-or-later
// An entry's history and a sync conflict merged: written through undoable steps.
#include "browser/Browser.h"

#include "store/ConflictCopy.h"
#include "store/EntryFile.h"
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/Paths.h"
#include "store/ValueForm.h"

#include <QFileInfo>

namespace zorbelt {

namespace {

// The bytes an entry of kind holding items is saved as, in encoding where that holds them.
QByteArray entryBytes(EntryKind kind, const QStringList& items, TextEncoding encoding)
{
    const QString text = kind == EntryKind::ValueNode
                             ? valueTextForSaving(items.join(QStringLiteral("\r\n")))
                             : targetTextForSaving(items.value(0));
    return encodeEntryText(text, encoding).bytes;
}

} // namespace

QList<EntryVersion> Browser::versionsOfOpenedEntry() const
{
    const QString& path = m_session.shownEntry();
    return path.isEmpty() ? QList<EntryVersion>() : m_history.versions(path);
}

void Browser::restoreVersion(const EntryVersion& version)
{
    if (!settleTypedText())
        return;
    const QString path = m_session.shownEntry();
    if (path.isEmpty() || m_history.folderFor(path) != folderOf(version.path))
        return;
    try {
        const QByteArray bytes = EntryHistory::read(version);
        const QByteArray now = readEntryBytes(path);
        m_undo.perform(Step{.action = Step::Action::EntryUpdated,
                            .path = path,
                            .kind = m_state.selectedKind,
                            .before = now,
                            .after = bytes,
                            .left = m_session.seenAt(path)},
                       Browser::tr("Restore"));
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantUpdate(), placeOf(path));
    }
}

std::optional<ConflictMerge> Browser::prepareMerge()
{
    const QString copy = m_session.shownEntry();
    const QString original = copy.isEmpty() ? QString() : conflictOriginal(lastComponent(copy));
    if (original.isEmpty())
        return std::nullopt;
    ConflictMerge merge;
    merge.copy = copy;
    merge.entry = joinPath(folderOf(copy), original);
    merge.kind = m_state.selectedKind;
    try {
        const EntryContent entry = readEntry(merge.entry);
        const EntryContent other = readEntry(copy);
        merge.entrySeen = entry.stamp;
        merge.entryBytes = entry.bytes;
        merge.encoding = entry.encoding;
        merge.copySeen = other.stamp;
        merge.ours = entry.items;
        merge.theirs = other.items;
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantOpenNode(),
                                  placeOf(merge.entry));
        return std::nullopt;
    }
    if (merge.kind == EntryKind::ValueNode) {
        if (const std::optional<QByteArray> past = m_history.sharedPast(merge.entry)) {
            merge.threeWay = true;
            merge.merged = mergeItems(parseEntry(*past).items, merge.ours, merge.theirs);
        } else {
            merge.merged = mergeItems(merge.ours, merge.theirs);
        }
    }
    return merge;
}

bool Browser::saveMerged(const ConflictMerge& merge, const QStringList& items)
{
    QByteArray bytes;
    try {
        bytes = entryBytes(merge.kind, items, merge.encoding);
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantUpdate(),
                                  placeOf(merge.entry));
        return false;
    }
    Step step{.action = Step::Action::EntryUpdated,
              .path = merge.entry,
              .kind = merge.kind,
              .before = merge.entryBytes,
              .after = bytes,
              .left = merge.entrySeen};
    step.alongside = std::make_shared<Step>(Step{.action = Step::Action::EntryRemoved,
                                                 .path = merge.copy,
                                                 .kind = merge.kind,
                                                 .left = merge.copySeen});
    if (!m_undo.perform(std::move(step), Browser::tr("Save merged")))
        return false;
    if (QFileInfo::exists(merge.entry))
        openEntryAt(merge.entry);
    return true;
}

} // namespace zorbelt
