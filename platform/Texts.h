// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace zorbelt {

/// The translation context of the host's texts the user reads (a command's end, a setting not
/// found), translated when they are made.
class PlatformText
{
    Q_DECLARE_TR_FUNCTIONS(PlatformText)
};

} // namespace zorbelt
