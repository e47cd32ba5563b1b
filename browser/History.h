// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/EntryKind.h"
#include "store/FileStamp.h"
#include "store/Trash.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace zorbelt {

/// @brief One command of the window's that changed the catalogue, with what it takes to undo it
/// and to do it again.
struct Step
{
    enum class Action
    {
        EntryMade,     ///< Add, or an Update that made a new entry
        EntryRemoved,  ///< Remove: the entry is in the trash
        EntryUpdated,  ///< Update over an entry that was there
        BranchMade,    ///< Branch Add
        BranchRemoved, ///< Branch Remove
    };

    Action action = Action::EntryMade;
    QString path;                          ///< the entry or branch
    EntryKind kind = EntryKind::ValueNode; ///< the kind selected when it was done
    /// Where the entry is while it is in the trash: after a Remove, after an undone Add.
    TrashedFile trashed = {};
    QByteArray before = {}; ///< EntryUpdated: the bytes it replaced
    QByteArray after = {};  ///< EntryUpdated: the bytes it wrote
    /// The entry as this step, or its last undo or redo, left it on disk: an undo or a redo
    /// writes over nothing else unasked.
    FileStamp left = {};
    /// A step done together with this one and undone with it (a merge: the entry written, the
    /// conflict copy moved to the trash), one Ctrl+Z for both.
    std::shared_ptr<Step> alongside = {};
};

/// @brief The commands of this run that can be undone, and those undone that can be done again.
///
/// A new command drops what was undone: redo follows undo only.
class History
{
public:
    /// How many steps were ever recorded: tells whether something was recorded meanwhile.
    quint64 recorded() const { return m_recorded; }

    void record(Step step)
    {
        ++m_recorded;
        m_steps.resize(m_done);
        m_steps.append(std::move(step));
        if (m_steps.size() > kMostSteps)
            m_steps.removeFirst();
        m_done = m_steps.size();
    }

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    /// The step an undo would take back.
    Step& toUndo() { return m_steps[m_done - 1]; }
    /// The step a redo would do again.
    Step& toRedo() { return m_steps[m_done]; }
    void undone() { --m_done; }
    void redone() { ++m_done; }
    /// The step an undo would take back can never be taken back (its entry left the trash):
    /// it goes, and the steps before it are next.
    void dropToUndo()
    {
        m_steps.removeAt(m_done - 1);
        --m_done;
    }
    /// The step a redo would do again can never be done again: it goes, and so do the steps
    /// undone after it, which built on it.
    void dropToRedo() { m_steps.resize(m_done); }
    /// An entry came back under another name: every step about it follows it there.
    void renamed(const QString& from, const QString& to)
    {
        for (Step& step : m_steps) {
            for (Step* part = &step; part; part = part->alongside.get()) {
                if (part->path == from)
                    part->path = to;
            }
        }
    }
    /// How many steps are kept, done or undone.
    qsizetype size() const { return m_steps.size(); }
    static constexpr qsizetype kMostSteps = 100;

private:
    QList<Step> m_steps;
    qsizetype m_done = 0; ///< the steps before this index are done; the rest were undone
    quint64 m_recorded = 0;
};

} // namespace zorbelt
