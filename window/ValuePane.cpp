// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ValuePane.h"

#include "window/BoxColour.h"
#include "window/LinkView.h"
#include "window/Placer.h"
#include "window/ValueText.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

namespace zorbelt {

ValuePane::ValuePane(Placer& placer, QWidget* window) : QObject(window)
{
    m_editor = placer.make<QPlainTextEdit>(placeOf("xValue"));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab character is no value's content: Tab moves on, as in every other box.
    m_editor->setTabChangesFocus(true);
    m_view = placer.make<LinkView>(placeOf("xValue"));
    m_view->hide();
    for (QAbstractScrollArea* box :
         {static_cast<QAbstractScrollArea*>(m_editor), static_cast<QAbstractScrollArea*>(m_view)}) {
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setAccessibleName(tr("Value"));
    }
}

QWidget* ValuePane::shownBox() const
{
    return m_view->isVisible() ? static_cast<QWidget*>(m_view) : m_editor;
}

std::optional<QString> ValuePane::takeTypedText()
{
    QTextDocument* document = m_editor->document();
    if (!document->isModified())
        return std::nullopt;
    m_shownValue = fromWidgetText(document->toRawText());
    document->setModified(false);
    return m_shownValue;
}

void ValuePane::show(const BrowserState& s)
{
    if (!s.xValueText.isEmpty() || s.xValueLines)
        applyFont();
    // A link's result goes to the view that reads only the lines on screen; values to the editor.
    const bool link = s.xValueLocked;
    m_editor->setVisible(!link);
    m_view->setVisible(link);
    if (link) {
        showLinkValue(s);
    } else if (m_editor->document()->isModified() || s.xValueText != m_shownValue) {
        // The text is put into the editor only when it changed: a large value is shown once.
        // Setting it leaves the document unmodified: what the browser shows is no edit.
        m_shownValue = s.xValueText;
        m_editor->setPlainText(toWidgetText(m_shownValue));
    }
    for (QWidget* box : {static_cast<QWidget*>(m_editor), static_cast<QWidget*>(m_view)}) {
        box->setEnabled(s.xValueEnabled);
        setBoxColour(box, s.xValueColour);
    }
}

void ValuePane::showLinkValue(const BrowserState& s)
{
    m_view->setNote(s.xValueNote);
    if (s.xValueLines) {
        if (m_view->lines() == s.xValueLines)
            m_view->linesChanged(); // the same file, followed on disk, or a run's growing
        else if (s.running)
            m_view->followLines(s.xValueLines); // a run's output, watched as in a terminal
        else if (m_runLines && m_view->lines() == m_runLines)
            m_view->continueLines(s.xValueLines); // the run ended: its text stays where it was
        else
            m_view->setLines(s.xValueLines);
        m_runLines = s.running ? s.xValueLines : nullptr;
        m_linkText.reset();
        return;
    }
    m_runLines = nullptr;
    // A text (a setting, a message) is shown as lines of its own, made once per text.
    if (!m_linkText || *m_linkText != s.xValueText) {
        m_linkText = s.xValueText;
        m_view->setLines(std::make_shared<StringLines>(s.xValueText));
    }
}

void ValuePane::setRunning(bool running)
{
    m_view->setGrowing(running);
}

void ValuePane::describe(const QString& place, const QString& said)
{
    m_editor->setAccessibleDescription(place);
    // Said aloud where the view is listened to: a run starting, stopped or ended. The setter
    // tells assistive tools itself, once a change.
    m_view->setAccessibleDescription(said);
}

void ValuePane::applyFontSoon()
{
    if (!m_fontApplied)
        QTimer::singleShot(0, this, &ValuePane::applyFont);
}

void ValuePane::applyFont()
{
    if (m_fontApplied)
        return;
    m_fontApplied = true;
    // A serif face, as the layout was drawn with, at the window's size: no text is smaller than
    // the desktop's.
    const QFont windowFont = m_editor->window()->font();
    QFont valueFont(QStringLiteral("MS Serif"));
    valueFont.setStyleHint(QFont::Serif);
    if (windowFont.pointSizeF() > 0)
        valueFont.setPointSizeF(windowFont.pointSizeF());
    else
        valueFont.setPixelSize(windowFont.pixelSize());
    m_editor->setFont(valueFont);
    m_view->setFont(valueFont);
}

} // namespace zorbelt
