// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace zorbelt {

/// The translation context of the store's texts the user reads (its failures, the kinds'
/// captions). Each text is translated when it is made, never at start-up, so the translation the
/// program installs applies.
class StoreText
{
    Q_DECLARE_TR_FUNCTIONS(StoreText)
};

} // namespace zorbelt
