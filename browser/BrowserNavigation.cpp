// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through the branch tree, and bringing an entry into the two boxes.
#include "browser/Browser.h"

#include "links/LinkRefresh.h"
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/Listing.h"
#include "store/Paths.h"

#include <QFileInfo>

namespace zorbelt {

void Browser::setBranchPath(const QString& path)
{
    if (!m_lists.moveTo(path))
        return;
    changeBranch();
    m_lists.forgetReading();
}

void Browser::changeBranch()
{
    // Navigation stays inside the root: a shorter path is set back to the root, which runs this
    // again, nested, to its end before this run goes on.
    const QString clamped = clampToRoot(m_state.dirPath, m_root);
    if (clamped != m_state.dirPath)
        setBranchPath(clamped);

    if (isDeeperThanRoot(m_state.dirPath, m_root) && m_state.selectedKind == EntryKind::Branch) {
        m_session.choose(lastComponent(m_state.dirPath));
        m_state.fnCaret = int(m_state.fnText.size());
        m_view.placeCaret();
    }
    m_lists.setFileFolder(m_state.dirPath);
}

void Browser::selectEntry(const QString& name)
{
    m_session.choose(name);
}

void Browser::openEntry()
{
    openEntryAt(entryPath());
}

void Browser::openEntryAt(const QString& path)
{
    stopRun(); // its output belongs to the entry opened before
    m_session.emptyValue();
    m_session.emptyTarget();
    m_session.holdsNothing();

    QStringList items;
    try {
        EntryContent content = readEntry(path);
        items = std::move(content.items);
        m_session.filled({path, content.encoding, std::move(content.stamp), content.bytes});
    } catch (const Failure& failure) {
        m_questions.reportFailure(failure.description(), Titles::cantOpenNode(), placeOf(path));
        return;
    }

    const bool empty = items.isEmpty();
    // The selected kind decides which box the items fill, whatever the file's suffix says.
    if (m_state.selectedKind == EntryKind::ValueNode) {
        m_session.showValues(std::move(items));
    } else {
        m_state.yValueText = empty ? QStringLiteral("[Empty]") : items.last();
        m_view.showField(Field::Target);
    }

    if (!empty)
        refreshLink();
}

void Browser::reloadEntry(const QString& path)
{
    // Not the stamp, which throws where the folder cannot be searched: this runs while a save's
    // question is answered, and an entry that cannot be told apart from gone is shown as gone.
    if (QFileInfo::exists(path)) {
        openEntryAt(path);
        return;
    }
    // Gone: what is on disk is nothing, and the list says so too.
    m_session.holdsNothing();
    m_session.emptyValue();
    m_lists.rereadFileList();
}

void Browser::followRun()
{
    m_runner.follow();
}

void Browser::stopRun()
{
    m_runner.stop();
}

void Browser::refreshLink()
{
    m_runner.resolve(LinkRequest{m_state.selectedKind, m_state.yValueText, m_state.lvap});
}

QString Browser::entryPath() const
{
    return joinPath(m_state.fileFolder, m_state.fnText);
}

namespace {

bool isBranchStep(const Step& step)
{
    return step.action == Step::Action::BranchMade || step.action == Step::Action::BranchRemoved;
}

} // namespace

void Browser::showWhere(const Step& step, bool stands)
{
    QString branch = step.path;
    if (!isBranchStep(step) || !stands)
        branch = parentPath(step.path);
    if (branch == m_state.dirPath) {
        // The same branch: only what changed in it is read again.
        if (isBranchStep(step))
            m_lists.rereadBranches();
        else
            m_lists.rereadFileList();
    } else {
        setBranchPath(branch);
    }
    if (isBranchStep(step))
        return;
    if (m_state.selectedKind != step.kind && m_state.isKindEnabled(step.kind))
        selectKind(step.kind);
    m_session.choose(stands ? lastComponent(step.path) : QString());
    // A value entry that stands is shown as it is now, so the box, the caption and the name
    // agree, and a save after it keeps the entry's encoding. A link is only chosen: opening one
    // would run its command.
    if (stands && step.kind == EntryKind::ValueNode && m_state.selectedKind == step.kind)
        openEntryAt(step.path);
}

} // namespace zorbelt
