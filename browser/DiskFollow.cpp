// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DiskFollow.h"

#include "store/Failure.h"
#include "store/Paths.h"

#include <QFileInfo>

namespace zorbelt {

bool DiskFollow::showsFollowedFile() const
{
    return !followedFile.isEmpty() && m_state.xValueLines &&
           m_state.selectedKind == EntryKind::FileLink;
}

QStringList DiskFollow::watchedFolders() const
{
    // The branch list shows the chain from the host's root down, but only the catalogue's own
    // folders can change what it offers; a busy folder above the catalogue is not watched.
    QStringList folders;
    for (const QString& step : pathChain(m_state.dirPath)) {
        if (step.size() >= m_root.size())
            folders.append(step);
    }
    // A followed file that is gone for now (a log between its rotation and its new start): its
    // folder says when it is back.
    if (showsFollowedFile() && !QFileInfo::exists(followedFile))
        folders.append(parentPath(followedFile));
    return folders;
}

QStringList DiskFollow::watchedFiles(const QString& entryPath) const
{
    const QString& shown = m_session.shownEntry();
    if (m_state.selectedKind == EntryKind::ValueNode && !shown.isEmpty() && shown == entryPath &&
        m_session.known().path == shown)
        return {shown};
    if (showsFollowedFile())
        return {followedFile};
    return {};
}

std::optional<EntryContent> DiskFollow::changedOpenedEntry(const QString& entryPath)
{
    // Only a box the user has not typed into follows: typed text is never replaced behind the
    // user's back; Update then asks.
    if (m_state.selectedKind != EntryKind::ValueNode || m_state.xValueEdited)
        return std::nullopt;
    const EditSession::KnownEntry& opened = m_session.known();
    if (opened.path.isEmpty() || opened.path != entryPath || opened.path != m_session.shownEntry())
        return std::nullopt;
    // The identity is the cheap test; past it the entry is read once, and its digest tells a
    // change from a touch or a copy of the same bytes.
    EntryContent content;
    try {
        const FileStamp now = stampOf(opened.path);
        if (!now.exists || identityHolds(now, opened.seen))
            return std::nullopt;
        content = readEntry(opened.path);
    } catch (const Failure&) {
        return std::nullopt; // unreadable for now; the next change tries again, and Update asks
    }
    const bool sameBytes = content.stamp.digest == opened.seen.digest;
    m_session.followed(content.stamp, content.bytes, content.encoding);
    if (sameBytes)
        return std::nullopt;
    return content;
}

} // namespace zorbelt
