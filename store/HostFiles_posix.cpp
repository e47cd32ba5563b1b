// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "store/HostFiles.h"

#include "store/Descriptor.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace zorbelt {

bool hardLink(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void syncFolder(const QString& folder)
{
    const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace zorbelt
