// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserView.h"

#include <QCoreApplication>

class QWidget;

namespace zorbelt {

/// @brief The questions of the commands as the user meets them: modal boxes over parent, Cancel
/// the default wherever an answer writes or removes, every button with its access key.
class MessageBoxes : public BrowserQuestions
{
    Q_DECLARE_TR_FUNCTIONS(MessageBoxes)

public:
    explicit MessageBoxes(QWidget* parent) : m_parent(parent) {}

    void reportFailure(const QString& description, const QString& title,
                       const QString& aimedAt) override;
    StaleAnswer askStaleEntry(const QString& description, const QString& title,
                              const QString& answers) override;
    UnsavedAnswer askUnsavedText(const QString& description, const QString& title) override;
    bool confirm(const QString& title, const QString& question, const QString& detail,
                 const QString& action) override;
    SaveWhereAnswer askSaveWhere(const SaveWhereQuestion& question) override;
    void waitBeside(const QString& description, const QString& title,
                    const std::function<void()>& work) override;
    NewCatalogue confirmCreateDatabase(const QString& path, bool demoOffered) override;

private:
    QWidget* m_parent;
};

} // namespace zorbelt
