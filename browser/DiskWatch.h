// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace zorbelt {

/// @brief Watches the few folders and files the window shows and says, once per burst, that
/// something there changed.
///
/// Watches are a per-user limit of the host, so only what is shown is watched, and the set is
/// replaced as the window moves. A burst of changes (a sync tool writing many files, a script)
/// gives one changed() a short while after its first change, not one per change.
class DiskWatch : public QObject
{
    Q_OBJECT

public:
    /// How long after the first change of a burst changed() comes.
    static constexpr int kDelayMs = 150;

    explicit DiskWatch(QObject* parent = nullptr);

    /// Watches exactly these folders and files from now on. Paths already watched stay watched
    /// (a file replaced by a rename is watched again under its name).
    void watch(const QStringList& folders, const QStringList& files);
    /// Lets go of every watch at once, until the next watch(): a folder about to be removed
    /// must be held by none, and under Wine a watch on a folder above holds it too.
    void releaseAll();
    /// Holds changed() back until resume(); changes meanwhile are kept and reported then.
    void pause() { m_paused = true; }
    void resume();

signals:
    void changed();

private:
    void noteChange();
    void replace(const QStringList& wanted, const QStringList& watched);

    QFileSystemWatcher m_watcher;
    QTimer m_delay;
    bool m_paused = false;
    bool m_pending = false;
};

} // namespace zorbelt
