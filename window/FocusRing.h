// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusFrame>

namespace zorbelt {

/// @brief A clear ring around whichever control of a window has the focus, in the palette's
/// highlight colour, two pixels wide, whatever the style draws itself: a list's one-pixel change,
/// a text box's caret or an option's faint outline is not enough to find the focus by. It is a
/// focus frame, which assistive tools leave out, and it passes every click through.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    /// Follows the focus within window from now on.
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget* m_window;
};

} // namespace zorbelt
