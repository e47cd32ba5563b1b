// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace zorbelt {

namespace {

constexpr int kWidth = 2;

} // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window), m_window(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown only around a control that has the focus, not with the window before any has.
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    follow(window->focusWidget());
}

void FocusRing::follow(QWidget* focused)
{
    // The focus in another window leaves the ring where it was, for when this one is back.
    if (!focused || focused->window() != m_window)
        return;
    if (m_followed)
        m_followed->removeEventFilter(this);
    m_followed = focused != m_window ? focused : nullptr;
    if (m_followed)
        m_followed->installEventFilter(this);
    place();
}

void FocusRing::place()
{
    if (!m_followed || !m_followed->isVisible()) {
        hide();
        return;
    }
    const QRect around = QRect(m_followed->mapTo(m_window, QPoint(0, 0)), m_followed->size())
                             .adjusted(-kWidth, -kWidth, kWidth, kWidth);
    setGeometry(around);
    // Only the ring itself is this widget: what it surrounds is drawn and clicked as ever.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_followed) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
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
