// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CommandButton.h"

#include <QAbstractButton>
#include <QAction>

namespace zorbelt {

void showOnButton(QAction* action, QAbstractButton* button)
{
    const auto follow = [action, button] {
        button->setText(action->text());
        // A screen reader names the button as it reads now ("Stop" while a run goes).
        button->setAccessibleName(QString(action->text()).remove(u'&'));
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

} // namespace zorbelt
