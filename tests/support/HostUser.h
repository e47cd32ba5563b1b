// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who the tests run as, on any host: Windows has no numeric user and no root.

#include <QString>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace zorbelt::test {

/// Whether the tests run with the powers of root (who ignores permission bits and may mount).
inline bool runAsRoot()
{
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0;
#endif
}

/// The user's number, as the trash names a drive's own trash folder (".Trash-1000").
inline QString userNumber()
{
#ifdef Q_OS_WIN
    return QStringLiteral("0");
#else
    return QString::number(::getuid());
#endif
}

} // namespace zorbelt::test
