// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// @brief The host's settings store, read by application, section and key.
class SettingsLookup
{
public:
    virtual ~SettingsLookup() = default;

    /// The setting's text. Throws Failure when the lookup fails (empty names, no such setting).
    virtual QString getSetting(const QString& application, const QString& section,
                               const QString& key) = 0;
};

} // namespace zorbelt
