// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LayoutScale.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace zorbelt {

QSize captionSizeNeeded(const QAbstractButton* button, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    if (qobject_cast<const QPushButton*>(button))
        return text + QSize(8, 4);
    // What QRadioButton::sizeHint and QCheckBox::sizeHint ask the style, for a font not yet set.
    QStyleOptionButton option;
    option.fontMetrics = metrics;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle* style = button->style();
    // The button asks for its text's rectangle as if disabled, which a style may widen.
    QSize size =
        style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, button->text()).size();
    if (!option.icon.isNull())
        size = QSize(size.width() + option.iconSize.width() + 4,
                     std::max(size.height(), option.iconSize.height()));
    const auto type =
        qobject_cast<const QCheckBox*>(button) ? QStyle::CT_CheckBox : QStyle::CT_RadioButton;
    return style->sizeFromContents(type, &option, size, button);
}

qreal scaleToFit(const QList<QAbstractButton*>& buttons, const QFont& font)
{
    qreal scale = 1.0;
    for (const QAbstractButton* button : buttons) {
        const QSize needed = captionSizeNeeded(button, font);
        if (button->width() > 0)
            scale = std::max(scale, qreal(needed.width()) / button->width());
        if (button->height() > 0)
            scale = std::max(scale, qreal(needed.height()) / button->height());
    }
    return scale;
}

ScreenScale clampToScreen(QSize base, qreal wanted, QSize available)
{
    if (base.isEmpty() || available.isEmpty())
        return {wanted, false};
    const qreal fits = std::min(qreal(available.width()) / base.width(),
                                qreal(available.height()) / base.height());
    if (wanted <= fits)
        return {wanted, false};
    return {fits, true};
}

} // namespace zorbelt
