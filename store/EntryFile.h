// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Failure.h"
#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <QString>

#include <optional>

namespace zorbelt {

class EntryHistory;
class FolderLock;

/// @brief What a save wrote: the encoding chosen and the entry as it now stands on disk.
struct SavedEntry
{
    TextEncoding encoding = kHostEncoding;
    FileStamp stamp;
    QByteArray bytes; ///< what was written
    /// What the save replaced, byte for byte; nothing when it made the entry.
    std::optional<QByteArray> previous;
};

/// The bytes an entry holding text is written as: the text in `encoding` where that holds it,
/// else in UTF-8, followed by CR LF.
EncodedText encodeEntryText(const QString& text, TextEncoding encoding);

/// Replaces the file's content with text followed by CR LF, in `encoding` (the one the entry was
/// read in, or kHostEncoding for a new one) where that holds the text, else in UTF-8. The new
/// content goes to a temporary file that is renamed over the entry, so a failed write (full
/// disk, refused folder) leaves the old file whole. Throws Failure with the host's description.
SavedEntry writeEntryText(const QString& path, const QString& text, TextEncoding encoding);

/// @brief A save refused because the entry on disk is not what the window saw; the description
/// says what happened to it.
class StaleEntry : public Failure
{
public:
    using Failure::Failure;
};

/// writeEntryText, but only over what was seen (seenBytes, when given, are the bytes seen: what
/// the save replaces is known without reading it again once the check finds them unchanged):
/// the entry is compared with seen first and, when another writer changed, replaced or removed
/// it (or something the window never read stands under the name), nothing is written and
/// StaleEntry says what happened. With overwrite the comparison is skipped. The comparison and
/// the write run under a lock of the folder that every save of this program takes, so two saves
/// of one entry cannot both pass it: `taken` when the caller took it already (a wait for another
/// window's save ran beside the window), else the save takes it, waiting a bounded while. With a
/// history, what the save replaces is kept there as a version first (and the history pruned
/// after); a version that cannot be kept fails the save.
SavedEntry saveEntryText(const QString& path, const QString& text, TextEncoding encoding,
                         const FileStamp& seen, bool overwrite,
                         const QByteArray* seenBytes = nullptr, const FolderLock* taken = nullptr,
                         EntryHistory* history = nullptr);

/// saveEntryText for bytes exactly as they are to stand on disk (an undo puts back what an
/// Update replaced): the same check, lock and safe replacement.
SavedEntry saveEntryBytes(const QString& path, const QByteArray& bytes, const FileStamp& seen,
                          bool overwrite, const QByteArray* seenBytes = nullptr,
                          const FolderLock* taken = nullptr, EntryHistory* history = nullptr);

/// @brief A new entry as it was made: its stamp, digest included, and the bytes it holds.
struct MadeEntry
{
    FileStamp stamp;
    QByteArray bytes;
};

/// Creates a new entry holding "[New]" (plain ASCII, the same in every encoding). Refuses a name
/// that already exists ("File exists") rather than emptying what the user had there.
MadeEntry createEntry(const QString& path);

/// Deletes the entry file for good; fails if it is missing, is a folder or cannot be deleted.
/// Remove uses the trash where the drive has one.
void deleteEntry(const QString& path);

} // namespace zorbelt
