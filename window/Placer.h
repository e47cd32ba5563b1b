// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/WindowLayout.h"

#include <QList>
#include <QWidget>

#include <utility>

namespace zorbelt {

/// @brief Makes the window's controls at their places in the layout table, places them again at
/// another scale, and gives them the table's reading order: every control keeps its place in
/// twips, so the layout has one owner, the table.
class Placer
{
public:
    Placer(QWidget* window, qreal dpi) : m_window(window), m_dpi(dpi) {}

    /// A control of type T, made inside the frame or group its row names, with args before the
    /// parent, named and placed as the row says.
    template <typename T, typename... Args> T* make(const ControlPlace& place, Args&&... args)
    {
        auto* control = new T(std::forward<Args>(args)..., parentOf(place));
        placed(control, place);
        return control;
    }

    /// Every control made, placed again at dpi (the screen's, times the layout's scale).
    void placeAt(qreal dpi) const;

    /// Tab goes through the controls in the order they were made, the frames and groups that
    /// hold them left out; a frame's access key goes to its first control the table marks for it
    /// that is enabled and shown. (Not a focus proxy: Qt would make the frame a stop of its own
    /// on the way through with Tab.)
    void orderKeys() const;

private:
    struct Made
    {
        QWidget* control;
        const ControlPlace* place;
    };

    QWidget* parentOf(const ControlPlace& place) const;
    void placed(QWidget* control, const ControlPlace& place);

    QWidget* m_window;
    qreal m_dpi;
    QList<Made> m_made;
};

} // namespace zorbelt
