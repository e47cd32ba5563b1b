// SPDX-License-Identifier: GPL-3.0-or-later
// The host-neutral half: the host's name.
#include "store/HostProcess.h"

#include <QSysInfo>

namespace zorbelt {

QString thisHost()
{
    static const QString host = [] {
        QString name = QSysInfo::machineHostName();
        for (QChar& c : name) {
            if (!c.isLetterOrNumber() && c != u'.')
                c = u'_';
        }
        return name.isEmpty() ? QStringLiteral("host") : name;
    }();
    return host;
}

} // namespace zorbelt
