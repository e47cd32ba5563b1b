// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QAction;

namespace zorbelt {

/// Shows a command on a button: the button's caption, tooltip and enabled state follow the
/// action's, and a click triggers it. The action, added to the window, carries the command's
/// keys, so a key does what the button does and nothing while the command is disabled.
void showOnButton(QAction* action, QAbstractButton* button);

} // namespace zorbelt
