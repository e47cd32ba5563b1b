// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/Clock.h"
#include "links/CommandLauncher.h"
#include "links/SettingsLookup.h"

#include <QString>

#include <functional>

namespace zorbelt {

/// @brief What a refresh reaches outside itself: the host's launcher, settings and clock.
struct LinkServices
{
    CommandLauncher& launcher;
    SettingsLookup& settings;
    Clock& clock;
    QString programDirectory;
    /// Called now and then while a long load runs, so the window can repaint; may be empty.
    std::function<void()> keepAlive;
};

} // namespace zorbelt
