// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half: an INI file in the settings folder.
#include "platform/SettingsPlace.h"

#include "platform/IniFile.h"
#include "platform/Texts.h"
#include "store/Failure.h"

#include <QFile>
#include <QSettings>

#include <optional>

namespace zorbelt {

QString readHostSetting(const QString& application, const QString& section, const QString& key)
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    // The INI reader would turn an unquoted comma into a list; the value is read as the file
    // holds it instead.
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(
            PlatformText::tr("No settings file %1 (%2)").arg(file.fileName(), file.errorString()));
    const std::optional<QString> value = iniValue(file.readAll(), section, key);
    if (!value) {
        throw Failure(
            PlatformText::tr("No key %1 in [%2] of %3").arg(key, section, file.fileName()));
    }
    return *value;
}

} // namespace zorbelt
