// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/SettingsLookup.h"

namespace zorbelt {

/// @brief getSetting over the host's native settings: on Linux the INI file
/// "<application>.conf" in the user's configuration folder, sections as groups; on Windows the
/// registry under the user's software key.
class HostSettings : public SettingsLookup
{
public:
    QString getSetting(const QString& application, const QString& section,
                       const QString& key) override;
};

} // namespace zorbelt
