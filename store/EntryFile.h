// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TextEncoding.h"

#include <QString>

namespace zorbelt {

/// Replaces the file's content with text followed by CR LF, in `encoding` (the one the entry was
/// read in, or kHostEncoding for a new one) where that holds the text, else in UTF-8; returns the
/// encoding written. The new content goes to a temporary file that is renamed over the entry, so
/// a failed write (full disk, refused folder) leaves the old file whole. Throws Failure with the
/// host's description.
TextEncoding writeEntryText(const QString& path, const QString& text, TextEncoding encoding);

/// Creates a new entry holding "[New]" (plain ASCII, the same in every encoding). Refuses a name
/// that already exists ("File exists") rather than emptying what the user had there.
void createEntry(const QString& path);

/// Deletes the entry file; fails if it is missing, is a folder or cannot be deleted.
void deleteEntry(const QString& path);

} // namespace zorbelt
