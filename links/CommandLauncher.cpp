// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/CommandLauncher.h"

#include "store/Paths.h"

namespace zorbelt {

QString captureFile(const QString& programDirectory)
{
    return joinPath(programDirectory, QStringLiteral("Temp.txt"));
}

CommandLine startCommand(const QString& path)
{
    CommandLine command;
    command.form = CommandLine::Form::Start;
    command.text = QStringLiteral("Start ") + path;
    command.subject = path;
    return command;
}

CommandLine dosLinkCommand(const QString& target, const QString& programDirectory)
{
    CommandLine command;
    command.form = CommandLine::Form::Shell;
    command.capture = captureFile(programDirectory);
    command.text = target + QStringLiteral("> ") + command.capture;
    command.subject = target;
    return command;
}

CommandLine portLinkCommand(const QString& target, const QString& programDirectory)
{
    CommandLine command;
    command.form = CommandLine::Form::PortCheck;
    command.program = joinPath(programDirectory, QStringLiteral("Kelvorn.exe"));
    command.capture = captureFile(programDirectory);
    command.text =
        command.program + QStringLiteral(" ") + target + QStringLiteral("> ") + command.capture;
    command.subject = target;
    return command;
}

} // namespace zorbelt
