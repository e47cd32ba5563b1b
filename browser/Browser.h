// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BranchLists.h"
#include "browser/BrowserState.h"
#include "browser/BrowserView.h"
#include "browser/ConflictMerge.h"
#include "browser/DiskFollow.h"
#include "browser/EditSession.h"
#include "browser/History.h"
#include "browser/LinkRunner.h"
#include "browser/Undo.h"
#include "links/LinkRefresh.h"
#include "links/LinkServices.h"
#include "store/EntryHistory.h"
#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <memory>
#include <optional>

#include <QCoreApplication>

namespace zorbelt {

class FolderLock;

/// The titles of the window's messages and questions, in the user's language: made when shown,
/// so the translation installed at start-up applies.
class Titles
{
    Q_DECLARE_TR_FUNCTIONS(Titles)

public:
    static QString cantOpenNode() { return tr("Can't open node!"); }
    static QString cantAdd() { return tr("Can't add!"); }
    static QString cantRemove() { return tr("Can't remove!"); }
    static QString cantUpdate() { return tr("Can't update!"); }
    static QString unsavedChanges() { return tr("Unsaved changes"); }
    static QString cantUndo() { return tr("Can't undo!"); }
    static QString cantRedo() { return tr("Can't redo!"); }
    static QString remove() { return tr("Remove"); }
    static QString update() { return tr("Update"); }
    static QString undo() { return tr("Undo"); }
    static QString redo() { return tr("Redo"); }
};

/// @brief The state behind the window and the commands that change it; knows no toolkit.
///
/// Each window event becomes one call here. The browser changes BrowserState and tells the view
/// which fields to show; failures of the commands reach the user through the view. It runs the
/// commands over three parts of its own: BranchLists (moving and listing), EditSession (the
/// entry opened and the text typed for it) and DiskFollow (what others may change, and what
/// they did).
class Browser : private UndoSite
{
    Q_DECLARE_TR_FUNCTIONS(Browser)

public:
    /// view shows the state; questions asks the user what the commands need to know.
    Browser(BrowserView& view, BrowserQuestions& questions, LinkServices services);
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    const BrowserState& state() const { return m_state; }
    /// The catalogue's top branch.
    const QString& root() const { return m_root; }

    /// Runs once when the window loads. False when the user chose not to create a missing
    /// database folder: the program should end.
    bool startUp();
    void selectKind(EntryKind kind);
    void clearFields();

    /// Every change of the branch path goes through here and runs changeBranch once; setting the
    /// path it already has is no change.
    void setBranchPath(const QString& path);
    void changeBranch();
    void selectEntry(const QString& name);
    void openEntry();

    void addItem();
    void removeItem();
    /// Update: writes the value box (or the target) over the entry, unless another writer
    /// changed it since it was opened here; then the user is asked first.
    void saveEntry();
    /// Refresh. A DOS link's command and the port check start a run beside the window and
    /// return at once: followRun brings what they wrote, stopRun ends them.
    void refreshLink();
    /// While a run goes (state().running): shows what it wrote since, and its end.
    void followRun();
    /// Ends a run and what it started; the value box keeps what came and says it was stopped.
    void stopRun();

    /// Takes back the last command of this run that changed the catalogue (Remove, Update, Add,
    /// Branch Add, Branch Remove), and shows where it acted. Asks before writing over a change it
    /// did not make, or onto a name taken meanwhile.
    void undo();
    /// Does again what the last undo took back.
    void redo();
    bool canUndo() const { return m_undo.canUndo(); }
    bool canRedo() const { return m_undo.canRedo(); }

