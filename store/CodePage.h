// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zorbelt {

/// @brief Windows-1252, the code page entry files are kept in.
///
/// A fixed table rather than a converter looked up by name: every one of the 256 byte values maps
/// to one character and back (the five bytes Windows-1252 leaves undefined map to the C1 controls
/// of the same value, as Windows itself does), so catalogues made on Windows round-trip byte for
/// byte, and no host library decides what an odd byte becomes.
QString decodeCodePage(const char* data, qsizetype size);
inline QString decodeCodePage(const QByteArray& bytes)
{
    return decodeCodePage(bytes.constData(), bytes.size());
}

/// Decodes onto the end of text, without a string in between.
void appendCodePage(QString& text, const char* data, qsizetype size);

/// Appends text in the code page to out. False, with out as it was, when the code page cannot hold
/// one of its characters: nothing is ever replaced.
bool encodeCodePage(QStringView text, QByteArray& out);

} // namespace zorbelt
