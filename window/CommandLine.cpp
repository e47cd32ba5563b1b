// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace zorbelt {

namespace {

// The context of the command line's texts, which are made before any window.
class CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

// The options every Qt program takes (QApplication reads them after this parser), so that
// "zorbelt -platform offscreen" or "-style Fusion" still start; none is shown in the help.
void acceptQtOptions(QCommandLineParser& parser)
{
    const QStringList withValue{
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "display",       "session", "style",
        "stylesheet",  "qmljsdebugger"};
    for (const QString& name : withValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : {QStringLiteral("reverse"), QStringLiteral("widgetcount")}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLineAnswer endWith(int status, const QString& error)
{
    CommandLineAnswer answer;
    answer.start = false;
    answer.status = status;
    answer.error = QStringLiteral("zorbelt: ") + error + u'\n';
    return answer;
}

} // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineText::tr("Keeps a personal catalogue of values and links in a folder tree."));
    // Qt's own options are single-dash words ("-platform"), so no short options are compacted.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("catalogue"),
        CommandLineText::tr(
            "The catalogue folder to open. Without it: the folder Database beside the program "
            "where there is one, else Zorbelt/Database in your data folder."),
        CommandLineText::tr("[CATALOGUE]"));
    acceptQtOptions(parser);

    if (!parser.parse(arguments))
        return endWith(2, parser.errorText());
    // --help-all, which the help option brings along, shows the same: Qt's own options are
    // those of every Qt program.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        CommandLineAnswer answer;
        answer.start = false;
        answer.output = parser.helpText();
        return answer;
    }
    if (parser.isSet(version)) {
        CommandLineAnswer answer;
        answer.start = false;
        answer.output = QCoreApplication::applicationName() + u' ' +
                        QCoreApplication::applicationVersion() + u'\n';
        return answer;
    }

    const QStringList given = parser.positionalArguments();
    if (given.size() > 1)
        return endWith(2, CommandLineText::tr("one catalogue at a time, not %1")
                              .arg(given.join(QStringLiteral(", "))));
    CommandLineAnswer answer;
    if (given.isEmpty())
        return answer;
    const QString path = given.constFirst();
    const QFileInfo folder(path);
    if (!folder.exists())
        return endWith(1, CommandLineText::tr("%1: no such folder").arg(path));
    if (!folder.isDir())
        return endWith(1, CommandLineText::tr("%1: not a folder").arg(path));
    // A folder is read by listing it (read) and opening what is in it (search).
    if (!folder.isReadable() || !folder.isExecutable())
        return endWith(
            1, CommandLineText::tr("%1: the folder cannot be read (permission denied)").arg(path));
    answer.catalogue = path;
    return answer;
}

} // namespace zorbelt
