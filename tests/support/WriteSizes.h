// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QTest>

namespace zorbelt::test {

/// Sizes a buffered writer treats differently: nothing, one byte, just under and just over the
/// 16 KiB buffer of a Qt file, and far past it. A failed write that one size hides, another shows.
inline const QList<qsizetype> kWriteSizes = {0, 1, 16383, 16385, qsizetype(1) << 20};

/// The data table of a test that writes: columns (QString operation, qsizetype size), a row for
/// `sized` at each size, and a row for `small`, whose writing is always its own few bytes.
inline void addWriteSizeRows(const QString& sized, const QString& small)
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qsizetype>("size");
    for (qsizetype size : kWriteSizes)
        QTest::addRow("%s %lld characters", qPrintable(sized), qlonglong(size)) << sized << size;
    QTest::addRow("%s", qPrintable(small)) << small << qsizetype(0);
}

} // namespace zorbelt::test
