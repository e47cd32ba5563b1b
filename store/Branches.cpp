// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Branches.h"

#include "store/Failure.h"
#include "store/FileWrite.h"
#include "store/FolderLock.h"
#include "store/HostFiles.h"
#include "store/Texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace zorbelt {

namespace {

// The tree below from, copied to the new folder to; never over anything already there.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item = it.nextFileInfo();
        const QString target = to + u'/' + QDir(from).relativeFilePath(item.filePath());
        if (item.isDir()) {
            makeFolder(target);
            continue;
        }
        QFile source(item.filePath());
        if (!source.copy(target))
            throw Failure(source.errorString());
    }
}

} // namespace

void createBranch(const QString& path)
{
    makeFolder(path);
}

void createRoot(const QString& path, bool withParents, const QString& copyOf)
{
    if (withParents) {
        const QString parent = QFileInfo(path).path();
        if (!QDir().mkpath(parent))
            throw Failure(StoreText::tr("%1 cannot be made.").arg(QDir::toNativeSeparators(parent)));
    }
    createBranch(path); // fails on anything already there
    if (copyOf.isEmpty())
        return;
    copyTree(copyOf, path);
}

void removeBranch(const QString& path)
{
    requireFolder(path);
    // What a killed save left behind is ours, hidden from every list: it must not keep the user
    // from removing a branch that looks empty.
    clearSaveLeftovers(path);
    clearFolderLock(path);
    removeEmptyFolder(path);
}

} // namespace zorbelt
