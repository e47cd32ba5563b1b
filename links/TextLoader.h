// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkServices.h"
#include "links/TextLines.h"
#include "links/Texts.h"

#include <QString>

#include <atomic>

namespace zorbelt {

/// What a file link shows when the file went to the desktop's opener: asked for, or after the
/// load timed out. In the user's language, made when shown.
inline QString usingAssociatedProgram()
{
    return LinksText::tr("Using associated program...");
}
inline QString loadTimeout()
{
    return LinksText::tr("Load timeout. Using associated program...");
}

/// Seconds a load may take; the limit is passed only when strictly more have gone by.
inline constexpr double kLoadLimitSeconds = 5.0;

/// Characters a pipe or a device may deliver before it counts as endless: such a source has no
/// size and cannot be read again, so what it gives is held in memory, and past this bound it
/// ends as on the time limit. A plain file has no bound.
inline constexpr qsizetype kLoadLimitCharacters = qsizetype(32) << 20;

/// @brief Makes value show the file's lines, under the time limit.
///
/// A plain file is indexed, not held: value.lines reads each line from the file when it is shown,
/// so a file of any size loads in memory that grows with its number of lines / 64. A pipe or a
/// device is read into value.text, each line followed by CR LF. Either way each line decodes as
/// UTF-8 when it is valid UTF-8, else as Windows-1252.
///
/// With lvap on nothing is read: the file goes to its associated program ("Start " + path) and
/// value becomes "Using associated program...". A load that runs past the limit does the same with
/// "Load timeout. Using associated program...", unless the file is a pipe or a device, which no
/// program could show whole either: it keeps what came, and its note says so (afterLoadTimeout).
/// Failures (the file cannot be opened or read, the launch is refused) pass to the caller, with
/// value left as far as the load got.
void loadTextFile(const QString& path, bool lvap, LinkValue& value, LinkServices& services);

// The two halves of loadTextFile, for a load run beside the window: the read may run on a thread
// of its own; the hand-over launches and belongs to the window's thread.

/// Reads path into value under the time limit; false when the limit passed (or a pipe passed its
/// bound), or when stop was set. Launches nothing. Failures pass to the caller.
bool readUnderLimit(const QString& path, LinkValue& value, LinkServices& services,
                    const std::atomic<bool>* stop);
/// Hands path to its associated program (never a program file) and shows message instead.
void handToAssociatedProgram(const QString& path, const QString& message, LinkValue& value,
                             LinkServices& services);
/// What a load past the limit ends with: a plain file is handed to its associated program with
/// "Load timeout. Using associated program..."; a pipe or a device keeps what came in time, with
/// a note of the rule.
void afterLoadTimeout(const QString& path, LinkValue& value, LinkServices& services);

} // namespace zorbelt
