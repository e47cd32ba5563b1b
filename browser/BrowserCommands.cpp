// SPDX-License-Identifier: GPL-3.0-or-later
// Add, Remove and Update: each catches its own failures and reports them under its own title.
#include "browser/Browser.h"

#include "store/Branches.h"
#include "store/EntryFile.h"
#include "store/EntryKind.h"
#include "store/Failure.h"
#include "store/FolderLock.h"
#include "store/Listing.h"
#include "store/Locations.h"
#include "store/NameRules.h"
#include "store/Names.h"
#include "store/Paths.h"
#include "store/Trash.h"
#include "store/ValueForm.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace zorbelt {

namespace {

// The value box shows "[Empty]" for an entry without values: that line is the window's, not a
// value. Only lines that are the placeholder and nothing else (any case, blanks around it) are
// dropped; a value that merely holds the word is the user's and is kept.
bool isPlaceholder(QStringView line)
{
    return line.trimmed().compare(QLatin1String("[Empty]"), Qt::CaseInsensitive) == 0;
}

QString withoutPlaceholderLines(const QString& text)
{
    if (!text.contains(QLatin1String("[Empty]"), Qt::CaseInsensitive))
        return text; // a large value is not split for nothing
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) { return isPlaceholder(line); });
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void Browser::addItem()
{
    QString aimedAt;
    try {
        refuseNameOutsideBranch(m_state.fnText);
        if (m_state.selectedKind != EntryKind::Branch) {
            m_session.choose(completeEntryName(m_state.fnText, m_state.filePattern));
            aimedAt = placeOf(entryPath());
            refuseHiddenName(m_state.fnText);
            refuseNonPortableName(m_state.fnText);
            // A new entry, whatever stood under its name before: its content is known here, so
            // an Update that follows writes over nothing unseen.
            const MadeEntry made = createEntry(entryPath());
            m_session.made({entryPath(), kHostEncoding, made.stamp, made.bytes});
            m_undo.record(Step{.action = Step::Action::EntryMade,
                               .path = entryPath(),
                               .kind = m_state.selectedKind,
                               .left = made.stamp});
            m_lists.rereadFileList();
        } else {
            const QString path = joinPath(m_state.dirPath, m_state.fnText);
            aimedAt = placeOf(path);
            refuseHiddenName(m_state.fnText);
            refuseNonPortableName(m_state.fnText);
            createBranch(path);
            m_undo.record(
                Step{.action = Step::Action::BranchMade, .path = path, .kind = EntryKind::Branch});
            m_lists.rereadBranches();
        }
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantAdd(), aimedAt);
    }
}

void Browser::removeItem()
{
    if (m_state.selectedKind != EntryKind::Branch)
        removeEntry();
    else
        removeCurrentBranch();
}

void Browser::removeEntry()
{
    QString path;
    try {
        refuseNameOutsideBranch(m_state.fnText);
        path = entryPath();
        // A carried-over name the branch shown does not hold is no question: nothing is there.
        if (nameCarriedOver() && !QFileInfo::exists(path)) {
            throw Failure(Browser::tr("%1 is not there: the branch shown has no entry of that "
                                      "name, so nothing was removed.")
                              .arg(placeOf(path)));
        }
        // The name came along from another branch: the entry it names here is not one the user
        // chose, so Remove asks before acting on it.
        if (nameCarriedOver() &&
            !m_questions.confirm(Titles::remove(), Browser::tr("Remove %1?").arg(placeOf(path)),
                                 Browser::tr("The name was chosen in another branch; this is the "
                                             "entry of that name in the branch shown."),
                                 Browser::tr("&Remove")))
            return;
        try {
            Step step{
                .action = Step::Action::EntryRemoved, .path = path, .kind = m_state.selectedKind};
            step.trashed = moveToTrash(path);
            m_undo.record(std::move(step));
        } catch (const NoTrash& noTrash) {
            if (!m_questions.confirm(
                    Titles::remove(), Browser::tr("Remove %1 for good?").arg(placeOf(path)),
                    Browser::tr("This drive has no trash (%1), so the entry cannot "
                                "be brought back.")
                        .arg(noTrash.description()),
                    Browser::tr("&Remove for good")))
                return;
            deleteEntry(path);
        }
        m_lists.rereadFileList();
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantRemove(), placeOf(path));
        return;
    }
    m_session.forget(path);
    // The entry the boxes show stays theirs: when another was removed, the name box names the
    // shown one again, so what is typed next and the commands after it go there.
    const QString shown = m_session.shownEntry();
    m_session.choose(!shown.isEmpty() && folderOf(shown) == m_state.fileFolder
                         ? lastComponent(shown)
                         : QString());
}

void Browser::removeFolder(const QString& path)
{
    m_view.releaseFolder(path);
    removeBranch(path);
}

void Browser::removeCurrentBranch()
{
    if (isDeeperThanRoot(m_state.dirPath, m_root)) {
        const QString path = m_state.dirPath;
        try {
            removeFolder(path);
        } catch (const Failure& failure) {
            m_questions.reportFailure(withLeftovers(failure, path),
                                      Titles::cantRemove(), placeOf(path));
            return;
        }
        m_undo.record(
            Step{.action = Step::Action::BranchRemoved, .path = path, .kind = EntryKind::Branch});
        // The removed folder cannot stay current: its parent becomes the branch, so no list
        // shows a folder that is gone.
        setBranchPath(parentPath(path));
    }
    m_session.choose(QString());
}

