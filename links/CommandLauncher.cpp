#include "CommandLauncher.h"

#include "Names.h"

namespace zorbelt {

QString CaptureFile(const QString& programDirectory)
{
    return JoinPath(programDirectory, QStringLiteral("Temp.txt"));
}

CommandLine StartCommand(const QString& path)
{
    CommandLine command;
    command.form = CommandLine::Form::Start;
    command.text = QStringLiteral("Start ") + path;
    command.subject = path;
    return command;
}

CommandLine DosLinkCommand(const QString& target, const QString& programDirectory)
{
    CommandLine command;
    command.form = CommandLine::Form::Shell;
    command.capture = CaptureFile(programDirectory);
    command.text = target + QStringLiteral("> ") + command.capture;
    command.subject = target;
    return command;
}

CommandLine PortLinkCommand(const QString& target, const QString& programDirectory)
{
    CommandLine command;
    command.form = CommandLine::Form::PortCheck;
    command.program = JoinPath(programDirectory, QStringLiteral("Kelvorn.exe"));
    command.capture = CaptureFile(programDirectory);
    command.text =
        command.program + QStringLiteral(" ") + target + QStringLiteral("> ") + command.capture;
    command.subject = target;
    return command;
}

} // namespace zorbelt
