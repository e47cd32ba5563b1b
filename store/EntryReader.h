// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <QByteArray>
#include <QStringList>

namespace zorbelt {

/// @brief Splits an entry file's bytes into items, by sequential item input.
///
/// Items are separated by commas and line ends (CR LF, LF or CR); the line end after an item goes
/// with it, so a blank line is one empty item. Spaces before an item are skipped. An item that
/// begins with a double quote runs to the next double quote and loses the quotes; whatever stands
/// between that closing quote and the next separator is dropped. An unquoted item keeps its
/// trailing blanks and any quotes inside it. The end is tested before each item: a file whose last
/// line is blank yields a final empty item, and zero bytes yield no item.
QStringList parseItems(const QByteArray& bytes);

/// @brief An entry's items and the encoding its file is in, which a save of it keeps.
struct EntryContent
{
    QStringList items;
    TextEncoding encoding = kHostEncoding;
    FileStamp stamp; ///< the file as it was read, its digest included
    QByteArray bytes; ///< the file's bytes as read (readEntry only)
};

/// parseItems of the bytes in the encoding detectEncoding finds, its mark left out.
EntryContent parseEntry(const QByteArray& bytes);

/// The most an entry may hold to be opened: the value box keeps about twelve bytes a character,
/// so a 32 MiB entry already takes some 400 MB; past it the program would run out of memory.
inline constexpr qint64 kMaxEntryBytes = qint64(32) << 20;

/// The bytes of an entry file. Refuses a folder, a device or a pipe (which may never end) and a
/// file above kMaxEntryBytes, without reading it. Throws Failure with the reason. When stamp is
/// given it receives the file's identity as it was before the read (a write during the read then
/// shows as a change) and the digest of the bytes read.
QByteArray readEntryBytes(const QString& path, FileStamp* stamp = nullptr);

/// readEntryBytes, then parseEntry, with the file's stamp.
EntryContent readEntry(const QString& path);
/// The items of readEntry.
QStringList readItems(const QString& path);

} // namespace zorbelt
