// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace zorbelt {

/// @brief A captioned frame around a group of controls, drawn as an etched line with its caption
/// set into the top edge; assistive tools see a named group that labels its controls, as Qt's
/// group box does. The controls inside have fixed places, so the frame lays nothing out. Qt's
/// group box would: it measures its caption through the style when it is made and at every font
/// change, and the style draws its frame from an image file, blended in worker threads; on the
/// way to the first window that is a font engine for the desktop's size and the image plugins,
/// for a line and a caption.
class Frame : public QWidget
{
    Q_OBJECT

public:
    /// title may mark an access key with "&", which is underlined, not shown.
    Frame(const QString& title, QWidget* parent);

    QString title() const { return m_title; }
    /// Where the caption is drawn, in the frame's own coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

/// @brief An undrawn group of options, named for assistive tools ("Kind"), so a listener hears
/// what the options choose.
class OptionGroup : public QWidget
{
    Q_OBJECT

public:
    OptionGroup(const QString& name, QWidget* parent);
};

} // namespace zorbelt
