// SPDX-License-Identifier: GPL-3.0-or-later
// Following the disk: the catalogue is a shared folder that other windows, editors and sync tools
// write too, so what the window shows is read again when they change it.
#include "browser/Browser.h"

#include "store/Paths.h"

#include <QFileInfo>

namespace zorbelt {

QStringList Browser::watchedFolders() const
{
    return m_follow.watchedFolders();
}

QStringList Browser::watchedFiles() const
{
    return m_follow.watchedFiles(entryPath());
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

    m_lists.followDisk();
    if (std::optional<EntryContent> content = m_follow.changedOpenedEntry(entryPath()))
        m_session.showValues(std::move(content->items));
    followLinkFile();
}

void Browser::followLinkFile()
{
    if (!m_follow.showsFollowedFile())
        return;
    if (!m_state.xValueLines->stillAt(m_follow.followedFile)) {
        // Replaced (a rotated log): the new file under the name is shown, as `tail -F` does;
        // while none is there the old one stays on screen.
        if (QFileInfo::exists(m_follow.followedFile))
            m_runner.resolve(LinkRequest{EntryKind::FileLink, m_follow.followedFile, false});
        return;
    }
    if (m_state.xValueLines->followFile())
        m_view.showField(Field::Value);
}

} // namespace zorbelt
