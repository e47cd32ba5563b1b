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
    emptyValueBox();
    emptyTargetBox();
    m_session.holdsNothing();

    QStringList items;
    try {
        EntryContent content = readEntry(path);
        items = std::move(content.items);
        m_session.filled({path, content.encoding, std::move(content.stamp), content.bytes});
    } catch (const Failure& failure) {
        m_view.reportFailure(failure.description(), Titles::cantOpenNode(), placeOf(path));
        return;
    }

    const bool empty = items.isEmpty();
    // The selected kind decides which box the items fill, whatever the file's suffix says.
    if (m_state.selectedKind == EntryKind::ValueNode) {
        showValueItems(std::move(items));
    } else {
        m_state.yValueText = empty ? QStringLiteral("[Empty]") : items.last();
        m_view.showField(Field::Target);
    }

    if (!empty)
        refreshLink();
}

void Browser::showValueItems(QStringList items)
{
    if (items.isEmpty())
        items.append(QStringLiteral("[Empty]"));
    qsizetype length = 0;
    for (const QString& item : std::as_const(items))
        length += item.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& item : std::as_const(items)) {
        text += item;
        text += QStringLiteral("\r\n");
    }
    m_state.xValueText = std::move(text);
    m_state.xValueLines.reset();
    m_state.xValueEdited = false;
    m_view.showField(Field::Value);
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
    emptyValueBox();
    m_lists.rereadFileList();
}

void Browser::emptyValueBox()
{
    m_state.xValueText.clear();
    m_state.xValueLines.reset();
    m_state.xValueNote.clear();
    m_state.xValueEdited = false;
    m_view.showField(Field::Value);
}

void Browser::emptyTargetBox()
{
    m_state.yValueText.clear();
    m_state.yValueEdited = false;
    m_view.showField(Field::Target);
}

void Browser::refreshLink()
{
    resolveIntoBox(LinkRequest{m_state.selectedKind, m_state.yValueText, m_state.lvap});
}

void Browser::resolveIntoBox(const LinkRequest& request)
{
    stopRun();
    const bool command = request.kind == EntryKind::EXELink || request.kind == EntryKind::PortLink;
    if (command && !request.target.isEmpty()) {
        emptyValueBox();
        m_follow.followedFile.clear();
        try {
            m_run = std::make_unique<CommandRun>(request, m_services);
        } catch (const Failure& failure) {
            m_state.xValueNote = failure.description();
            m_view.showField(Field::Value);
            return;
        }
        m_state.running = true;
        m_view.showField(Field::Buttons);
        showRun();
        return;
    }
    if (request.kind == EntryKind::FileLink && !request.lvap && !request.target.isEmpty()) {
        emptyValueBox();
        m_follow.followedFile.clear();
        m_load = std::make_unique<FileLoad>(request.target, m_services);
        m_loading = request.target;
        if (m_load->waitFor(m_services.loadBesideAfterMs)) {
            endLoad();
            return;
        }
        m_state.running = true;
        m_state.xValueNote = Browser::tr("Loading %1\u2026").arg(request.target);
        m_view.showField(Field::Value);
        m_view.showField(Field::Buttons);
        return;
    }
    if (!request.target.isEmpty()) {
        // The box empties before the refresh runs, as it will empty anyway: while a command
        // runs, the window must not go on showing an earlier result whose capture file the
        // command is rewriting.
        emptyValueBox();
    }
    LinkValue value{std::move(m_state.xValueText), std::move(m_state.xValueLines), {}};
    zorbelt::resolveLink(request, value, m_services);
    m_state.xValueText = std::move(value.text);
    m_state.xValueLines = std::move(value.lines);
    m_state.xValueNote = std::move(value.failure);
    // A file link's lines are the file's as it goes on changing; other kinds show one run.
    m_follow.followedFile =
        request.kind == EntryKind::FileLink && m_state.xValueLines ? request.target : QString();
    m_view.showField(Field::Value);
}

void Browser::followRun()
{
    if (m_load && m_load->done())
        endLoad();
    if (!m_run)
        return;
    const qint64 before = m_run->value().lines ? m_run->value().lines->lineCount() : 0;
    if (m_run->follow()) {
        endRun();
        return;
    }
    const QString progress = m_run->progress();
    if (m_run->value().lines->lineCount() != before || progress != m_state.xValueNote)
        showRun();
}

void Browser::stopRun()
{
    if (m_load) {
        m_load->stop();
        endLoad();
    }
    if (!m_run)
        return;
    m_run->stop();
    endRun();
}

void Browser::showRun()
{
    m_state.xValueLines = m_run->value().lines;
    m_state.xValueText.clear();
    m_state.xValueNote = m_run->progress();
    m_view.showField(Field::Value);
}

void Browser::endLoad()
{
    QString failure;
    try {
        m_load->finish();
    } catch (const Failure& f) {
        failure = f.description();
    }
    if (m_load->abandoned())
        failure = Browser::tr("Stopped. The file did not answer in time, so nothing read from it "
                              "is shown.");
    else if (m_load->stopped())
        failure = Browser::tr("Stopped. What was read until then is shown.");
    LinkValue value = m_load->value();
    if (failure.isEmpty())
        failure = value.failure; // a pipe past the limit says why it ended there
    m_load.reset();
    m_state.xValueText = std::move(value.text);
    m_state.xValueLines = std::move(value.lines);
    m_state.xValueNote = failure;
    // A file link's lines are the file's as it goes on changing.
    m_follow.followedFile = m_state.xValueLines ? m_loading : QString();
    const bool wasRunning = m_state.running;
    m_state.running = false;
    m_view.showField(Field::Value);
    if (wasRunning)
        m_view.showField(Field::Buttons);
}

void Browser::endRun()
{
    LinkValue value = m_run->value();
    m_run.reset();
    m_state.xValueLines = std::move(value.lines);
    m_state.xValueText = std::move(value.text);
    m_state.xValueNote = std::move(value.failure);
    m_state.running = false;
    m_view.showField(Field::Value);
    m_view.showField(Field::Buttons);
}

QString Browser::entryPath() const
{
    return joinPath(m_state.fileFolder, m_state.fnText);
}

} // namespace zorbelt
