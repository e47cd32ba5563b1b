// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who the tests run as, on any host: Windows has no numeric user and no root.

#include <QString>

#ifdef Q_OS_WIN
#include <QLibrary>
#else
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

/// Whether a Windows build runs under Wine, whose Recycle Bin gives a file back only where it
/// stood.
inline bool underWine()
{
#ifdef Q_OS_WIN
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace zorbelt::test
