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
    /// places say where the catalogue, the port-check tool and the captures are (a program
    /// folder gives its portable places).
    explicit Host(const Places& places) : m_places(places) {}
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// What the window's browser reaches outside itself. While a long load runs it lets the
    /// window repaint, but takes no input, so nothing the user does runs in the middle of it.
    LinkServices services();

private:
    SteadyClock m_clock;
    HostLauncher m_launcher;
    HostSettings m_settings;
    Places m_places;
};

} // namespace zorbelt
