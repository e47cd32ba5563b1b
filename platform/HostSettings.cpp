// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostSettings.h"

#include "platform/SettingsPlace.h"
#include "platform/Texts.h"
#include "store/Failure.h"

namespace zorbelt {

QString HostSettings::getSetting(const QString& application, const QString& section,
                                 const QString& key)
{
    if (application.isEmpty() || section.isEmpty() || key.isEmpty())
        throw Failure(PlatformText::tr("A setting needs an application, a section and a key."));
    // The application names a file in the settings folder; a name with a path in it would read
    // a file from elsewhere.
    if (application.contains(u'/') || application.contains(u'\\'))
        throw Failure(PlatformText::tr("\"%1\" is not an application name.").arg(application));
    return readHostSetting(application, section, key);
}

} // namespace zorbelt
