// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusFrame>
#include <QPointer>

namespace zorbelt {

/// @brief A clear ring around whichever control of a window has the focus, in the palette's
/// highlight colour, two pixels wide, whatever the style draws itself: a list's one-pixel change,
/// a text box's caret or an option's faint outline is not enough to find the focus by.
///
/// It is a focus frame, which assistive tools leave out of the window's tree, and it passes every
/// click through. Unlike Qt's own focus frame it stays a child of the window, above every group,
/// so no frame cuts it off and the window's focus chain is never rebuilt around it.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    /// Follows the focus within window from now on.
    explicit FocusRing(QWidget* window);

    /// The control the ring is around, if any.
    QWidget* followed() const { return m_followed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QWidget* m_window;
    QPointer<QWidget> m_followed;
};

} // namespace zorbelt
