// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/EditSession.h"
#include "store/EntryReader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zorbelt {

/// @brief Following the disk: the catalogue is a shared folder that other windows, editors and
/// sync tools write too. This says what the window shows that they can change, and what changed.
class DiskFollow
{
public:
    DiskFollow(const BrowserState& state, EditSession& session, const QString& root)
        : m_state(state), m_session(session), m_root(root)
    {
    }

    /// The file a file link's lines are read from, while the value box shows them.
    QString followedFile;

    /// Whether the value box shows a file link's file, which goes on changing.
    bool showsFollowedFile() const;
    /// The folders whose changes can change what the window shows: the current branch and the
    /// catalogue's folders above it (and a followed file's, while the file is gone).
    QStringList watchedFolders() const;
    /// The files whose changes can change what the window shows: the open value entry shown at
    /// entryPath, or the file a file link shows.
    QStringList watchedFiles(const QString& entryPath) const;
    /// The open value entry's values as they are on disk now, when another writer changed its
    /// bytes and the user has typed nothing into the box; the session then knows the file as it
    /// is. Nothing when it is as seen, only touched, unreadable for now, or typed into.
    std::optional<EntryContent> changedOpenedEntry(const QString& entryPath);

private:
    const BrowserState& m_state;
    EditSession& m_session;
    const QString& m_root;
};

} // namespace zorbelt
