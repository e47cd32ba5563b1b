// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace bench {

/// Long work beside the window: how long the window's thread is held while the port check runs
/// on a silent host, how soon a command's first line shows, how soon Escape ends a run.
void measureRuns(const QString& temp, const QString& toolFolder,
                 const std::function<bool(const QString&)>& wanted);

} // namespace bench
