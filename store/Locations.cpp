// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Locations.h"

#include "store/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace zorbelt {

QString programDirectory()
{
    // Qt gives "/" on every host; every path here is folder + separator + name, with the
    // host's separator, so a Windows path is not half one and half the other.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString databaseRoot(const QString& programDirectory)
{
    return joinPath(programDirectory, QStringLiteral("Database"));
}

QString branchBelowRoot(const QString& branch, const QString& root)
{
    const QString name = lastComponent(root);
    if (branch.size() <= root.size())
        return name;
    return name + branch.mid(root.size());
}

QString placeOf(const QString& path, const QString& root)
{
    if (path.size() > root.size() && path.startsWith(root + kSeparator)) {
        QString place = path.mid(root.size() + kSeparator.size());
        place.replace(kSeparator, QStringLiteral("/"));
        return place;
    }
    return path == root ? lastComponent(root) : path;
}

} // namespace zorbelt
