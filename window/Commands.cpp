// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Commands.h"

#include "browser/Browser.h"
#include "window/CommandButton.h"

#include <QAction>
#include <QWidget>

namespace zorbelt {

Commands::Commands(QWidget* window, Browser& browser, const Buttons& buttons, Run run)
    : QObject(window), m_window(window), m_browser(browser), m_run(std::move(run))
{
    showOnButton(
        make("Add", tr("&Add"), {}, [this] { m_run([&] { m_browser.addItem(); }, false); }),
        buttons.add);
    showOnButton(make("Remove", tr("&Remove"), {},
                      [this] { m_run([&] { m_browser.removeItem(); }, false); }),
                 buttons.remove);
    m_update = make("Update", tr("&Update"), QKeySequence::keyBindings(QKeySequence::Save),
                    [this] { m_run([&] { m_browser.saveEntry(); }, false); });
    nameKey(m_update, tr("Update (%1)"));
    showOnButton(m_update, buttons.update);
    // While a command runs, the button stops it (and its key, which presses it).
    m_refresh =
        make("Refresh", tr("R&efresh"), QKeySequence::keyBindings(QKeySequence::Refresh), [this] {
            if (m_browser.state().running)
                m_run([&] { m_browser.stopRun(); }, false);
            else
                m_run([&] { m_browser.refreshLink(); }, true);
        });
    nameKey(m_refresh, tr("Refresh (%1)"));
    showOnButton(m_refresh, buttons.refresh);
    m_stop = make("Stop", tr("&Stop"), QKeySequence::keyBindings(QKeySequence::Cancel),
                  [this] { m_run([&] { m_browser.stopRun(); }, false); });
    m_stop->setEnabled(false);
    make("Find", tr("&Find..."), QKeySequence::keyBindings(QKeySequence::Find),
         [this] { emit findAsked(); });
    make("History", tr("&History..."), {QKeySequence(Qt::CTRL | Qt::Key_H)},
         [this] { emit historyAsked(); });
    // In a text box these keys are the box's own undo: an editable box takes them first.
    make("Undo", tr("&Undo"), QKeySequence::keyBindings(QKeySequence::Undo),
         [this] { undoOrRedo(true); });
    make("Redo", tr("&Redo"), QKeySequence::keyBindings(QKeySequence::Redo),
         [this] { undoOrRedo(false); });
}

QAction* Commands::make(const char* name, const QString& caption, const QList<QKeySequence>& keys,
                        const std::function<void()>& act)
{
    auto* action = new QAction(caption, m_window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, act);
    m_window->addAction(action);
    return action;
}

void Commands::nameKey(QAction* action, const QString& caption)
{
    action->setToolTip(caption.arg(action->shortcut().toString(QKeySequence::NativeText)));
}

void Commands::showEnabled(const BrowserState& s)
{
    m_refresh->setEnabled(s.freshenEnabled);
    m_update->setEnabled(s.updateEnabled);
}

bool Commands::showRunning(bool running)
{
    if (running == m_running)
        return false;
    m_running = running;
    m_refresh->setText(running ? tr("&Stop") : tr("R&efresh"));
    m_stop->setEnabled(running);
    return true;
}

void Commands::undoOrRedo(bool undo)
{
    m_run(
        [&] {
            if (undo)
                m_browser.undo();
            else
                m_browser.redo();
        },
        true);
    emit stepTaken();
}

} // namespace zorbelt