    /// The entry the boxes hold, opened or saved; empty when they hold none.
    const QString& openedEntry() const { return m_session.shownEntry(); }
    /// The versions kept of the entry the boxes hold, newest first.
    QList<EntryVersion> versionsOfOpenedEntry() const;
    /// Writes a kept version as the entry it belongs to: the checked save, which asks when
    /// another writer changed the entry since it was opened here; Ctrl+Z undoes it.
    void restoreVersion(const EntryVersion& version);
    /// When the entry the boxes hold is a sync tool's conflict copy standing beside its entry:
    /// both read and, for a value entry, merged for review. Failures are reported.
    std::optional<ConflictMerge> prepareMerge();
    /// Writes items as the merge's entry (checked against the entry as the merge read it) and
    /// moves the conflict copy to the trash; one Ctrl+Z undoes both. True when the entry was
    /// written (a copy that could not be moved is reported and stays).
    bool saveMerged(const ConflictMerge& merge, const QStringList& items);

    /// Where path is in the catalogue, for the user: its branches from the root down and its
    /// name, joined by "/" ("Contacts/Anna.Node").
    QString placeOf(const QString& path) const override;

    /// The branch the name box's name belongs to: the one shown when it was chosen, typed or
    /// made. Moving to another branch leaves it.
    const QString& nameFolder() const { return m_session.nameFolder(); }
    /// The name box holds a name that got there while another branch was shown: Remove asks
    /// first, and a save asks where.
    bool nameCarriedOver() const { return m_session.nameCarriedOver(); }

    /// Whether the value or target box holds text the user typed and did not save with Update.
    bool hasTypedText() const { return m_session.hasTypedText(); }
    /// Opening an entry, choosing a kind or closing the window drops typed text: before any of
    /// them the window calls this, and the user says whether to save it first (under the name it
    /// was typed for), drop it, or stay. True when the action may go on. After Cancel, or a save
    /// that did not happen, the text stays and the name box shows the entry it was typed for.
    bool settleTypedText() override;

    /// The folders whose changes can change what the window shows: the current branch and the
    /// catalogue's folders above it.
    QStringList watchedFolders() const;
    /// The files whose changes can change what the window shows: the open value entry, or the
    /// file a file link shows.
    QStringList watchedFiles() const;
    /// Something watched changed on disk: the lists are read again (the chosen entry, the name
    /// box and typed text stay), a gone branch gives way to the nearest folder above it, and an
    /// open value entry the user has not typed into shows what is on disk. Never asks and never
    /// reports.
    void followDisk();

    // What the user types goes straight into the state; nothing runs (see EditSession).
    void setNameText(const QString& text) { m_session.setNameText(text); }
    void setTargetText(const QString& text) { m_session.setTargetText(text); }
    void setValueText(const QString& text) { m_session.setValueText(text); }
    void setLvap(bool on) { m_state.lvap = on; }

private:
    /// Shows the entry at path as it is on disk now, dropping what was typed; a gone entry
    /// empties the box.
    void reloadEntry(const QString& path);
    void openEntryAt(const QString& path) override;
    void removeEntry();
    void removeCurrentBranch();
    void removeFolder(const QString& path) override;
    /// A save's question of where to write, when the text came from another branch: the folder
    /// to write in, or nothing for Cancel. replace says the user agreed to replace an entry here.
    std::optional<QString> saveFolder(bool& replace);
    /// The lock of the entry's folder for a save: at once when nobody holds it, else after a
    /// wait beside the window for another window's save to end (bounded; unheld after it).
    std::unique_ptr<FolderLock> lockForSave(const QString& path, const QString& title) override;
    EntryHistory& history() override { return m_history; }

    // What an undo asks of the browser (UndoSite).
    void showWhere(const Step& step, bool stands) override;
    void followLinkFile();
    QString entryPath() const;

    BrowserView& m_view;
    BrowserQuestions& m_questions;
    LinkServices m_services;
    QString m_root;
    /// Every save keeps what it replaces here first.
    EntryHistory m_history{m_root};
    BrowserState m_state;
    BranchLists m_lists{m_state, m_view};
    EditSession m_session{m_state, m_view, m_root};
    DiskFollow m_follow{m_state, m_session, m_root};
    LinkRunner m_runner{m_state, m_view, m_session, m_follow, m_services};
    Undo m_undo{*this, m_questions, m_session, m_state};
};

} // namespace zorbelt
