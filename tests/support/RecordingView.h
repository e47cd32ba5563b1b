// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserView.h"
#include "tests/support/FailureReport.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <thread>

namespace zorbelt::test {

/// Records what the browser asked the window to do, in order.
class RecordingView : public BrowserView, public BrowserQuestions
{
public:
    QList<Field> shown;
    int caretPlacements = 0;
    QList<FailureReport> failures;
    NewCatalogue answerCreateDatabase = NewCatalogue::None;
    QStringList createDatabaseQuestions;
    QList<bool> demoOffers;
    /// Runs while the question about a missing catalogue is open (another window's first start).
    std::function<void()> whileAskingToCreate;
    std::function<void(Field)> onShow;
    /// A save that found the entry changed asks here; most tests mean to write, so the default
    /// answer is Overwrite, and each question is kept.
    StaleAnswer staleAnswer = StaleAnswer::Overwrite;
    QList<FailureReport> staleQuestions;
    /// Before typed text would be dropped: most tests mean to go on, as the window did before it
    /// asked, so the default answer is Discard, and each question is kept.
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Discard;
    QList<FailureReport> unsavedQuestions;

    void showField(Field field) override
    {
        shown.append(field);
        if (onShow)
            onShow(field);
    }
    void placeCaret() override { ++caretPlacements; }
    void reportFailure(const QString& description, const QString& title,
                       const QString& aimedAt) override
    {
        failures.append({description, title, aimedAt});
    }
    /// Before Remove acts on a name carried over from another branch, or for good, and before an
    /// undo writes over a change or onto a taken name: each question is kept, answered with this.
    bool confirmAnswer = false;
    /// When set, answers in place of confirmAnswer, by the question.
    std::function<bool(const QString& question)> answerConfirm;
    QStringList confirmQuestions;
    bool confirm(const QString&, const QString& question, const QString&, const QString&) override
    {
        confirmQuestions.append(question);
        return answerConfirm ? answerConfirm(question) : confirmAnswer;
    }
    /// A save of text opened in another branch: where to; each question is kept.
    SaveWhereAnswer saveWhereAnswer = SaveWhereAnswer::Cancel;
    QList<SaveWhereQuestion> saveWhereQuestions;
    SaveWhereAnswer askSaveWhere(const SaveWhereQuestion& question) override
    {
        saveWhereQuestions.append(question);
        return saveWhereAnswer;
    }
    /// What each stale question said its answers would write.
    QStringList staleAnswersSaid;
    StaleAnswer askStaleEntry(const QString& description, const QString& title,
                              const QString& answers) override
    {
        staleQuestions.append({description, title});
        staleAnswersSaid.append(answers);
        return staleAnswer;
    }
    UnsavedAnswer askUnsavedText(const QString& description, const QString& title) override
    {
        unsavedQuestions.append({description, title});
        return unsavedAnswer;
    }
    /// Each wait beside the window is kept; its work runs on a thread of its own, as the
    /// window's does, while whileWaiting (when set) runs on the browser's.
    QList<FailureReport> waits;
    std::function<void()> whileWaiting;
    void waitBeside(const QString& description, const QString& title,
                    const std::function<void()>& work) override
    {
        waits.append({description, title});
        std::thread worker(work);
        if (whileWaiting)
            whileWaiting();
        worker.join();
    }
    NewCatalogue confirmCreateDatabase(const QString& path, bool demoOffered) override
    {
        createDatabaseQuestions.append(path);
        demoOffers.append(demoOffered);
        if (whileAskingToCreate)
            whileAskingToCreate();
        return answerCreateDatabase;
    }
};

} // namespace zorbelt::test
