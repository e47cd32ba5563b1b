// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: a job object holds the run's processes.
#include "platform/ProcessTree.h"

#include <QProcess>

#include <qt_windows.h>

#include <memory>

namespace zorbelt::processTree {

void runInShell(QProcess* process, const QString& line)
{
    process->setProgram(QStringLiteral("cmd"));
    process->setNativeArguments(QStringLiteral("/c ") + line);
}

namespace {

const QString kJobName = QStringLiteral("zorbelt-job");

// The job and the process's start-up information, kept with the QProcess and gone with it. Found
// again by its name: QProcess has children of its own.
class Job : public QObject
{
public:
    explicit Job(QProcess* process) : QObject(process) { setObjectName(kJobName); }
    ~Job() override
    {
        if (handle)
            CloseHandle(handle);
    }
    HANDLE handle = nullptr;
    PROCESS_INFORMATION* information = nullptr;
};

Job* jobOf(QProcess* process)
{
    return static_cast<Job*>(process->findChild<QObject*>(kJobName, Qt::FindDirectChildrenOnly));
}

} // namespace

void prepare(QProcess* process)
{
    auto* job = new Job(process);
    job->handle = CreateJobObjectW(nullptr, nullptr);
    process->setCreateProcessArgumentsModifier([job](QProcess::CreateProcessArguments* arguments) {
        arguments->flags |= CREATE_NO_WINDOW;
        if (job->handle)
            arguments->flags |= CREATE_SUSPENDED;
        job->information = arguments->processInformation;
    });
}

void started(QProcess* process)
{
    Job* job = jobOf(process);
    if (!job || !job->handle || !job->information)
        return;
    // A process that cannot join (one already in a job that forbids it, before Windows 8) runs
    // as it is: it still ends when stopped, only its children might not.
    AssignProcessToJobObject(job->handle, job->information->hProcess);
    ResumeThread(job->information->hThread);
}

void kill(QProcess* process)
{
    if (Job* job = jobOf(process); job && job->handle)
        TerminateJobObject(job->handle, 1);
    process->kill();
}

} // namespace zorbelt::processTree
