// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CatalogueWalk.h"

#include "store/ConflictCopy.h"
#include "store/Listing.h"
#include "store/Paths.h"

#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace zorbelt {

QString CatalogueEntry::path() const
{
    return joinPath(branch, name);
}

std::optional<EntryKind> kindOfName(const QString& name)
{
    for (const KindInfo& info : kKinds) {
        if (info.kind != EntryKind::Branch && name.endsWith(kindSuffix(info.kind)))
            return info.kind;
    }
    // A sync tool's conflict copy has the kind of the name it stands for.
    const QString original = conflictOriginal(name);
    return original.isEmpty() ? std::nullopt : kindOfName(original);
}

QList<CatalogueEntry> walkCatalogue(const QString& root)
{
    const QThread* thread = QThread::currentThread();
    QList<CatalogueEntry> entries;
    QSet<QString> seen;
    QStringList folders = {root};
    while (!folders.isEmpty() && !thread->isInterruptionRequested()) {
        const QString folder = folders.takeFirst();
        // A link back up the tree would make the walk endless.
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (seen.contains(real))
            continue;
        seen.insert(real);
        const FolderListing listing = listFolder(folder);
        for (const QString& name : listing.entries) {
            if (const std::optional<EntryKind> kind = kindOfName(name))
                entries.append({folder, name, *kind});
        }
        for (qsizetype i = listing.branches.size() - 1; i >= 0; --i)
            folders.prepend(joinPath(folder, listing.branches[i]));
    }
    return entries;
}

} // namespace zorbelt
