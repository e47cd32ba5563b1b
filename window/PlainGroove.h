// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace zorbelt {

/// @brief The desktop's style, with a scroll bar's groove drawn in solid colours. The Fusion
/// style shades the groove with a gradient and half-transparent edges; a tall scroll bar makes
/// that a blend of over a hundred lines, which Qt hands to worker threads and waits for, on
/// every paint of the bar. Arrows and slider stay the style's own, except that a bar with
/// nothing to scroll draws no slider (the style's would be the groove's whole length, blended
/// alike).
class PlainGroove : public QProxyStyle
{
public:
    PlainGroove();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    /// Makes every scroll bar below widget draw through style.
    static void apply(QWidget* widget, PlainGroove* style);
};

} // namespace zorbelt
