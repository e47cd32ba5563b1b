// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: the registry, where the platform's own settings function keeps them.
#include "platform/SettingsPlace.h"

#include "platform/Texts.h"
#include "store/Failure.h"

#include <optional>

#include <qt_windows.h>

namespace zorbelt {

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

QString readHostSetting(const QString& application, const QString& section, const QString& key)
{
    // Where the platform's own settings function keeps them, read as stored: QSettings would
    // rewrite a text starting with "@" and turn lists and numbers into other types.
    const QString place =
        QStringLiteral("Software\\VB and VBA Program Settings\\%1\\%2").arg(application, section);
    const std::optional<QString> value = registryValue(place, key);
    if (!value)
        throw Failure(PlatformText::tr("No value %1 in HKEY_CURRENT_USER\\%2").arg(key, place));
    return *value;
}

} // namespace zorbelt
