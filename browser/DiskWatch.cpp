// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/DiskWatch.h"

#include <QFileInfo>
#include <QSet>

namespace zorbelt {

DiskWatch::DiskWatch(QObject* parent) : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::noteChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        // A watch holds the file the name had when it was made: after a replace by rename it
        // would go on watching the old one. Watched again, the name's file now is.
        m_watcher.removePath(path);
        if (QFileInfo::exists(path))
            m_watcher.addPath(path);
        noteChange();
    });
    connect(&m_delay, &QTimer::timeout, this, [this] {
        if (m_paused) {
            m_pending = true;
            return;
        }
        emit changed();
    });
}

void DiskWatch::noteChange()
{
    // Not restarted by later changes: a burst that goes on for seconds is still read every
    // kDelayMs, and the first change shows soon.
    if (!m_delay.isActive())
        m_delay.start();
}

void DiskWatch::resume()
{
    m_paused = false;
    if (m_pending) {
        m_pending = false;
        noteChange();
    }
}

void DiskWatch::watch(const QStringList& folders, const QStringList& files)
{
    replace(folders, m_watcher.directories());
    replace(files, m_watcher.files());
}

void DiskWatch::releaseAll()
{
    // Under Wine a watch on a folder above holds it too: every watch goes until the next
    // watch(), which the window sets again once the command is done.
    watch({}, {});
}

void DiskWatch::replace(const QStringList& wanted, const QStringList& watched)
{
    const QSet<QString> keep(wanted.begin(), wanted.end());
    QStringList gone;
    for (const QString& path : watched) {
        if (!keep.contains(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    const QSet<QString> have(watched.begin(), watched.end());
    QStringList added;
    for (const QString& path : wanted) {
        if (!have.contains(path) && QFileInfo::exists(path))
            added.append(path);
    }
    // A path that is not there (yet) cannot be watched; it is tried again with the next set.
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

} // namespace zorbelt
