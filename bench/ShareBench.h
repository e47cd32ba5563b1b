// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace bench {

/// The measures of a catalogue that others write too: disk_change_to_list, burst_relists,
/// idle_cpu_watching, append_to_view and save_check_overhead, those of them wanted.
void measureShared(const QString& temp, const QString& toolFolder,
                   const std::function<bool(const QString&)>& wanted);

} // namespace bench
