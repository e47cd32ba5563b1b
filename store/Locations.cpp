// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Locations.h"

#include "store/Paths.h"

#include <QCoreApplication>

namespace zorbelt {

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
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

} // namespace zorbelt
