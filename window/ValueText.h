// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The browser keeps the value box's text with CR LF line ends, as the entry files have them;
/// the text widget takes and gives "\n". These convert at the window's edge, both ways.

/// CR LF and a lone CR become LF, in one pass: the value may be 10 MB.
QString toWidgetText(const QString& text);

/// From the document's raw text (not toPlainText(), which turns no-break spaces into spaces and
/// would change the user's values on the next save). Blocks end with a paragraph separator
/// there, and Shift+Enter leaves a line separator; both are a line end to the user.
QString fromWidgetText(const QString& raw);

} // namespace zorbelt
