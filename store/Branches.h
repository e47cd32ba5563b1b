// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// Makes the one folder path; fails if it exists or its parent does not.
void createBranch(const QString& path);

/// Makes the catalogue's top folder: empty, or as a copy of the tree copyOf where one is given,
/// with the folders above it where withParents (the user's data folder may not exist yet).
/// Fails if it exists: nothing is ever copied over a catalogue. A copy that fails keeps what it
/// made so far.
void createRoot(const QString& path, bool withParents, const QString& copyOf = {});

/// Removes the one folder path; fails if it is not empty, missing, or not a folder.
void removeBranch(const QString& path);

} // namespace zorbelt
