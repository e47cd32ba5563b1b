// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QSize>

class QAbstractButton;

namespace zorbelt {

/// The room a button's caption needs with the given font: a push button's text and small
/// margins (its size hint holds a style minimum wider than these buttons), an option's or check
/// box's text beside its indicator, as the style sizes it. An access key's "&" takes no room.
QSize captionSizeNeeded(const QAbstractButton* button, const QFont& font);

/// The factor by which the whole layout grows so that every button's caption fits it with the
/// given font, the buttons standing at their unscaled size: 1 when all fit already. The layout
/// never shrinks, and the text is never drawn smaller than the font.
qreal scaleToFit(const QList<QAbstractButton*>& buttons, const QFont& font);

/// @brief A scale held to the screen: a window of `base` pixels grown by `wanted` that would not
/// fit `available` is grown only as far as it fits, and everything in it with it.
struct ScreenScale
{
    qreal scale = 1.0;
    bool clamped = false; ///< the screen set the scale, not the captions
};
ScreenScale clampToScreen(QSize base, qreal wanted, QSize available);

/// @brief The layout's scale and the window's face for the desktop's font.
struct DesktopFit
{
    qreal scale = 1.0;
    QFont face;
};
/// Text is never drawn smaller than the desktop's font: the whole layout (`base` pixels at the
/// screen's dots per inch) grows by the factor that makes every caption fit at that size, so
/// its proportions stay the layout's. A window that would then not fit `available` grows only as
/// far as it fits, its text with it.
DesktopFit fitToDesktopFont(const QList<QAbstractButton*>& captioned, const QFont& desktop,
                            QSize base, QSize available);

} // namespace zorbelt
