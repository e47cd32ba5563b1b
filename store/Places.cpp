// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Places.h"

#include "store/Locations.h"
#include "store/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace zorbelt {

namespace {

const QString kTool = QStringLiteral("Kelvorn.exe");

// A path the user typed, as the program builds its own: absolute, without "." or "..", with
// the host's separator and no trailing one, so that the root's length means what it says.
QString asProgramPath(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QString below(const QString& programDirectory, const QString& relative)
{
    return relative.isEmpty() ? QString() : asProgramPath(programDirectory + u'/' + relative);
}

} // namespace

Places::Places(const QString& programDirectory)
    : root(databaseRoot(programDirectory)), toolFolder(programDirectory),
      captureFolder(programDirectory)
{
}

Places findPlaces(const PlaceHints& hints)
{
    Places places(hints.programDirectory);
    const bool portable = QFileInfo(places.root).isDir();
    if (!portable && !hints.userData.isEmpty()) {
        // An installed program may not write beside itself: its captures go where its
        // catalogue would be made.
        const QString own =
            joinPath(QDir::toNativeSeparators(hints.userData), QStringLiteral("Zorbelt"));
        places.root = databaseRoot(own);
        places.captureFolder = own;
        places.source = Places::Source::UserData;
    }
    if (!hints.given.isEmpty()) {
        places.root = asProgramPath(hints.given);
        places.source = Places::Source::CommandLine;
    }

    const QString installedTools = below(hints.programDirectory, hints.installedTools);
    if (!QFileInfo::exists(joinPath(places.toolFolder, kTool)) && !installedTools.isEmpty() &&
        QFileInfo::exists(joinPath(installedTools, kTool)))
        places.toolFolder = installedTools;

    const QString demo = below(hints.programDirectory, hints.installedDemo);
    if (!demo.isEmpty() && QFileInfo(demo).isDir())
        places.demo = demo;
    return places;
}

} // namespace zorbelt
