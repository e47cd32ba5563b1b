// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HostSettings.h"

#include "platform/IniFile.h"
#include "platform/Texts.h"
#include "store/Failure.h"

#include <QFile>
#include <QSettings>

#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace zorbelt {

#ifdef Q_OS_WIN
namespace {

// A value under HKEY_CURRENT_USER as text: a text as it is (an expandable one unexpanded), a
// number in decimal, a list of texts one per line. Nothing when the key or the value is missing
// or holds bytes of another kind.
std::optional<QString> registryValue(const QString& subkey, const QString& name)
{
    const auto* key = reinterpret_cast<const wchar_t*>(subkey.utf16());
    const auto* value = reinterpret_cast<const wchar_t*>(name.utf16());
    DWORD type = 0;
    DWORD size = 0;
    const DWORD flags = RRF_RT_ANY | RRF_NOEXPAND;
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, flags, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    QByteArray data(qsizetype(size) + 4, '\0');
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, flags, &type, data.data(), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char16_t*>(data.constData());
    const qsizetype units = qsizetype(size / sizeof(char16_t));
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        QString read = QString::fromUtf16(text, units);
        const qsizetype end = read.indexOf(QChar(0)); // the stored terminator, if any
        if (end >= 0)
            read.truncate(end);
        return read;
    }
    case REG_MULTI_SZ: {
        QStringList lines = QString::fromUtf16(text, units).split(QChar(0));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines.join(QStringLiteral("\r\n"));
    }
    case REG_DWORD:
        return QString::number(*reinterpret_cast<const quint32*>(data.constData()));
    case REG_QWORD:
        return QString::number(*reinterpret_cast<const quint64*>(data.constData()));
    default:
        return std::nullopt;
    }
}

} // namespace
#endif

QString HostSettings::getSetting(const QString& application, const QString& section,
                                 const QString& key)
{
    if (application.isEmpty() || section.isEmpty() || key.isEmpty())
        throw Failure(PlatformText::tr("A setting needs an application, a section and a key."));
    // The application names a file in the settings folder; a name with a path in it would read
    // a file from elsewhere.
    if (application.contains(u'/') || application.contains(u'\\'))
        throw Failure(PlatformText::tr("\"%1\" is not an application name.").arg(application));

#ifdef Q_OS_WIN
    // Where the platform's own settings function keeps them, read as stored: QSettings would
    // rewrite a text starting with "@" and turn lists and numbers into other types.
    const QString place =
        QStringLiteral("Software\\VB and VBA Program Settings\\%1\\%2").arg(application, section);
    const std::optional<QString> value = registryValue(place, key);
    if (!value)
        throw Failure(PlatformText::tr("No value %1 in HKEY_CURRENT_USER\\%2").arg(key, place));
    return *value;
#else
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
#endif
}

} // namespace zorbelt
