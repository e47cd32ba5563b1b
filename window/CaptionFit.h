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

/// Whether every button's caption fits its width with the given font.
bool captionsFit(const QList<QAbstractButton*>& buttons, const QFont& font);

/// The largest font, from the given one down in quarter points to 6 points, with which every
/// button's caption fits its width. Only font metrics are asked: nothing is set on a widget, so
/// the caller sets the result once.
QFont fitCaptions(QFont font, const QList<QAbstractButton*>& buttons);

/// fitCaptions, remembered in memoFile: every size tried loads a font engine, so a start-up finds
/// the size the last one chose. A remembered size is taken when the font, the style, the
/// captions and their widths are the ones it was found for and every caption still fits it;
/// otherwise the sizes are searched and the result remembered. A memo that cannot be read or
/// written only costs the search.
QFont fitCaptionsRemembered(const QFont& font, const QList<QAbstractButton*>& buttons,
                            const QString& memoFile);

/// Where the window remembers its caption size: a file in the user's cache folder, or nothing
/// where there is no such folder.
QString captionFitMemoFile();

} // namespace zorbelt
