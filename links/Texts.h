// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace zorbelt {

/// The translation context of the links' texts the user reads (a run's progress and end, why a
/// file is not handed to its program, the loader's notes), translated when they are made.
class LinksText
{
    Q_DECLARE_TR_FUNCTIONS(LinksText)
};

} // namespace zorbelt
