// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/BrowserView.h"
#include "browser/EditSession.h"
#include "browser/History.h"
#include "store/FolderLock.h"

#include <QString>

#include <memory>

namespace zorbelt {

class EntryHistory;

/// @brief What an undo needs of the browser it belongs to: typed text settled first, where a step
/// acted shown as the user would find it, an entry opened, a save's folder locked, a place named.
class UndoSite
{
public:
    virtual ~UndoSite() = default;
    virtual bool settleTypedText() = 0;
    /// Shows where a step acted: its branch, its kind, its entry chosen (when it stands).
    virtual void showWhere(const Step& step, bool stands) = 0;
    virtual void openEntryAt(const QString& path) = 0;
    /// Removes the empty branch at path, nothing holding it open.
    virtual void removeFolder(const QString& path) = 0;
    virtual std::unique_ptr<FolderLock> lockForSave(const QString& path, const QString& title) = 0;
    /// Where a save keeps what it replaces.
    virtual EntryHistory& history() = 0;
    virtual QString placeOf(const QString& path) const = 0;
};

/// @brief Undo and redo of the commands of this run that changed the catalogue: no slip of the
/// user's is final, and no undo writes over what someone else did meanwhile without asking.
class Undo
{
public:
    Undo(UndoSite& site, BrowserQuestions& questions, EditSession& session,
         const BrowserState& state)
        : m_site(site), m_questions(questions), m_session(session), m_state(state)
    {
    }

    /// A command that changed the catalogue: the newest step, dropping what was undone.
    void record(Step step) { m_history.record(std::move(step)); }
    /// Takes back the newest step, showing where it acted; asks before writing over a change it
    /// did not make, or onto a name taken meanwhile.
    void undo();
    /// Does again what the last undo took back.
    void redo();
    /// Does a step for the first time, as a redo does it (asking before writing over a change it
    /// did not make), and records it when done: a restore, a merge. title names the command.
    /// True when the step was done and recorded; what was to be done alongside it and could not
    /// be is reported and left out of the step.
    bool perform(Step step, const QString& title);
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

private:
    /// Takes back (undoing) or does again the next step, reporting why it could not.
    void take(bool undoing);
    /// The step and what was done alongside it.
    bool undoStep(Step& step);
    bool redoStep(Step& step, const QString& title);
    bool undoOne(Step& step);
    bool redoOne(Step& step, const QString& title);
    /// Moves the step's entry into the trash, asking first when it is not as the step left it.
    bool putAway(Step& step, const QString& title);
    /// Brings the step's entry back from the trash; onto a name taken meanwhile only as another
    /// name, when the user agrees.
    bool bringBack(Step& step, const QString& title);
    /// Writes bytes over the step's entry, asking first when it is not as the step left it.
    bool writeBack(Step& step, const QByteArray& bytes, const QString& title);

    UndoSite& m_site;
    BrowserQuestions& m_questions;
    EditSession& m_session;
    const BrowserState& m_state;
    History m_history;
};

} // namespace zorbelt
