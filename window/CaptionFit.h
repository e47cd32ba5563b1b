// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>

class QAbstractButton;

namespace zorbelt {

/// The width a button's caption needs with the given font: a push button's text and small
/// margins (its size hint holds a style minimum wider than these buttons), an option's or check
/// box's text beside its indicator, as the style sizes it.
int captionWidthNeeded(const QAbstractButton* button, const QFont& font);

/// The largest font, from the given one down in quarter points to 6 points, with which every
/// button's caption fits its width. Only font metrics are asked: nothing is set on a widget, so
/// the caller sets the result once.
QFont fitCaptions(QFont font, const QList<QAbstractButton*>& buttons);

} // namespace zorbelt
