// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MessageBoxes.h"

#include "browser/Browser.h"
#include "window/AccessKeys.h"
#include "window/WaitBeside.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zorbelt {

namespace {

// A question or a report waits for the user with the arrow, whatever the window was doing.
int askInBox(QMessageBox& box)
{
    giveAccessKeys(box.buttons());
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    return answer;
}

} // namespace

void MessageBoxes::reportFailure(const QString& description, const QString& title,
                                 const QString& aimedAt)
{
    QMessageBox box(QMessageBox::Critical, title, description, QMessageBox::Ok, m_parent);
    if (!aimedAt.isEmpty())
        box.setInformativeText(aimedAt);
    askInBox(box);
}

bool MessageBoxes::confirm(const QString& title, const QString& question, const QString& detail,
                           const QString& action)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, m_parent);
    box.setInformativeText(detail);
    QPushButton* go = box.addButton(action, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    askInBox(box);
    return box.clickedButton() == go;
}

SaveWhereAnswer MessageBoxes::askSaveWhere(const SaveWhereQuestion& question)
{
    const QString text =
        question.openedGone ? tr("The text was opened from %1, whose branch is gone. Save it here?")
                                  .arg(question.opened)
                            : tr("The text was opened from %1, and another branch is shown. Where "
                                 "should it be saved?")
                                  .arg(question.opened);
    QMessageBox box(QMessageBox::Question, Titles::update(), text, QMessageBox::NoButton, m_parent);
    box.setInformativeText(question.replacesHere
                               ? tr("Saving here replaces %1.").arg(question.here)
                               : tr("Saving here makes a new entry, %1.").arg(question.here));
    QPushButton* there = nullptr;
    if (!question.openedGone)
        there =
            box.addButton(tr("Save &there, in %1").arg(question.opened), QMessageBox::AcceptRole);
    QPushButton* here =
        box.addButton(question.replacesHere ? tr("&Replace %1").arg(question.here)
                                            : tr("Save &here as %1").arg(question.here),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    askInBox(box);
    if (there && box.clickedButton() == there)
        return SaveWhereAnswer::WhereOpened;
    if (box.clickedButton() == here)
        return SaveWhereAnswer::Here;
    return SaveWhereAnswer::Cancel;
}

StaleAnswer MessageBoxes::askStaleEntry(const QString& description, const QString& title,
                                        const QString& answers)
{
    QMessageBox box(QMessageBox::Warning, title, description, QMessageBox::NoButton, m_parent);
    box.setInformativeText(answers);
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    askInBox(box);
    if (box.clickedButton() == overwrite)
        return StaleAnswer::Overwrite;
    if (box.clickedButton() == reload)
        return StaleAnswer::Reload;
    return StaleAnswer::Cancel;
}

UnsavedAnswer MessageBoxes::askUnsavedText(const QString& description, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, description,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setInformativeText(tr("Save writes them now, as Update does. Discard drops "
                              "them. Cancel keeps them and stays where you are."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = askInBox(box);
    if (answer == QMessageBox::Save)
        return UnsavedAnswer::Save;
    if (answer == QMessageBox::Discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

NewCatalogue MessageBoxes::confirmCreateDatabase(const QString& path, bool demoOffered)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zorbelt"),
                    tr("The catalogue folder %1 does not exist.\n\nCreate it now? "
                       "No ends the program.")
                        .arg(path),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    QPushButton* demo = nullptr;
    if (demoOffered) {
        box.setInformativeText(tr("Yes makes it empty. With the demo fills it with a few "
                                  "entries of each kind to try, which you may remove later."));
        demo = box.addButton(tr("With the &demo"), QMessageBox::YesRole);
    }
    const int answer = askInBox(box);
    if (demo && box.clickedButton() == demo)
        return NewCatalogue::Demo;
    return answer == QMessageBox::Yes ? NewCatalogue::Empty : NewCatalogue::None;
}

void MessageBoxes::waitBeside(const QString& description, const QString& title,
                              const std::function<void()>& work)
{
    zorbelt::waitBeside(m_parent, description, title, work);
}

} // namespace zorbelt
