// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the commands that changed the catalogue: no slip of the user's is final, and
// no undo writes over what someone else did meanwhile without asking.
#include "browser/Undo.h"

#include "browser/Browser.h"

#include "store/Branches.h"
#include "store/EntryFile.h"
#include "store/Failure.h"
#include "store/FolderLock.h"
#include "store/Names.h"
#include "store/Paths.h"
#include "store/Trash.h"

#include <QFile>
#include <QFileInfo>

namespace zorbelt {

namespace {

// The entry at path as it stands now, its bytes read: what a later undo or redo compares with.
FileStamp seenNow(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    return withContent(stampOf(path), file.readAll());
}

// A free name beside path for an entry brought back while another took its name: "Shopping
// (2).Node", so it keeps its kind.
QString freeNameBeside(const QString& path)
{
    const QString folder = folderOf(path);
    const QString name = lastComponent(path);
    const QString base = baseName(name);
    const QString rest = name.mid(base.size());
    for (int n = 2;; ++n) {
        const QString candidate =
            joinPath(folder, QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(rest));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

void Undo::undo()
{
    take(true);
}

void Undo::redo()
{
    take(false);
}

void Undo::take(bool undoing)
{
    // Typed text is settled first; when the user saves it, that save is the last command now,
    // and this stops there rather than take back, or do again over, what was just saved.
    const quint64 recorded = m_history.recorded();
    if (!(undoing ? m_history.canUndo() : m_history.canRedo()) || !m_site.settleTypedText() ||
        m_history.recorded() != recorded)
        return;
    Step& step = undoing ? m_history.toUndo() : m_history.toRedo();
    const QString failed = undoing ? Titles::cantUndo() : Titles::cantRedo();
    try {
        if (!(undoing ? undoStep(step) : redoStep(step, Titles::redo())))
            return;
        if (undoing)
            m_history.undone();
        else
            m_history.redone();
    } catch (const GoneFromTrash& gone) {
        // Said once: the step can never be taken, so it goes and the next ones come.
        m_questions.reportFailure(gone.description(), failed, m_site.placeOf(step.path));
        if (undoing)
            m_history.dropToUndo();
        else
            m_history.dropToRedo();
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), failed, m_site.placeOf(step.path));
    }
}

bool Undo::perform(Step step, const QString& title)
{
    bool done = false;
    try {
        if (!redoOne(step, title))
            return false;
        done = true;
        // The first part is done and undoable whatever becomes of the second.
        if (step.alongside && !redoOne(*step.alongside, title))
            step.alongside.reset();
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantUpdate(),
                                  m_site.placeOf(step.path));
        if (!done)
            return false;
        step.alongside.reset();
    }
    record(std::move(step));
    return true;
}

// The step first, then what was done alongside it; a part that cannot be taken stops there, and
// the step stays to be tried again.
bool Undo::undoStep(Step& step)
{
    return undoOne(step) && (!step.alongside || undoOne(*step.alongside));
}

bool Undo::redoStep(Step& step, const QString& title)
{
    return redoOne(step, title) && (!step.alongside || redoOne(*step.alongside, title));
}

bool Undo::undoOne(Step& step)
{
    switch (step.action) {
    case Step::Action::EntryMade:
        return putAway(step, Titles::undo());
    case Step::Action::EntryRemoved:
        return bringBack(step, Titles::undo());
    case Step::Action::EntryUpdated:
        return writeBack(step, step.before, Titles::undo());
    case Step::Action::BranchMade:
        m_site.removeFolder(step.path);
        m_site.showWhere(step, false);
        return true;
    case Step::Action::BranchRemoved:
        createBranch(step.path);
        m_site.showWhere(step, true);
        return true;
    }
    return false;
}

bool Undo::redoOne(Step& step, const QString& title)
{
    switch (step.action) {
    case Step::Action::EntryMade:
        return bringBack(step, title);
    case Step::Action::EntryRemoved:
        return putAway(step, title);
    case Step::Action::EntryUpdated:
        return writeBack(step, step.after, title);
    case Step::Action::BranchMade:
        createBranch(step.path);
        m_site.showWhere(step, true);
        return true;
    case Step::Action::BranchRemoved:
        m_site.removeFolder(step.path);
        m_site.showWhere(step, false);
        return true;
    }
    return false;
}

bool Undo::putAway(Step& step, const QString& title)
{
    const DiskChange change = compareWithDisk(step.path, step.left);
    if (change == DiskChange::Removed)
        throw Failure(Browser::tr("%1 is no longer there.").arg(m_site.placeOf(step.path)));
    if (change != DiskChange::None &&
        !m_questions.confirm(
            title,
            Browser::tr("%1 was changed on disk since. Move it to the trash anyway?")
                .arg(m_site.placeOf(step.path)),
            Browser::tr("Another program or window wrote it after this window "
                        "did; from the trash it can still be restored."),
            Browser::tr("&Move to trash")))
        return false;
    step.trashed = moveToTrash(step.path);
    m_session.forget(step.path);
    m_site.showWhere(step, false);
    return true;
}

bool Undo::bringBack(Step& step, const QString& title)
{
    QString to = step.path;
    if (QFileInfo::exists(to)) {
        const QString other = freeNameBeside(to);
        if (!m_questions.confirm(
                title,
                Browser::tr("%1 is taken: another entry stands under that name now. "
                            "Restore it as %2?")
                    .arg(m_site.placeOf(to), lastComponent(other)),
                Browser::tr("The entry that took the name stays as it is."),
                Browser::tr("Restore &as %1").arg(lastComponent(other))))
            return false;
        to = other;
    }
    restoreFromTrash(step.trashed, to);
    // The entry is this one under its new name now, for every step about it.
    m_history.renamed(step.path, to);
    step.trashed = {};
    step.left = seenNow(to);
    m_site.showWhere(step, true);
    return true;
}

bool Undo::writeBack(Step& step, const QByteArray& bytes, const QString& title)
{
    const bool undoing = title == Titles::undo();
    const bool redoing = title == Titles::redo();
    const QString failureTitle =
        undoing ? Titles::cantUndo() : (redoing ? Titles::cantRedo() : Titles::cantUpdate());
    // What each answer writes: the step's own bytes, not what this window shows.
    const QString place = m_site.placeOf(step.path);
    const QString answers =
        undoing ? Browser::tr("Overwrite writes %1 back as it was before that Update, replacing "
                              "what is on disk now. Reload shows what is on disk now and keeps "
                              "the step to undo later. Cancel writes nothing.")
                      .arg(place)
        : redoing ? Browser::tr("Overwrite writes %1 again as that Update left it, replacing what "
                                "is on disk now. Reload shows what is on disk now and keeps the "
                                "step to redo later. Cancel writes nothing.")
                        .arg(place)
                  : Browser::tr("Overwrite writes %1 as you chose, replacing what is on disk now. "
                                "Reload shows what is on disk now. Cancel writes nothing.")
                        .arg(place);
    bool overwrite = false;
    for (;;) {
        try {
            const SavedEntry saved = [&] {
                const std::unique_ptr<FolderLock> lock = m_site.lockForSave(step.path, title);
                return saveEntryBytes(step.path, bytes, step.left, overwrite, nullptr, lock.get(),
                                      &m_site.history());
            }();
            step.left = saved.stamp;
            break;
        } catch (const StaleEntry& stale) {
            switch (m_questions.askStaleEntry(stale.description(), failureTitle, answers)) {
            case StaleAnswer::Overwrite:
                overwrite = true;
                continue;
            case StaleAnswer::Reload:
                m_site.showWhere(step, true);
                if (m_session.shownEntry() != step.path)
                    m_site.openEntryAt(step.path);
                return false;
            case StaleAnswer::Cancel:
                return false;
            }
        }
    }
    const bool shown = step.path == m_session.shownEntry();
    m_site.showWhere(step, true);
    // The box that held the link shows what it holds now (a value entry showWhere opened).
    if (shown && step.kind == m_state.selectedKind && step.kind != EntryKind::ValueNode)
        m_site.openEntryAt(step.path);
    return true;
}

} // namespace zorbelt
