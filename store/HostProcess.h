// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The host's name as it may stand in a file name: a network folder is shared between hosts, and
/// a leftover is judged by whether its maker is gone, which only the maker's host can tell.
QString thisHost();

/// Whether the process numbered pid on this host is certainly gone (not merely another user's,
/// whose state cannot be read).
bool processGone(qint64 pid);

/// Marks the file at path hidden, or visible again (Windows hides by attribute; on POSIX hosts a
/// dot-name hides it, and this does nothing).
void setHidden(const QString& path, bool hidden);

} // namespace zorbelt
