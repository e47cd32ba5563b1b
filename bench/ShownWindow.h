// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Host.h"
#include "window/Window.h"

namespace bench {

/// The real window on a program folder, started and shown, as a measure meets it.
struct ShownWindow
{
    explicit ShownWindow(const QString& program) : host(program), window(host.services())
    {
        window.start();
        window.show();
    }
    zorbelt::Host host;
    zorbelt::Window window;
};

} // namespace bench
