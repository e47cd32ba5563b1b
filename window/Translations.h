// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace zorbelt {

/// Installs the translations of the program and of Qt's own texts (the standard buttons) for the
/// first of locale's languages that has one; English, the texts' own language, needs none. Qt's
/// are looked for beside the program first (the Windows package carries them there), then where
/// Qt keeps them. Gives whether the program's own translation was found.
bool installTranslations(const QLocale& locale = QLocale());

} // namespace zorbelt
