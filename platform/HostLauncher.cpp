// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostLauncher.h"

#include "store/Failure.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace zorbelt {

HostLauncher::~HostLauncher()
{
    for (QProcess* process : std::as_const(m_tasks)) {
        process->disconnect();
        delete process; // a task still running is killed with the window
    }
}

TaskId HostLauncher::launch(const CommandLine& command)
{
    switch (command.form) {
    case CommandLine::Form::Start:
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(command.subject)))
            throw Failure(
                QStringLiteral("No program could be started for %1.").arg(command.subject));
        return 0;
    case CommandLine::Form::Shell: {
        // The shell gets the user's command alone and the capture file is opened here: the
        // whole command's output lands in it, a command ending in a digit ("sleep 2") does not
        // turn into a redirection of another channel, and the capture path never passes
        // through the shell.
        auto* process = new QProcess;
#ifdef Q_OS_WIN
        process->setProgram(QStringLiteral("cmd"));
        process->setNativeArguments(QStringLiteral("/c ") + command.subject);
#else
        process->setProgram(QStringLiteral("/bin/sh"));
        process->setArguments({QStringLiteral("-c"), command.subject});
#endif
        return start(process, command.capture);
    }
    case CommandLine::Form::PortCheck: {
        auto* process = new QProcess;
        process->setProgram(command.program);
        process->setArguments(QProcess::splitCommand(command.subject));
        return start(process, command.capture);
    }
    }
    return 0;
}

TaskId HostLauncher::start(QProcess* process, const QString& capture)
{
    process->setStandardOutputFile(capture, QIODevice::Truncate);
    // Nothing reads the command's other channels, so none may fill a pipe and stall it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    // A command that never ran must not count as finished: the capture file would still hold
    // an earlier run's output, shown as if it were this one's.
    if (!process->waitForStarted()) {
        const QString description = process->errorString();
        delete process;
        throw Failure(description);
    }
    const TaskId task = m_next++;
    m_tasks.insert(task, process);
    return task;
}

bool HostLauncher::taskFinished(TaskId task)
{
    QProcess* process = m_tasks.value(task);
    if (!process)
        return true;
    if (process->state() != QProcess::NotRunning)
        process->waitForFinished(50);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning)
        return false;
    m_tasks.remove(task);
    delete process;
    return true;
}

} // namespace zorbelt
