// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt::test {

/// One failure the program reported: what a message box would have shown.
struct FailureReport
{
    QString description;
    QString title;
    QString aimedAt = {}; ///< the entry or branch the command was aimed at
};

} // namespace zorbelt::test
