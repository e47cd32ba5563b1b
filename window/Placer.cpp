// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Placer.h"

#include "window/Frame.h"
#include "window/Twips.h"

#include <QShortcut>

namespace zorbelt {

namespace {

QRect scaled(const QRect& twips, qreal dpi)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height(), dpi);
}

// A row that other rows stand in is a frame or a group: it holds controls, it takes no focus.
bool holdsControls(const ControlPlace& place)
{
    for (const ControlPlace& other : kControlPlaces) {
        if (other.frame && qstrcmp(other.frame, place.name) == 0)
            return true;
    }
    return false;
}

} // namespace

QWidget* Placer::parentOf(const ControlPlace& place) const
{
    return place.frame ? m_window->findChild<QWidget*>(QLatin1String(place.frame)) : m_window;
}

void Placer::placed(QWidget* control, const ControlPlace& place)
{
    control->setObjectName(QLatin1String(place.name));
    control->setGeometry(scaled(place.twips, m_dpi));
    m_made.append({control, &place});
}

void Placer::placeAt(qreal dpi) const
{
    for (const Made& made : m_made)
        made.control->setGeometry(scaled(made.place->twips, dpi));
}

void Placer::orderKeys() const
{
    QWidget* previous = nullptr;
    for (const Made& made : m_made) {
        if (holdsControls(*made.place))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, made.control);
        previous = made.control;
    }

    for (const Made& made : m_made) {
        const auto* frame = qobject_cast<const Frame*>(made.control);
        if (!frame)
            continue;
        QList<QWidget*> candidates;
        for (const Made& inside : m_made) {
            if (inside.place->takesFrameKey && frame->isAncestorOf(inside.control))
                candidates.append(inside.control);
        }
        auto* key = new QShortcut(QKeySequence::mnemonic(frame->title()), m_window);
        QObject::connect(key, &QShortcut::activated, m_window, [candidates] {
            for (QWidget* candidate : candidates) {
                if (candidate->isEnabled() && candidate->isVisible()) {
                    candidate->setFocus(Qt::ShortcutFocusReason);
                    return;
                }
            }
        });
    }
}

} // namespace zorbelt
