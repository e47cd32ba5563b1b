// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/CommandLauncher.h"

#include "store/Paths.h"

namespace zorbelt {

QString captureFile(const QString& captureFolder)
{
    return joinPath(captureFolder, QStringLiteral("Temp.txt"));
}

CommandLine startCommand(const QString& path)
{
    CommandLine command;
    command.form = CommandLine::Form::Start;
    command.text = QStringLiteral("Start ") + path;
    command.subject = path;
    return command;
}

CommandLine dosLinkCommand(const QString& target, const QString& captureFolder)
{
    CommandLine command;
    command.form = CommandLine::Form::Shell;
    command.capture = captureFile(captureFolder);
    command.text = target + QStringLiteral("> ") + command.capture;
    command.subject = target;
    return command;
}

CommandLine portLinkCommand(const QString& target, const Places& places)
{
    CommandLine command;
    command.form = CommandLine::Form::PortCheck;
    command.program = joinPath(places.toolFolder, QStringLiteral("Kelvorn.exe"));
    command.capture = captureFile(places.captureFolder);
    command.text =
        command.program + QStringLiteral(" ") + target + QStringLiteral("> ") + command.capture;
    command.subject = target;
    return command;
}

} // namespace zorbelt
