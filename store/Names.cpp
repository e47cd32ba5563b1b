// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Names.h"

#include <QStringList>

namespace zorbelt {

bool isSystemFolder(const QString& name)
{
    static const QStringList kSystemFolders = {
        QStringLiteral("$RECYCLE.BIN"), QStringLiteral("System Volume Information"),
        QStringLiteral("lost+found"),   QStringLiteral("@eaDir"),
        QStringLiteral("#recycle"),     QStringLiteral("RECYCLER")};
    return kSystemFolders.contains(name, Qt::CaseInsensitive);
}

QString baseName(const QString& name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString completeEntryName(const QString& name, const QString& pattern)
{
    const QString suffix = pattern.mid(1);
    if (name.endsWith(suffix, Qt::CaseSensitive))
        return name;
    return baseName(name) + suffix;
}

} // namespace zorbelt
