// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/BrowserView.h"
#include "browser/DiskFollow.h"
#include "browser/EditSession.h"
#include "links/CommandRun.h"
#include "links/FileLoad.h"
#include "links/LinkRefresh.h"
#include "links/LinkServices.h"

#include <QString>

#include <memory>

namespace zorbelt {

/// @brief A refresh's work and what it shows: a command's run or a file's load beside the
/// window, followed to its end, stopped on request; the value box shows what came.
class LinkRunner
{
public:
    LinkRunner(BrowserState& state, BrowserView& view, EditSession& session, DiskFollow& follow,
               LinkServices& services)
        : m_state(state), m_view(view), m_session(session), m_follow(follow), m_services(services)
    {
    }

    /// Resolves request into the value box: a DOS link's command and the port check start a run
    /// and return at once; a file link's load that takes longer than a blink goes on beside.
    void resolve(const LinkRequest& request);
    /// While a run or a load goes (state.running): shows what came since, and its end.
    void follow();
    /// Ends a run or a load and what it started; the box keeps what came and says it stopped.
    void stop();

private:
    void showRun();
    void endRun();
    void endLoad();

    BrowserState& m_state;
    BrowserView& m_view;
    EditSession& m_session;
    DiskFollow& m_follow;
    LinkServices& m_services;
    /// The command running beside the window, while one does.
    std::unique_ptr<CommandRun> m_run;
    /// The file link's load going on beside the window, while one does, and its file.
    std::unique_ptr<FileLoad> m_load;
    QString m_loading;
};

} // namespace zorbelt
