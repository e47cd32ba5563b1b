// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AccessKeys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QSet>

namespace zorbelt {

void giveAccessKeys(const QList<QAbstractButton*>& buttons)
{
    QSet<QKeySequence> taken;
    QList<QAbstractButton*> without;
    for (QAbstractButton* button : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            without.append(button);
        else
            taken.insert(key);
    }
    for (QAbstractButton* button : without) {
        const QString caption = button->text();
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (!caption.at(i).isLetterOrNumber())
                continue;
            QString marked = caption;
            marked.insert(i, u'&');
            const QKeySequence key = QKeySequence::mnemonic(marked);
            if (key.isEmpty() || taken.contains(key))
                continue;
            taken.insert(key);
            button->setText(marked);
            break;
        }
    }
}

} // namespace zorbelt
