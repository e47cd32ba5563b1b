// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorbelt {

/// The one path separator: every path is folder + kSeparator + name, with no normalisation.
#ifdef Q_OS_WIN
inline const QString kSeparator = QStringLiteral("\\");
#else
inline const QString kSeparator = QStringLiteral("/");
#endif

/// folder, separator, name: the only way a path is ever built.
inline QString joinPath(const QString& folder, const QString& name)
{
    return folder + kSeparator + name;
}

/// folder's child called name; a child of the file-system root ("/" or "C:\\") takes no second
/// separator.
QString childPath(const QString& folder, const QString& name);

/// The folders from the file-system root down to path, path last: "/a/b" gives "/", "/a",
/// "/a/b", each the one before and a name. Empty parts (doubled separators) add no step.
QStringList pathChain(const QString& path);

/// The folder that holds path: the text before its last separator; a path without one stays
/// whole.
QString parentPath(const QString& path);

/// The folder a file at path stands in: parentPath, or "." (the working folder) for a bare name.
QString folderOf(const QString& path);

/// The text after the last separator of path; a path without one stays whole.
QString lastComponent(const QString& path);

/// A path with fewer characters than root becomes root. Only the length is compared, on purpose:
/// a sibling folder whose name is as long as the root's is left alone.
QString clampToRoot(const QString& path, const QString& root);

/// Only a branch with more characters than the root is named from its path or removed.
bool isDeeperThanRoot(const QString& path, const QString& root);

} // namespace zorbelt
