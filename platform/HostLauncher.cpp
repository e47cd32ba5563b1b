// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostLauncher.h"

#include "links/ProgramFiles.h"
#include "platform/ProcessTree.h"
#include "platform/Pump.h"
#include "platform/Texts.h"
#include "store/Failure.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace zorbelt {

HostLauncher::~HostLauncher()
{
    for (QProcess* process : std::as_const(m_tasks)) {
        process->disconnect();
        processTree::kill(process); // a task still running ends with the window
        process->waitForFinished(500);
        delete process;
    }
}

TaskId HostLauncher::launch(const CommandLine& command)
{
    switch (command.form) {
    case CommandLine::Form::Start:
        // Whoever asks, a program is never handed to the desktop's opener, which would run it.
        refuseProgramFile(command.subject);
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(command.subject)))
            throw Failure(
                PlatformText::tr("No program could be started for %1.").arg(command.subject));
        return 0;
    case CommandLine::Form::Shell: {
        // The shell gets the user's command alone and the capture file is opened here: the
        // whole command's output lands in it, a command ending in a digit ("sleep 2") does not
        // turn into a redirection of another channel, and the capture path never passes
        // through the shell.
        auto* process = new QProcess;
        processTree::runInShell(process, command.subject);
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
    // Nothing is typed into a command. Its error output is read as it comes (so it never fills
    // a pipe and stalls the command) and its end kept: it says why a refresh failed.
    process->setStandardInputFile(QProcess::nullDevice());
    processTree::prepare(process);
    process->start();
    // A command that never ran must not count as finished: the capture file would still hold
    // an earlier run's output, shown as if it were this one's.
    if (!process->waitForStarted()) {
        const QString description = process->errorString();
        delete process;
        throw Failure(description);
    }
    processTree::started(process);
    const TaskId task = m_next++;
    m_tasks.insert(task, process);
    return task;
}

bool HostLauncher::taskFinished(TaskId task)
{
    waitForTask(task, 50);
    letWindowsPaint(); // the process's own signals (its error output, its end) arrive meanwhile
    return taskEnded(task);
}

void HostLauncher::waitForTask(TaskId task, int ms)
{
    QProcess* process = m_tasks.value(task);
    if (process && process->state() != QProcess::NotRunning)
        process->waitForFinished(ms);
}

void HostLauncher::stopTask(TaskId task)
{
    QProcess* process = m_tasks.value(task);
    if (!process)
        return;
    processTree::kill(process);
    process->waitForFinished(500);
    takeErrorOutput(task, process);
    m_failures.insert(task, QString());
    m_errorOutput.remove(task);
    m_tasks.remove(task);
    delete process;
}

bool HostLauncher::taskEnded(TaskId task)
{
    QProcess* process = m_tasks.value(task);
    if (!process)
        return true;
    takeErrorOutput(task, process);
    if (process->state() != QProcess::NotRunning)
        return false;
    QString failure;
    if (process->exitStatus() == QProcess::CrashExit) {
        failure =
            PlatformText::tr("The command ended abnormally (%1).").arg(process->errorString());
    } else if (process->exitCode() != 0) {
        failure = QString::fromLocal8Bit(m_errorOutput.value(task)).trimmed();
        if (failure.isEmpty())
            failure =
                PlatformText::tr("The command ended with exit status %1.").arg(process->exitCode());
    }
    m_failures.insert(task, failure);
    m_errorOutput.remove(task);
    m_tasks.remove(task);
    delete process;
    return true;
}

void HostLauncher::takeErrorOutput(TaskId task, QProcess* process)
{
    // A command that writes its errors without end keeps only the last few lines' worth.
    constexpr qsizetype kKept = 4096;
    QByteArray& kept = m_errorOutput[task];
    kept += process->readAllStandardError();
    if (kept.size() > kKept)
        kept.remove(0, kept.size() - kKept);
}

QString HostLauncher::taskFailure(TaskId task)
{
    return m_failures.take(task);
}

} // namespace zorbelt
