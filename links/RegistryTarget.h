// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// @brief The three parts of a registry link's target: {application}[section](key).
struct RegistryTarget
{
    QString application;
    QString section;
    QString key;
};

/// The text between the first open and the first close delimiter, by 1-based position arithmetic:
/// it starts at p + 1 and has q - p - 1 characters (p, q are 0 when absent). A start past the end
/// gives the empty text, a length past the end is cut, and a negative length throws Failure; so a
/// close without an open gives the text before the close.
QString delimitedPart(const QString& target, QChar open, QChar close);

/// Splits the target in the order key, section, application. Throws Failure on the first part
/// whose length comes out negative.
RegistryTarget splitRegistryTarget(const QString& target);

} // namespace zorbelt
