// SPDX-License-Identifier: GPL-3.0-or-later
// Following the disk: the catalogue is a shared folder that other windows, editors and sync tools
// write too, so what the window shows is read again when they change it.
#include "browser/Browser.h"

#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/Listing.h"
#include "store/Paths.h"

#include <QFileInfo>

namespace zorbelt {

QStringList Browser::watchedFolders() const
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
    if (showsFollowedFile() && !QFileInfo::exists(m_followedFile))
        folders.append(parentPath(m_followedFile));
    return folders;
}

QStringList Browser::watchedFiles() const
{
    if (m_state.selectedKind == EntryKind::ValueNode && !m_opened.path.isEmpty() &&
        m_opened.path == entryPath())
        return {m_opened.path};
    if (showsFollowedFile())
        return {m_followedFile};
    return {};
}

void Browser::followDisk()
{
    // The shown branch was removed or renamed away: the nearest folder above it that still
    // stands becomes the branch, as if the user had gone there.
    if (!QFileInfo(m_state.dirPath).isDir()) {
        QString up = m_state.dirPath;
        while (isDeeperThanRoot(up, m_root) && !QFileInfo(up).isDir())
            up = parentPath(up);
        if (up != m_state.dirPath) {
            setBranchPath(up);
            return;
        }
    }

    FolderListing listing = listFolder(m_state.dirPath, m_state.filePattern);
    if (listing.branches != m_state.dirBranches) {
        m_state.dirBranches = std::move(listing.branches);
        m_view.showField(Field::DirPath);
    }
    if (m_state.fileFolder == m_state.dirPath && listing.entries != m_state.fileNames) {
        m_state.fileNames = std::move(listing.entries);
        m_view.showField(Field::FileList);
    }
    followOpenedEntry();
    followLinkFile();
}

bool Browser::showsFollowedFile() const
{
    return !m_followedFile.isEmpty() && m_state.xValueLines &&
           m_state.selectedKind == EntryKind::FileLink;
}

void Browser::followLinkFile()
{
    if (!showsFollowedFile())
        return;
    if (!m_state.xValueLines->stillAt(m_followedFile)) {
        // Replaced (a rotated log): the new file under the name is shown, as `tail -F` does;
        // while none is there the old one stays on screen.
        if (QFileInfo::exists(m_followedFile))
            resolveIntoBox(LinkRequest{EntryKind::FileLink, m_followedFile, false});
        return;
    }
    if (m_state.xValueLines->followFile())
        m_view.showField(Field::Value);
}

void Browser::followOpenedEntry()
{
    // Only a box the user has not typed into follows: typed text is never replaced behind the
    // user's back; Update then asks.
    if (watchedFiles().isEmpty() || m_state.xValueEdited)
        return;
    // The identity is the cheap test; past it the entry is read once, and its digest tells a
    // change from a touch or a copy of the same bytes.
    EntryContent content;
    try {
        const FileStamp now = stampOf(m_opened.path);
        if (!now.exists || identityHolds(now, m_opened.seen))
            return;
        content = readEntry(m_opened.path);
    } catch (const Failure&) {
        return; // unreadable for now; the next change tries again, and Update asks
    }
    const bool sameBytes = content.stamp.digest == m_opened.seen.digest;
    m_opened.seen = content.stamp;
    m_opened.bytes = content.bytes;
    if (sameBytes)
        return;
    m_opened.encoding = content.encoding;
    showValueItems(std::move(content.items));
}

} // namespace zorbelt
