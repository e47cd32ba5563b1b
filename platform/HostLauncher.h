// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/CommandLauncher.h"

#include <QHash>

class QProcess;

namespace zorbelt {

/// @brief Runs the system's command lines on this host without letting a path or an argument
/// become a command of its own.
///
/// "Start" lines go to QDesktopServices (no shell sees the path); a DOS-link command runs through
/// the host shell, since running the user's command is its job; the port-check tool runs without
/// a shell, its argument text split into words. Both write their output to the capture file,
/// which the launcher opens itself.
class HostLauncher : public CommandLauncher
{
public:
    HostLauncher() = default;
    ~HostLauncher() override;
    HostLauncher(const HostLauncher&) = delete;
    HostLauncher& operator=(const HostLauncher&) = delete;

    TaskId launch(const CommandLine& command) override;
    /// Waits a short slice for the task, then lets the window repaint (no user input is taken),
    /// so a caller polling in a loop neither spins a core nor leaves a frozen window.
    bool taskFinished(TaskId task) override;
    bool taskEnded(TaskId task) override;
    void waitForTask(TaskId task, int ms) override;
    /// Kills the task and everything it started: a shell's children go with it.
    void stopTask(TaskId task) override;
    QString taskFailure(TaskId task) override;

private:
    /// Starts a process whose output goes to the capture file, and keeps it by task number.
    /// Throws Failure when it does not start (no such program, a capture file it cannot write).
    TaskId start(QProcess* process, const QString& capture);

    /// Keeps the end of what the task wrote to its error output, bounded.
    void takeErrorOutput(TaskId task, QProcess* process);

    QHash<TaskId, QProcess*> m_tasks;
    /// How each finished task failed ("" when it did not), until asked once.
    QHash<TaskId, QString> m_failures;
    QHash<TaskId, QByteArray> m_errorOutput;
    TaskId m_next = 1;
};

} // namespace zorbelt
