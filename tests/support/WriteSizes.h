// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace zorbelt::test {

/// Sizes a buffered writer treats differently: nothing, one byte, just under and just over the
/// 16 KiB buffer of a Qt file, and far past it. A failed write that one size hides, another shows.
inline const QList<qsizetype> kWriteSizes = {0, 1, 16383, 16385, qsizetype(1) << 20};

} // namespace zorbelt::test
