// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Host.h"

#include <QCoreApplication>

namespace zorbelt {

LinkServices Host::services()
{
    return {m_launcher, m_settings, m_clock, m_programDirectory,
            [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }};
}

} // namespace zorbelt
