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
    // A face given in pixels, or already at the smallest size, is kept as it is.
    const qreal original = font.pointSizeF();
    if (original <= 6.0 || fits(font))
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
    // Every size tried loads a font engine: the sizes from 6 points up to the one the
    // measurement gives are searched by halves, as a caption that fits at one size fits at any
    // smaller one. A face too wide for even 6 points gets 6 points.
    const qreal top =
        std::min(std::floor(original * scale * 4) / 4, std::ceil(original * 4) / 4 - 0.25);
    int low = 0;
    int high = int(std::floor((top - 6.0) * 4));
    int best = 0;
    auto sizeAt = [](int step) { return 6.0 + step * 0.25; };
    while (low <= high) {
        const int middle = (low + high) / 2;
        font.setPointSizeF(sizeAt(middle));
        if (fits(font)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.setPointSizeF(sizeAt(best));
    return font;
}

} // namespace zorbelt
