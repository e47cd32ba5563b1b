// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QAction;
class QKeySequence;
class QWidget;

namespace zorbelt {

class Browser;
struct BrowserState;

/// @brief The window's commands: each an action holding its caption, keys, tooltip and enabled
/// state in one place, shown on its button where it has one. A key does what its button does and
/// nothing while the command is disabled; the keys are the desktop's own for save, refresh, stop,
/// find, undo and redo.
class Commands : public QObject
{
    Q_OBJECT

public:
    /// The buttons that show a command.
    struct Buttons
    {
        QAbstractButton* add;
        QAbstractButton* remove;
        QAbstractButton* update;
        QAbstractButton* refresh;
    };
    /// Runs one browser operation for the window; mayWait where it may take long enough that
    /// the user should see it waits.
    using Run = std::function<void(const std::function<void()>& operation, bool mayWait)>;

    Commands(QWidget* window, Browser& browser, const Buttons& buttons, Run run);

    /// Which commands may run now, as the browser says.
    void showEnabled(const BrowserState& state);
    /// Refresh reads "Stop" while a command runs, and Escape stops it too. False when the
    /// commands already showed that.
    bool showRunning(bool running);

signals:
    /// Ctrl+F.
    void findAsked();
    /// Ctrl+H.
    void historyAsked();
    /// An undo or redo ran (done or not): the window shows the entry it acted on.
    void stepTaken();

private:
    QAction* make(const char* name, const QString& caption, const QList<QKeySequence>& keys,
                  const std::function<void()>& act);
    /// The caption's tooltip names the command's first key, as the desktop spells it.
    static void nameKey(QAction* action, const QString& caption);
    void undoOrRedo(bool undo);

    QWidget* m_window;
    Browser& m_browser;
    Run m_run;
    QAction* m_update = nullptr;
    QAction* m_refresh = nullptr; ///< "Stop" while a command runs
    QAction* m_stop = nullptr;    ///< Escape, while a command runs
    bool m_running = false;
};

} // namespace zorbelt
