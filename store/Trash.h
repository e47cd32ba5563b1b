// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Failure.h"

#include <QString>

namespace zorbelt {

/// @brief Where a removed entry went, so that it can be brought back.
struct TrashedFile
{
    QString original; ///< where it stood
    QString inTrash;  ///< the file in the trash's "files" folder (the bin's name for it on Windows)
    QString info;     ///< its ".trashinfo", which tells any file manager where it came from (when
                      ///< the Recycle Bin took it, on Windows)
};

/// @brief The drive has no trash this program may use (none can be made, or one is unsafe):
/// removing there would be for good.
class NoTrash : public Failure
{
public:
    using Failure::Failure;
};

/// @brief The trashed file is gone from the trash (it was emptied, or the file restored or
/// deleted there): it can never be brought back from there.
class GoneFromTrash : public Failure
{
public:
    using Failure::Failure;
};

/// Moves the file into the desktop's trash, as a file manager would: on POSIX hosts the home trash
/// when the file is on the home's drive (made when missing), else the drive's own ".Trash-UID" (or
/// its shared ".Trash/UID"); on Windows the Recycle Bin. Throws Failure with the host's words when the file cannot be moved (it
/// is missing, say), and NoTrash when the drive has no usable trash.
TrashedFile moveToTrash(const QString& path);

/// Puts a trashed file back at `to` (its original place, or another free name) and drops its
/// info. Never replaces a file standing at `to`: that fails with the host's "File exists". A file
/// no longer in the trash fails with GoneFromTrash, whose description says so.
void restoreFromTrash(const TrashedFile& trashed, const QString& to);

} // namespace zorbelt
