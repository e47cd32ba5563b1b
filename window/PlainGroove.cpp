// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PlainGroove.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

namespace zorbelt {

PlainGroove::PlainGroove(QStyle* base) : QProxyStyle(base) {}

void PlainGroove::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarGroove) ||
        baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect rect = bar->rect;
    const QColor groove = bar->palette.button().color().darker(105);
    painter->fillRect(rect, groove);
    // The edge toward the contents, where the style draws its outline.
    const QColor edge = bar->palette.window().color().darker(140);
    if (bar->orientation == Qt::Horizontal)
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), edge);
    else
        painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), edge);
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~SC_ScrollBarGroove;
    // With nothing to scroll the style draws a slider the whole groove long, blended like the
    // groove: the bar shows its arrows and an empty groove instead.
    if (bar->minimum == bar->maximum)
        rest.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void PlainGroove::install()
{
    // The application's style becomes the proxy's base, owned by it from then on.
    if (!dynamic_cast<PlainGroove*>(QApplication::style()))
        QApplication::setStyle(new PlainGroove(QApplication::style()));
}

} // namespace zorbelt
