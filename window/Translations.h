// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace zorbelt {

/// Installs the translations of the program and of Qt's own texts (the standard buttons) for the
/// first of locale's languages the program has: English (the texts' own, translated only where a
/// count needs its plural) or German. Qt's are taken in that same language, beside the program
/// first (the Windows package carries them there), then where Qt keeps them. Gives whether a
/// language other than English was chosen.
bool installTranslations(const QLocale& locale = QLocale());

} // namespace zorbelt
