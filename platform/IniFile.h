// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorbelt {

/// The value of key in section of an INI file's text, as the file holds it: a quoted part loses
/// its quotes and its escapes are decoded the way QSettings writes them, but a comma never splits
/// the value into a list (QSettings would turn "1,5 kg" into two values). Names are compared after
/// QSettings' %-escapes are decoded. Nothing when the section or the key is not there.
std::optional<QString> iniValue(const QByteArray& text, const QString& section, const QString& key);

} // namespace zorbelt
