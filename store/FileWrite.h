// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/FileStamp.h"

#include <QByteArray>
#include <QString>

namespace zorbelt {

/// @brief Writes that either reach the disk whole or report why not; nothing is left buffered.
///
/// Every byte goes to the file descriptor with its own checked write and the file is synced
/// before it counts as saved, so a full disk, a quota or a file-size limit is reported by the
/// write that hit it, however small the content.

/// Replaces the file's content: the bytes go to a temporary beside it that is renamed over it,
/// so a failed or interrupted save leaves the old file whole. The temporary has no name while it
/// is written where the host allows it; otherwise, and for the instant between naming and
/// renaming, it is a hidden file the next save in the folder recognises and clears. A folder that
/// refuses new files (no write permission) while the file itself is writable is written in place.
/// Returns what the entry is after the save. Throws Failure with the host's description.
FileStamp replaceFileContent(const QString& path, const QByteArray& bytes);

/// Creates the file holding bytes; refuses a name that already exists ("File exists"). A file
/// that could not be written whole is removed again. Returns what the new file is.
FileStamp createFileWithContent(const QString& path, const QByteArray& bytes);

/// A temporary older than this is left over whoever made it: no save takes an hour.
inline constexpr qint64 kLeftoverAgeSeconds = 60 * 60;

/// Deletes the temporaries that killed saves left in folder, and only those provably dead: made
/// by a process of this host that is gone (and holds no lock), or older than
/// kLeftoverAgeSeconds. One another host's save may still be writing is left alone. Returns how
/// many were deleted.
int clearSaveLeftovers(const QString& folder);

/// Whether name is one of the temporaries replaceFileContent writes.
bool isSaveTemporaryName(const QString& name);

/// The host and process a temporary's name says made it; pid 0 when it names none.
struct SaveTemporaryMaker
{
    QString host;
    qint64 pid = 0;
};
SaveTemporaryMaker saveTemporaryMaker(const QString& name);
/// The name of a temporary this process would write for the entry called name.
QString saveTemporaryNameFor(const QString& name);

} // namespace zorbelt
