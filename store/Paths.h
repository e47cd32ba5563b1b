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

/// The text after the last separator of path; a path without one stays whole.
QString lastComponent(const QString& path);

/// A path with fewer characters than root becomes root. Only the length is compared, on purpose:
/// a sibling folder whose name is as long as the root's is left alone.
QString clampToRoot(const QString& path, const QString& root);

/// Only a branch with more characters than the root is named from its path or removed.
bool isDeeperThanRoot(const QString& path, const QString& root);

} // namespace zorbelt
