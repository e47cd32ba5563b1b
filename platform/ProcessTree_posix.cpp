// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half: a process group.
#include "platform/ProcessTree.h"

#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace zorbelt::processTree {

void runInShell(QProcess* process, const QString& line)
{
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments({QStringLiteral("-c"), line});
}

void prepare(QProcess* process)
{
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
}

void started(QProcess*) {}

void kill(QProcess* process)
{
    if (process->processId() > 0)
        ::kill(-pid_t(process->processId()), SIGKILL);
    process->kill();
}

} // namespace zorbelt::processTree
