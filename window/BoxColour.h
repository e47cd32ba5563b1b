// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"

class QWidget;

namespace zorbelt {

/// Gives a text box the background the browser asks for, from the desktop's own palette in
/// every state of the window (active, inactive, disabled).
void setBoxColour(QWidget* box, BoxColour colour);

} // namespace zorbelt
