// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The value stored under key in section of application's settings, as the host keeps them (the
/// registry on Windows, an INI file elsewhere), read as stored. Throws Failure saying where it
/// looked when there is none.
QString readHostSetting(const QString& application, const QString& section, const QString& key);

} // namespace zorbelt
