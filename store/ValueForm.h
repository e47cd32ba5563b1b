// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// @brief How one value is written so that the item reader gives back exactly that value.
enum class ValueForm
{
    Plain,     ///< as it stands: no comma, no leading blank or double quote, no line break
    Quoted,    ///< between double quotes, which the reader strips
    Impossible ///< it needs the quotes and holds a double quote (or a line break) itself
};

ValueForm valueForm(QStringView value);

/// The value box's lines (CR LF between them) as an entry's text, each line in the form that
/// reads back as exactly that line; lines that need nothing keep every character. Throws Failure
/// naming the first line no form can hold.
QString valueTextForSaving(const QString& text);

/// The target as an entry's text: quoted when it needs it. Throws Failure when no form holds it.
QString targetTextForSaving(const QString& target);

} // namespace zorbelt
