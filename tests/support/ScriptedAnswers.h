// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stands for the user at the window's questions: failures are recorded and the question about
// unsaved text is answered as the test says; every other question, and those a test wants to
// meet as the user does, go to the window's real boxes.

#include "browser/BrowserView.h"
#include "tests/support/FailureReport.h"
#include "window/MessageBoxes.h"

#include <QList>

namespace zorbelt::test {

class ScriptedAnswers : public BrowserQuestions
{
public:
    ScriptedAnswers(QList<FailureReport>& failures, QList<FailureReport>& unsavedQuestions,
                    UnsavedAnswer& unsavedAnswer)
        : m_failures(failures), m_unsavedQuestions(unsavedQuestions), m_unsavedAnswer(unsavedAnswer)
    {
    }

    /// The real boxes, over the window the test made.
    MessageBoxes* real = nullptr;
    /// The test meets these as the user does, in the real box.
    bool realFailures = false;
    bool realUnsaved = false;

    void reportFailure(const QString& description, const QString& title,
                       const QString& aimedAt) override
    {
        if (realFailures)
            real->reportFailure(description, title, aimedAt);
        else
            m_failures.append({description, title, aimedAt});
    }
    UnsavedAnswer askUnsavedText(const QString& description, const QString& title) override
    {
        if (realUnsaved)
            return real->askUnsavedText(description, title);
        m_unsavedQuestions.append({description, title});
        return m_unsavedAnswer;
    }
    StaleAnswer askStaleEntry(const QString& description, const QString& title,
                              const QString& answers) override
    {
        return real->askStaleEntry(description, title, answers);
    }
    bool confirm(const QString& title, const QString& question, const QString& detail,
                 const QString& action) override
    {
        return real->confirm(title, question, detail, action);
    }
    SaveWhereAnswer askSaveWhere(const SaveWhereQuestion& question) override
    {
        return real->askSaveWhere(question);
    }
    void waitBeside(const QString& description, const QString& title,
                    const std::function<void()>& work) override
    {
        real->waitBeside(description, title, work);
    }
    NewCatalogue confirmCreateDatabase(const QString& path, bool demoOffered) override
    {
        return real->confirmCreateDatabase(path, demoOffered);
    }

private:
    QList<FailureReport>& m_failures;
    QList<FailureReport>& m_unsavedQuestions;
    UnsavedAnswer& m_unsavedAnswer;
};

} // namespace zorbelt::test
