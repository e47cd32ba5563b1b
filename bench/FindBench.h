// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bench {

/// Find over 100,000 entries in 1,000 branches: a keystroke's name results, and a whole value
/// search with the longest the window waited meanwhile.
void measureFind(const QString& temp, const QString& toolFolder);

} // namespace bench
