// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostSettings.h"

#include "platform/IniFile.h"
#include "store/Failure.h"

#include <QFile>
#include <QSettings>

namespace zorbelt {

QString HostSettings::getSetting(const QString& application, const QString& section,
                                 const QString& key)
{
    if (application.isEmpty() || section.isEmpty() || key.isEmpty())
        throw Failure(QStringLiteral("A setting needs an application, a section and a key."));
    // The application names a file in the settings folder; a name with a path in it would read
    // a file from elsewhere.
    if (application.contains(u'/') || application.contains(u'\\'))
        throw Failure(QStringLiteral("\"%1\" is not an application name.").arg(application));

    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    const QString name = section + u'/' + key;
#ifdef Q_OS_WIN
    // The registry keeps a value's text as written; nothing there splits it.
    if (!settings.contains(name))
        throw Failure(QStringLiteral("No setting %1 for %2.").arg(name, application));
    return settings.value(name).toString();
#else
    // The INI reader would turn an unquoted comma into a list; the value is read as the file
    // holds it instead.
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("No settings file %1 (%2)").arg(file.fileName(),
                                                                      file.errorString()));
    const std::optional<QString> value = iniValue(file.readAll(), section, key);
    if (!value) {
        throw Failure(
            QStringLiteral("No key %1 in [%2] of %3").arg(key, section, file.fileName()));
    }
    return *value;
#endif
}

} // namespace zorbelt
