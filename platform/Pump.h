// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zorbelt {

/// The one way this program waits on the window's thread: the windows repaint and timers and
/// processes report, while what the user types or clicks is kept and handled once the wait is
/// over, so no command starts in the middle of another. (The wait beside the window, which
/// sleeps until its worker ends rather than looking now and then, runs an event loop with the
/// same rule.)
void letWindowsPaint();

} // namespace zorbelt
