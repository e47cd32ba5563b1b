// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace bench {

/// About 10 MB in 200,000 lines of text, CR LF line ends.
QByteArray bigText();
/// 200,000 values, one per line.
QByteArray manyItems();
/// A program folder with the port-check tool beside it and an empty catalogue.
QString makeProgramFolder(const QString& parent, const QString& toolFrom);
void writeFile(const QString& path, const QByteArray& bytes);
/// A file of bigText repeated to one gibibyte.
void writeGigabyteFile(const QString& path);

} // namespace bench
