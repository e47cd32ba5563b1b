// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// What kind of program the file at path is, in words for the user ("an ELF executable", "a
/// script (#!)"), when the desktop's opener or the shell would run it rather than show it; empty
/// for a file to show. Content decides where there is content (a stick's files all carry the
/// execute bit); names decide the types Windows and Wine run by their suffix.
QString programKindOf(const QString& path);

/// Throws Failure, saying why, when the file at path is a program (programKindOf): a file that
/// is handed to its associated program to be shown must never run.
void refuseProgramFile(const QString& path);

} // namespace zorbelt