std::optional<QString> Browser::saveFolder(bool& replace)
{
    replace = false;
    if (!nameCarriedOver())
        return m_state.fileFolder;
    const QString here = joinPath(m_state.fileFolder, m_state.fnText);
    const QString nameFolder = m_session.nameFolder();
    const SaveWhereQuestion question{placeOf(joinPath(nameFolder, m_state.fnText)), placeOf(here),
                                     !QFileInfo(nameFolder).isDir(), QFileInfo::exists(here)};
    switch (m_questions.askSaveWhere(question)) {
    case SaveWhereAnswer::WhereOpened:
        if (question.openedGone)
            return std::nullopt;
        return nameFolder;
    case SaveWhereAnswer::Here:
        // The user named this entry: the text is aimed here from now on.
        replace = question.replacesHere;
        m_session.aimHere();
        return m_state.fileFolder;
    case SaveWhereAnswer::Cancel:
        break;
    }
    return std::nullopt;
}

std::unique_ptr<FolderLock> Browser::lockForSave(const QString& path, const QString& title)
{
    const QString folder = folderOf(path);
    auto lock = std::make_unique<FolderLock>(folder, FolderLock::Wait::No);
    if (!lock->busy())
        return lock;
    lock.reset();
    m_questions.waitBeside(
        Browser::tr("Waiting for another window to finish saving in %1...").arg(placeOf(folder)),
        title, [&] { lock = std::make_unique<FolderLock>(folder); });
    return lock;
}

void Browser::saveEntry()
{
    const bool value = m_state.selectedKind == EntryKind::ValueNode;
    QString text;
    QString path = entryPath();
    bool overwrite = false;
    try {
        refuseNameOutsideBranch(m_state.fnText);
        const std::optional<QString> folder = saveFolder(overwrite);
        if (!folder)
            return;
        path = joinPath(*folder, m_state.fnText);
        // Only a name Update would make is held to the stricter rules: an entry made elsewhere
        // under such a name is saved where it stands.
        if (!stampOf(path).exists)
            refuseNonPortableName(m_state.fnText);
        if (value) {
            text = withoutPlaceholderLines(m_state.xValueText);
            // Opening shows every value followed by CR LF and the write adds one more: without
            // this each unchanged save would grow the list by one empty value.
            if (text.endsWith(QLatin1String("\r\n")))
                text.chop(2);
            text = valueTextForSaving(text);
        } else {
            text = isPlaceholder(m_state.yValueText) ? QString()
                                                     : targetTextForSaving(m_state.yValueText);
        }
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantUpdate(), placeOf(path));
        return;
    }

    for (;;) {
        try {
            const EditSession::KnownEntry& was = m_session.known();
            const TextEncoding kept = path == was.path ? was.encoding : kHostEncoding;
            const bool known = path == was.path && was.bytes;
            SavedEntry saved = [&] {
                const std::unique_ptr<FolderLock> lock = lockForSave(path, Titles::update());
                return saveEntryText(path, text, kept, m_session.seenAt(path), overwrite,
                                     known ? &*was.bytes : nullptr, lock.get(), &m_history);
            }();
            if (!saved.previous) {
                m_undo.record(Step{.action = Step::Action::EntryMade,
                                   .path = path,
                                   .kind = m_state.selectedKind,
                                   .left = saved.stamp});
            } else if (*saved.previous != saved.bytes) {
                m_undo.record(Step{.action = Step::Action::EntryUpdated,
                                   .path = path,
                                   .kind = m_state.selectedKind,
                                   .before = std::move(*saved.previous),
                                   .after = saved.bytes,
                                   .left = saved.stamp});
            }
            m_session.wrote({path, saved.encoding, saved.stamp, saved.bytes});
            return;
        } catch (const StaleEntry& stale) {
            const QString answers = Browser::tr(
                "Overwrite saves what this window shows over it. Reload shows what is on disk "
                "and drops what you typed. Cancel writes nothing and keeps your text.");
            switch (m_questions.askStaleEntry(stale.description(), Titles::cantUpdate(), answers)) {
            case StaleAnswer::Overwrite:
                overwrite = true;
                continue;
            case StaleAnswer::Reload:
                reloadEntry(path);
                return;
            case StaleAnswer::Cancel:
                return;
            }
        } catch (const Failure& failure) {
            m_questions.reportFailure(failure.description(), Titles::cantUpdate(), placeOf(path));
            return;
        }
    }
}

bool Browser::settleTypedText()
{
    if (!hasTypedText())
        return true;
    const QString chosen = m_state.fnText;
    const QString chosenFolder = m_session.nameFolder();
    const EditSession::TypedFor typedFor = m_session.typedFor();
    const QString description = typedFor.name.isEmpty()
                                    ? Browser::tr("The boxes hold changes not saved with Update.")
                                    : Browser::tr("%1 has changes not saved with Update.")
                                          .arg(placeOf(joinPath(typedFor.folder, typedFor.name)));
    switch (m_questions.askUnsavedText(description, Titles::unsavedChanges())) {
    case UnsavedAnswer::Discard:
        // Dropped, not kept for whatever comes next: the boxes hold no entry now.
        m_session.emptyValue();
        m_session.emptyTarget();
        m_session.holdsNothing();
        return true;
    case UnsavedAnswer::Save:
        m_session.chooseIn(typedFor.name, typedFor.folder);
        saveEntry();
        if (hasTypedText())
            return false; // not saved: it failed, or the user chose to keep it at a question
        m_session.chooseIn(chosen, chosenFolder);
        return true;
    case UnsavedAnswer::Cancel:
        m_session.chooseIn(typedFor.name, typedFor.folder);
        return false;
    }
    return false;
}

void Browser::undo()
{
    m_undo.undo();
}

void Browser::redo()
{
    m_undo.redo();
}

QString Browser::placeOf(const QString& path) const
{
    return zorbelt::placeOf(path, m_root);
}

} // namespace zorbelt
