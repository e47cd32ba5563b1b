// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoxColour.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace zorbelt {

void setBoxColour(QWidget* box, BoxColour colour)
{
    QPalette palette = box->palette();
    const QPalette system = QApplication::palette();
    // The inactive-border colour of the original system is the dialog grey of this one.
    const QColor base = colour == BoxColour::WindowBackground ? system.color(QPalette::Base)
                                                              : system.color(QPalette::Window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    box->setPalette(palette);
}

} // namespace zorbelt
