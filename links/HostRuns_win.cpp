// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half.
#include "links/HostRuns.h"

#include <QStringList>

#include <qt_windows.h>

#include <shlwapi.h>

namespace zorbelt {

bool hostRuns(const QString& suffix)
{
    const QString dotted = u'.' + suffix;
    const QStringList runs =
        qEnvironmentVariable("PATHEXT").toLower().split(u';', Qt::SkipEmptyParts);
    if (runs.contains(dotted))
        return true;
    return AssocIsDangerous(reinterpret_cast<const wchar_t*>(dotted.utf16()));
}

} // namespace zorbelt
