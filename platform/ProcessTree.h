// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProcess;

namespace zorbelt {

/// A run's process and everything it starts, ended together: a shell's children go with it. On
/// POSIX hosts the run leads a process group of its own; on Windows it starts suspended, joins a
/// job object of its own, and only then runs, so no child can slip out before. No console window
/// opens for it on Windows: its output is captured, and a console would take the keyboard.
namespace processTree {

/// Before process->start().
void prepare(QProcess* process);
/// Right after process->start() succeeded.
void started(QProcess* process);
/// Ends the process and all it started.
void kill(QProcess* process);

} // namespace processTree

} // namespace zorbelt
