// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pump.h"

#include <QCoreApplication>

namespace zorbelt {

void letWindowsPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zorbelt
