#pragma once

#include <QString>

namespace zorbelt {

/// Replaces the file's content with text followed by CR LF, in the catalogue's code page.
/// The new content goes to a temporary file that is renamed over the entry, so a failed write
/// (full disk, refused folder, a character the code page cannot hold) leaves the old file whole.
/// Throws Failure with the host's description.
void WriteEntryText(const QString& path, const QString& text);

/// Creates a new entry holding "[New]". Refuses a name that already exists ("File exists") rather
/// than emptying what the user had there.
void CreateEntry(const QString& path);

/// Deletes the entry file; fails if it is missing, is a folder or cannot be deleted.
void DeleteEntry(const QString& path);

} // namespace zorbelt
