// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorbelt {

/// @brief What the command line asks for: start the window on a catalogue (empty: find it), or
/// answer on the terminal and end with a status.
struct CommandLineAnswer
{
    bool start = true;
    QString catalogue; ///< the folder named on the command line, as given; empty for none
    int status = 0;    ///< the exit status where the program ends at once
    QString output;    ///< what goes to standard output (help, version)
    QString error;     ///< what goes to standard error (one line saying what is wrong)
};

/// Reads "zorbelt [CATALOGUE]", --help and --version from arguments (the program's name first).
/// A catalogue that is missing, not a folder or not readable ends the program with status 1;
/// an unknown option or a second catalogue with status 2, as a command-line tool would.
CommandLineAnswer readCommandLine(const QStringList& arguments);

} // namespace zorbelt
