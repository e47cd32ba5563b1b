// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace zorbelt {

/// The translation contexts of the layers below the window, whose texts the user reads in
/// messages. Each text is translated when it is made, never at start-up, so the translation the
/// program installs applies (the window's classes have their own tr()).
class StoreText
{
    Q_DECLARE_TR_FUNCTIONS(StoreText)
};

class LinksText
{
    Q_DECLARE_TR_FUNCTIONS(LinksText)
};

class PlatformText
{
    Q_DECLARE_TR_FUNCTIONS(PlatformText)
};

} // namespace zorbelt
