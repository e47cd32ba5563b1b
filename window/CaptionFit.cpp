// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace zorbelt {

int captionWidthNeeded(const QAbstractButton* button, const QFont& font)
{
    const QFontMetrics metrics(font);
    if (qobject_cast<const QPushButton*>(button))
        return metrics.horizontalAdvance(button->text()) + 8;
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
    return style->sizeFromContents(type, &option, size, button).width();
}

QFont fitCaptions(QFont font, const QList<QAbstractButton*>& buttons)
{
    auto fits = [&](const QFont& f) {
        return std::all_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
            return captionWidthNeeded(b, f) <= b->width();
        });
    };
    if (fits(font))
        return font;
    // Text width grows with the point size, so one measurement gives the size to try first;
    // the margins around the text stay as they are.
    const QFontMetrics metrics(font);
    qreal scale = 1.0;
    for (const QAbstractButton* button : buttons) {
        const int text = metrics.horizontalAdvance(button->text());
        if (text > 0) {
            const int around = captionWidthNeeded(button, font) - text;
            scale = std::min(scale, qreal(button->width() - around) / text);
        }
    }
    const qreal original = font.pointSizeF();
    for (qreal size = std::floor(original * scale * 4) / 4; size >= 6.0; size -= 0.25) {
        if (size >= original)
            continue;
        font.setPointSizeF(size);
        if (fits(font))
            break;
    }
    return font;
}

} // namespace zorbelt
