// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Driving the real window as a user would: controls found by their names, clicks and double
// clicks as events.

#include "window/LinkView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>

namespace zorbelt::test {

/// The window's control of that name; a missing one ends the test program.
template <typename T>
T* controlOf(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

/// The row of a list whose text, blanks aside, is text.
/// Whether a button's caption has the room it needs, its access key's mark taking none.
inline bool captionFits(QAbstractButton* button)
{
    const QSize needed = qobject_cast<QPushButton*>(button)
                             ? button->fontMetrics().size(Qt::TextShowMnemonic, button->text())
                             : button->sizeHint();
    return needed.width() <= button->width() && needed.height() <= button->height();
}

inline QModelIndex indexOf(QAbstractItemView* view, const QString& text)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString().trimmed() == text)
            return index;
    }
    return {};
}

/// Clicks a row, twice for a double click (a click, then the second press that makes it double).
inline bool clickRow(QAbstractItemView* view, const QString& text, bool twice = false)
{
    const QModelIndex index = indexOf(view, text);
    if (!index.isValid())
        return false;
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    return true;
}

/// The value box on screen: the editor for values, the link view for link results.
inline QWidget* shownValueBox(QWidget* window)
{
    auto* view = controlOf<LinkView>(window, "xValue");
    return view->isVisible() ? static_cast<QWidget*>(view)
                             : controlOf<QPlainTextEdit>(window, "xValue");
}

/// What the value box on screen shows, with "\n" line ends.
inline QString shownValueText(QWidget* window)
{
    if (auto* view = qobject_cast<LinkView*>(shownValueBox(window))) {
        return view->lines()
                   ? view->lines()->text(0, view->lines()->lineCount() - 1).replace("\r\n", "\n")
                   : QString();
    }
    return controlOf<QPlainTextEdit>(window, "xValue")->toPlainText();
}

} // namespace zorbelt::test
