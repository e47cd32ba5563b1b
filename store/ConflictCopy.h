// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The name a sync tool's conflict copy stands for: name with the tool's marker taken out
/// ("Notes.Link.sync-conflict-20261213-101010-ABCDEFG.File" and
/// "Notes.Link (conflicted copy 2026-12-13 101010).File" both give "Notes.Link.File"), or an empty
/// text when name is no conflict copy. The tools put their marker before the last suffix, so a
/// copy no longer ends in its kind's suffix; this is how it is still listed under its kind.
QString conflictOriginal(const QString& name);

/// Whether name may be a conflict copy: a cheap test on the bytes of a host file name, before
/// anything is decoded.
bool mayBeConflictCopy(const char* name, size_t length);

} // namespace zorbelt
