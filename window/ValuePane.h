// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QPlainTextEdit;
class QWidget;

namespace zorbelt {

class LinkView;
class Placer;
class TextLines;

/// @brief The value box: the editor for a value entry's items and, in the same place, the view
/// of a link's result, with their face and colours. What the browser says shows here; what the
/// user types goes back to it.
class ValuePane : public QObject
{
    Q_OBJECT

public:
    /// Makes both boxes at the value box's place in the layout.
    ValuePane(Placer& placer, QWidget* window);

    QPlainTextEdit* editor() const { return m_editor; }
    LinkView* view() const { return m_view; }
    /// The box on screen: the editor, or the view while a link's result shows.
    QWidget* shownBox() const;

    /// Shows the value the browser holds, in the box its kind goes in.
    void show(const BrowserState& state);
    /// The value as the user changed it since it was last shown or taken, CR LF line ends; none
    /// while unchanged. A 10 MB value is not copied on every key: the browser gets it before
    /// its next operation.
    std::optional<QString> takeTypedText();
    /// A run's output is followed while it grows.
    void setRunning(bool running);
    /// The place of the entry the boxes hold, and what a listener to the view hears of it.
    void describe(const QString& place, const QString& said);

    /// Both boxes start empty, and finding their serif face is a font lookup the first frame
    /// does not need: call this after that frame; the first text to show applies it too.
    void applyFontSoon();

private:
    /// Gives both boxes their own face at the window's size, whatever the window's face.
    void applyFont();
    void showLinkValue(const BrowserState& state);

    QPlainTextEdit* m_editor = nullptr;
    LinkView* m_view = nullptr;
    QString m_shownValue;              ///< the value text as last put into the editor, CR LF
    bool m_fontApplied = false;        ///< the boxes have their own face
    std::optional<QString> m_linkText; ///< the text the link view shows, when it shows one
    /// The lines of the run the view follows, while one runs: its end keeps the place.
    std::shared_ptr<const TextLines> m_runLines;
};

} // namespace zorbelt
