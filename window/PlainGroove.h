// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace zorbelt {

/// @brief The style in use, with a scroll bar's groove drawn in solid colours. The Fusion
/// style shades the groove with a gradient and half-transparent edges; a tall scroll bar makes
/// that a blend of over a hundred lines, which Qt hands to worker threads and waits for, on
/// every paint of the bar. Arrows and slider stay the style's own, except that a bar with
/// nothing to scroll draws no slider (the style's would be the groove's whole length, blended
/// alike).
class PlainGroove : public QProxyStyle
{
public:
    /// Wraps base, which it then owns.
    explicit PlainGroove(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    /// Makes the application's style, whichever the user chose, draw its scroll bars so: every
    /// bar, in every window, made now or later. Once; later calls do nothing.
    static void install();
};

} // namespace zorbelt
