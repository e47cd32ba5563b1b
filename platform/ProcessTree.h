// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProcess;
class QString;

namespace zorbelt {

/// A run's process and everything it starts, ended together: a shell's children go with it. On
/// POSIX hosts the run leads a process group of its own; on Windows it starts suspended, joins a
/// job object of its own, and only then runs, so no child can slip out before. No console window
/// opens for it on Windows: its output is captured, and a console would take the keyboard.
namespace processTree {

/// Sets process to run line in the host's shell (cmd.exe /c on Windows, /bin/sh -c elsewhere),
/// the line passed as it is.
void runInShell(QProcess* process, const QString& line);
/// Before process->start().
void prepare(QProcess* process);
/// Right after process->start() succeeded.
void started(QProcess* process);
/// Ends the process and all it started.
void kill(QProcess* process);

} // namespace processTree

} // namespace zorbelt
