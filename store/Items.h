#pragma once

#include <QByteArray>
#include <QStringList>

namespace zorbelt {

/// @brief Splits an entry file's bytes into items, by sequential item input.
///
/// Items are separated by commas and line ends (CR LF, LF or CR); the line end after an item goes
/// with it, so a blank line is one empty item. Spaces before an item are skipped. An item that
/// begins with a double quote runs to the next double quote and loses the quotes; whatever stands
/// between that closing quote and the next separator is dropped. An unquoted item keeps its
/// trailing blanks and any quotes inside it. The end is tested before each item: a file whose last
/// line is blank yields a final empty item, and zero bytes yield no item.
QStringList ParseItems(const QByteArray& bytes);

/// Opens, reads and closes the file, then ParseItems. Throws Failure when it cannot be read.
QStringList ReadItems(const QString& path);

/// Whether text written as an entry's content reads back as exactly that one item.
bool ReadsBackAsOneItem(const QString& text);

} // namespace zorbelt
