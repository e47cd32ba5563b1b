// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real window on a temporary catalogue, for one test program's tests: each test makes the
// catalogue it needs, then starts the window on it; failures come through the seam.

#include "platform/Host.h"
#include "tests/support/Catalogue.h"
#include "tests/support/FailureReport.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/WindowDriver.h"
#include "window/Translations.h"
#include "window/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zorbelt::test {

class WindowTest : public QObject
{
public:
    /// The window speaks English as the program does (its counts' plurals installed); a test
    /// program that installs another language later has it take precedence.
    WindowTest() { installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)); }

protected:
    QList<FailureReport> m_reports;
    /// The questions before typed text would be dropped, and the answer they get.
    QList<FailureReport> m_unsavedQuestions;
    UnsavedAnswer m_unsavedAnswer = UnsavedAnswer::Discard;
    /// Stands for the user at the window's questions; a test sets realFailures or realUnsaved
    /// to meet those as the user does.
    ScriptedAnswers m_answers{m_reports, m_unsavedQuestions, m_unsavedAnswer};
    std::unique_ptr<MessageBoxes> m_realBoxes;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<Window> m_window;

    template <typename T>
    T* control(const char* name)
    {
        return controlOf<T>(m_window.get(), name);
    }
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void openEntry(const QString& name) { QVERIFY(clickRow(control<QListView>("File"), name, true)); }

    /// A window on m_catalogue, shown and active.
    void startWindow()
    {
        m_reports.clear();
        m_unsavedQuestions.clear();
        m_unsavedAnswer = UnsavedAnswer::Discard;
        m_host = std::make_unique<Host>(m_catalogue->program());
        m_answers.realFailures = false;
        m_answers.realUnsaved = false;
        m_window = std::make_unique<Window>(m_host->services(), nullptr, &m_answers);
        m_realBoxes = std::make_unique<MessageBoxes>(m_window.get());
        m_answers.real = m_realBoxes.get();
        QVERIFY(m_window->start());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    /// What a message box showed.
    struct SeenBox
    {
        QString title;
        QString text;
        QString defaultButton;
    };
    /// Answers the next message box as a user would, with the button captioned answer or with
    /// "Escape", and keeps what it showed in seen.
    void answerNextBox(const QString& answer, SeenBox& seen)
    {
        QTimer::singleShot(0, this, [answer, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = {box->windowTitle(), box->text(), box->defaultButton()->text().remove(u'&')};
            if (answer == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove(u'&') == answer)
                    button->click();
            }
        });
    }
    void closeWindow()
    {
        m_window.reset();
        m_host.reset();
        m_catalogue.reset();
    }
};

} // namespace zorbelt::test
