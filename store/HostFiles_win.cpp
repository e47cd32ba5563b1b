// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half.
#include "store/HostFiles.h"

#include <QDir>

#include <qt_windows.h>

namespace zorbelt {

bool hardLink(const QString& from, const QString& to)
{
    const QString target = QDir::toNativeSeparators(to);
    const QString source = QDir::toNativeSeparators(from);
    return CreateHardLinkW(reinterpret_cast<const wchar_t*>(target.utf16()),
                           reinterpret_cast<const wchar_t*>(source.utf16()), nullptr);
}

void syncFolder(const QString& folder)
{
    Q_UNUSED(folder);
}

} // namespace zorbelt
