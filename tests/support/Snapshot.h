// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a folder tree holds, to compare before and after a command.

#include "store/EntryHistory.h"
#include "tests/support/Catalogue.h"

#include <QDirIterator>
#include <QMap>

namespace zorbelt::test {

/// Every file under folder (hidden ones too) with its bytes, and every folder, keyed by the path
/// below folder; files named `ignored` are left out, and so is the entries' history, which the
/// history's own tests compare.
inline QMap<QString, QByteArray> snapshot(const QString& folder, const QString& ignored = {})
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!ignored.isEmpty() && it.fileName() == ignored)
            continue;
        if ((path + QLatin1Char('/')).contains(QLatin1Char('/') + kHistoryFolderName + QLatin1Char('/')))
            continue;
        files.insert(path.mid(folder.size()), it.fileInfo().isDir() ? QByteArray("<folder>")
                                                                    : Catalogue::read(path));
    }
    return files;
}

} // namespace zorbelt::test
