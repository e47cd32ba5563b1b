// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace zorbelt {

/// A dot-name is hidden on every host (as POSIX hosts hide it), so a catalogue lists the same
/// on both: no list shows it, and no command makes one.
inline bool isHiddenName(QStringView name)
{
    return name.startsWith(u'.');
}

/// Folders that drives, the operating systems and network boxes keep for themselves: a trash, a
/// system's restore points, fsck's finds, a NAS's thumbnails. None is a branch of the catalogue.
bool isSystemFolder(const QString& name);

/// The part of name before its first "."; the whole name when it has none.
QString baseName(const QString& name);

/// Gives a typed name the suffix of the kind listed by pattern, unless it already ends with it
/// exactly (letter case matters); otherwise whatever followed the first "." is dropped.
QString completeEntryName(const QString& name, const QString& pattern);

} // namespace zorbelt
