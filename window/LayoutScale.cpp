// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LayoutScale.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdio>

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

// The face is the desktop's as it is set, kerning and hinting included: skipping the shaping
// saved a little of the start-up and cost the captions their kerning.
DesktopFit fitToDesktopFont(const QList<QAbstractButton*>& captioned, const QFont& desktop,
                            QSize base, QSize available)
{
    QFont face = desktop;
    const qreal wanted = scaleToFit(captioned, face);
    const ScreenScale fitted = clampToScreen(base, wanted, available);
    if (fitted.clamped) {
        // Text does not narrow exactly with its size (hinting rounds each glyph to the pixel):
        // the face shrinks a little more until every caption fits the scale the screen allows.
        qreal shrink = fitted.scale / wanted;
        for (int step = 0; step < 20; ++step) {
            face = desktop;
            if (face.pointSizeF() > 0)
                face.setPointSizeF(face.pointSizeF() * shrink);
            else
                face.setPixelSize(std::max(1, qRound(face.pixelSize() * shrink)));
            if (scaleToFit(captioned, face) <= fitted.scale)
                break;
            shrink *= 0.97;
        }
        std::fprintf(stderr,
                     "zorbelt: the window at the desktop's font size needs %d x %d pixels, more "
                     "than the screen's %d x %d; it is scaled to fit, its text smaller.\n",
                     qRound(base.width() * wanted), qRound(base.height() * wanted),
                     available.width(), available.height());
    }
    return {fitted.scale, face};
}

} // namespace zorbelt
