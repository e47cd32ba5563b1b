// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// @brief Where the program's things are: the catalogue, the port-check tool, the folder its
/// runs capture their output in, and the demo catalogue it may offer.
///
/// A portable program keeps all of them beside itself; an installed one keeps the catalogue
/// and the captures in the user's data folder and its tool where the package put it.
struct Places
{
    enum class Source
    {
        CommandLine,
        BesideProgram,
        UserData
    };

    Places() = default;
    /// The portable places: everything beside the program, the catalogue as its "Database".
    Places(const QString& programDirectory); // NOLINT: a program folder is its portable places

    QString root;          ///< the top branch
    QString toolFolder;    ///< holds "Kelvorn.exe"
    QString captureFolder; ///< where "Temp.txt" and a run's own capture are written
    QString demo;          ///< a demo catalogue to offer when the root is made; may be empty
    Source source = Source::BesideProgram;
    /// The root may be made with the folders above it (the user's data folder may not exist yet).
    bool makeParents() const { return source == Source::UserData; }
};

/// @brief What the start-up knows before it looks for the places.
struct PlaceHints
{
    QString given; ///< a catalogue named on the command line; empty for none
    QString programDirectory;
    QString userData;       ///< the user's data folder; empty where the program is only portable
    QString installedTools; ///< the installed tool folder, relative to the program's; may be empty
    QString
        installedDemo; ///< the installed demo catalogue, relative to the program's; may be empty
};

/// The catalogue named on the command line wins; then a "Database" beside the program; else
/// "Zorbelt/Database" in the user's data folder (or beside the program where there is none).
/// The tool is the one beside the program where there is one, else the installed one.
Places findPlaces(const PlaceHints& hints);

} // namespace zorbelt
