// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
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

bool captionsFit(const QList<QAbstractButton*>& buttons, const QFont& font)
{
    return std::all_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* button) {
        return captionWidthNeeded(button, font) <= button->width();
    });
}

QFont fitCaptions(QFont font, const QList<QAbstractButton*>& buttons)
{
    // A face given in pixels, or already at the smallest size, is kept as it is.
    const qreal original = font.pointSizeF();
    if (original <= 6.0 || captionsFit(buttons, font))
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
        if (captionsFit(buttons, font)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.setPointSizeF(sizeAt(best));
    return font;
}

namespace {

// Everything the fitted size depends on, one item a line. The font's key names its family,
// size, weight and style; the style sizes the indicators; Qt measures.
QByteArray memoKey(const QFont& font, const QList<QAbstractButton*>& buttons)
{
    QByteArray key = "captions 1\n" + font.key().toUtf8() + '\n';
    if (!buttons.isEmpty())
        key += buttons.first()->style()->name().toUtf8() + '\n';
    key += QByteArray(qVersion()) + '\n';
    for (const QAbstractButton* button : buttons)
        key += button->text().toUtf8() + '\t' + QByteArray::number(button->width()) + '\n';
    return key;
}

} // namespace

QFont fitCaptionsRemembered(const QFont& font, const QList<QAbstractButton*>& buttons,
                            const QString& memoFile)
{
    if (memoFile.isEmpty())
        return fitCaptions(font, buttons);
    const QByteArray key = memoKey(font, buttons);
    QFile memo(memoFile);
    if (memo.open(QIODevice::ReadOnly)) {
        const QByteArray text = memo.read(64 * 1024);
        bool ok = false;
        const qreal size = text.startsWith(key) ? text.mid(key.size()).trimmed().toDouble(&ok) : 0;
        if (ok && size >= 6.0 && size <= font.pointSizeF()) {
            QFont remembered = font;
            remembered.setPointSizeF(size);
            if (captionsFit(buttons, remembered))
                return remembered;
        }
    }
    const QFont fitted = fitCaptions(font, buttons);
    if (fitted.pointSizeF() > 0 && QDir().mkpath(QFileInfo(memoFile).absolutePath())) {
        QSaveFile out(memoFile);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(key + QByteArray::number(fitted.pointSizeF()) + '\n');
            out.commit();
        }
    }
    return fitted;
}

QString captionFitMemoFile()
{
    // No cache folder (no home to put it in): nothing is remembered.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + "/caption-fit";
}

} // namespace zorbelt
