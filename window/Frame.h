// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace zorbelt {

/// @brief A captioned frame around a group of controls, drawn as an etched line with its caption
/// set into the top edge. The style's own frame is an image it reads from a file and blends in
/// tall strips: on the way to the first window that starts the image plugins and hands the strips
/// to worker threads, for what is a line.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    /// Where the caption is drawn, in the frame's own coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorbelt
