// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace bench {

/// The measures of an entry's history and a merge: history_save_overhead,
/// history_window_1000_versions and merge_200k_items, those of them wanted.
void measureHistory(const QString& temp, const QString& toolFolder,
                    const std::function<bool(const QString&)>& wanted);

} // namespace bench
