// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkServices.h"
#include "platform/HostLauncher.h"
#include "platform/HostSettings.h"
#include "platform/SteadyClock.h"

#include <QString>

namespace zorbelt {

/// @brief The host objects a running program lends to its window: the launcher, the settings
/// lookup and the clock, made once where the program starts; tests and the benchmark start one
/// the same way.
class Host
{
public:
    /// programDirectory is where the catalogue and the port-check tool are looked for.
    explicit Host(const QString& programDirectory) : m_programDirectory(programDirectory) {}
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// What the window's browser reaches outside itself. While a long load runs it lets the
    /// window repaint, but takes no input, so nothing the user does runs in the middle of it.
    LinkServices services();

private:
    SteadyClock m_clock;
    HostLauncher m_launcher;
    HostSettings m_settings;
    QString m_programDirectory;
};

} // namespace zorbelt
