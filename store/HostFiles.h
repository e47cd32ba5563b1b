// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// Gives the file at from a second name, to, on the same drive: no byte is copied, and the name
/// appears whole or not at all. False where the drive or host has no such names (FAT, exFAT, a
/// network share that refuses them), or to exists.
bool hardLink(const QString& from, const QString& to);

/// Makes the names created or renamed in folder so far last through a power cut, where the host
/// needs asking (POSIX hosts; Windows writes them through with the move that made them).
void syncFolder(const QString& folder);

/// Moves the file from over to, replacing what stands there, written through to the disk. Another
/// program holding to for a moment (a virus scanner, an indexer, a process just ending) is waited
/// out for a short bound. Throws Failure with the host's words; to is then as it was.
void moveOver(const QString& from, const QString& to);

/// Makes the one folder path. Throws Failure with the host's words when it exists or its parent
/// does not.
void makeFolder(const QString& path);

/// Throws Failure with the host's words unless path is a folder: missing, a file, or a link
/// (removing through a link would act on a folder elsewhere).
void requireFolder(const QString& path);

/// Removes the folder path, which must be empty: throws FolderNotEmpty when something is in it,
/// Failure with the host's words for any other refusal.
void removeEmptyFolder(const QString& path);

} // namespace zorbelt
