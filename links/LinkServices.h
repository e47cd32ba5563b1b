// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/Clock.h"
#include "links/CommandLauncher.h"
#include "links/SettingsLookup.h"
#include "store/Places.h"

#include <QString>

#include <functional>

namespace zorbelt {

/// @brief What a refresh reaches outside itself: the host's launcher, settings and clock.
struct LinkServices
{
    CommandLauncher& launcher;
    SettingsLookup& settings;
    Clock& clock;
    /// Where the catalogue, the port-check tool and the captures are.
    Places places;
    /// Called now and then while a long load runs, so the window can repaint; may be empty.
    std::function<void()> keepAlive;
    /// How long a file link's load may hold the caller before it goes on beside it (the window's
    /// is short); -1 waits for the end, as a caller without an event loop must.
    int loadBesideAfterMs = -1;
};

} // namespace zorbelt
