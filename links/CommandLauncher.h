// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Places.h"

#include <QString>

namespace zorbelt {

/// The number the launcher hands back for a started command.
using TaskId = qint64;

/// @brief A command line as composed for the user, plus the pieces a host needs to run it safely.
///
/// `text` is the line exactly as the system composes it. A host never hands `text` to a shell
/// whole: it runs the pieces, so that a file path or a tool argument cannot turn into a second
/// command.
struct CommandLine
{
    enum class Form
    {
        Start,     ///< hand `subject` (a file path) to its associated program
        Shell,     ///< run `subject` (the user's command line) with its output into `capture`
        PortCheck, ///< run `program` with `subject` as its argument text, output into `capture`
    };

    Form form = Form::Start;
    QString text;
    QString subject;
    QString program;
    QString capture;
};

/// "Start " followed by path.
CommandLine startCommand(const QString& path);
/// The DOS-link line: target, "> ", then the capture file in captureFolder.
CommandLine dosLinkCommand(const QString& target, const QString& captureFolder);
/// The port-link line: the tool in its folder, its argument, "> ", the capture file.
CommandLine portLinkCommand(const QString& target, const Places& places);
/// The capture file "Temp.txt" in captureFolder (the program's folder where it is portable).
QString captureFile(const QString& captureFolder);

/// @brief Starts commands without waiting for them, and says when one has finished.
class CommandLauncher
{
public:
    virtual ~CommandLauncher() = default;

    /// Starts the command and returns at once. Throws Failure when the host refuses it. Every
    /// command is asked for minimized with the focus, which a host without windows for its
    /// commands has no use for, so no style is passed.
    virtual TaskId launch(const CommandLine& command) = 0;

    /// True once the task has ended (or never started). May wait a short slice before answering,
    /// so a caller that polls it in a loop does not spin a core.
    virtual bool taskFinished(TaskId task) = 0;

    /// Whether the task has ended (or never started), without waiting.
    virtual bool taskEnded(TaskId task) { return taskFinished(task); }
    /// Waits up to ms for the task to end; a host without a way to wait returns at once.
    virtual void waitForTask(TaskId task, int ms)
    {
        Q_UNUSED(task);
        Q_UNUSED(ms);
    }
    /// Ends the task and every process it started, at once; its output so far stays written.
    virtual void stopTask(TaskId task) { Q_UNUSED(task); }

    /// Once a task has finished: why it failed, in its own words where it gave any (what it
    /// wrote to its error output), else its exit status; empty when it succeeded.
    virtual QString taskFailure(TaskId task)
    {
        Q_UNUSED(task);
        return {};
    }
};

} // namespace zorbelt
