// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/LinkRunner.h"

#include "browser/Browser.h"
#include "links/LinkRefresh.h"
#include "store/Failure.h"

namespace zorbelt {

void LinkRunner::resolve(const LinkRequest& request)
{
    stop();
    const bool command = request.kind == EntryKind::EXELink || request.kind == EntryKind::PortLink;
    if (command && !request.target.isEmpty()) {
        m_session.emptyValue();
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
        m_session.emptyValue();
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
        m_session.emptyValue();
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

void LinkRunner::follow()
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

void LinkRunner::stop()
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

void LinkRunner::showRun()
{
    m_state.xValueLines = m_run->value().lines;
    m_state.xValueText.clear();
    m_state.xValueNote = m_run->progress();
    m_view.showField(Field::Value);
}

void LinkRunner::endLoad()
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

void LinkRunner::endRun()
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

} // namespace zorbelt
