// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt::test {

/// One failure the program reported: what a message box would have shown.
struct FailureReport
{
    QString description;
    QString title;
};

} // namespace zorbelt::test
