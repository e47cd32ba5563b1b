// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorbelt {

/// The names of the files in folder that match the wildcard pattern by the host's rules
/// (case-sensitive on POSIX hosts). Folders and hidden files are left out; names come sorted.
/// A folder that cannot be read lists nothing.
QStringList listEntries(const QString& folder, const QString& pattern);

/// The names of the folders in folder, hidden ones and those drives and network boxes keep for
/// themselves ("$RECYCLE.BIN", "lost+found", "@eaDir"...) left out, sorted as the desktop's file
/// manager sorts. A folder that cannot be read lists nothing.
QStringList listBranches(const QString& folder);

/// @brief What one reading of a folder holds: its entries that match a pattern and its branches.
struct FolderListing
{
    QStringList entries;  ///< as listEntries(folder, pattern) gives them
    QStringList branches; ///< as listBranches(folder) gives them
};

/// listEntries(folder, pattern) and listBranches(folder), from one reading of the folder: a
/// large folder costs its reading once, not once a list.
FolderListing listFolder(const QString& folder, const QString& pattern = QStringLiteral("*"));

} // namespace zorbelt
