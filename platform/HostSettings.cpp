#include "HostSettings.h"

#include "Failure.h"

#include <QSettings>

namespace zorbelt {

QString HostSettings::GetSetting(const QString& application, const QString& section,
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
    if (!settings.contains(name))
        throw Failure(QStringLiteral("No setting %1 for %2.").arg(name, application));
    const QVariant value = settings.value(name);
    // The INI reader turns a value with a comma into a list; show it as it was written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace zorbelt
