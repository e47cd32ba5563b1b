// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>

namespace zorbelt {

namespace {

constexpr int kWidth = 2;

// The ring stands this far outside the control, on every side; nothing else of the style is
// asked of it.
class RingStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return kWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window), m_window(window)
{
    auto* style = new RingStyle;
    style->setParent(this);
    setStyle(style);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    follow(window->focusWidget());
}

void FocusRing::follow(QWidget* focused)
{
    if (focused && focused != m_window && focused->window() == m_window) {
        setWidget(focused);
        show();
    } else if (focused && focused->window() == m_window) {
        setWidget(nullptr);
        hide();
    }
    // The focus in another window leaves the ring where it was, for when this one is back.
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(r.x(), r.y(), r.width(), kWidth, colour);
    painter.fillRect(r.x(), r.bottom() - kWidth + 1, r.width(), kWidth, colour);
    painter.fillRect(r.x(), r.y(), kWidth, r.height(), colour);
    painter.fillRect(r.right() - kWidth + 1, r.y(), kWidth, r.height(), colour);
}

} // namespace zorbelt
