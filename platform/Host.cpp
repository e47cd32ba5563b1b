// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Host.h"

#include "platform/Pump.h"

namespace zorbelt {

LinkServices Host::services()
{
    // A load that ends within a blink shows at once; a longer one goes on beside the window.
    return {m_launcher, m_settings, m_clock, m_places, letWindowsPaint, 100};
}

} // namespace zorbelt
