// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Browser.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zorbelt {

class Commands;
class DirList;
class DiskWatch;
class EntryList;
class FindWindow;
class HistoryWindow;
class OptionGroup;
class Placer;
class ValuePane;
struct CatalogueEntry;

/// @brief The one window: three frames, seventeen controls, each event one browser operation.
class Window : public QWidget, public BrowserView, public BrowserQuestions
{
    Q_OBJECT

public:
    /// services are the host's, lent by whoever starts the program; they outlive the window.
    /// answers stand for the user at the commands' questions (the window's own boxes where none
    /// are given; a test gives a script); they outlive the window.
    explicit Window(const LinkServices& services, QWidget* parent = nullptr,
                    BrowserQuestions* answers = nullptr);
    ~Window() override;

    /// Runs the browser's start-up. False when the program should end instead of showing.
    bool start();

    Browser& browser() { return *m_browser; }
    /// The factor the layout is drawn at: twips at the screen's dots per inch, times this. Above
    /// 1 where the desktop's font needs more room than the layout was drawn for.
    qreal layoutScale() const { return m_scale; }

    /// Opens the Find window (Ctrl+F), made on first use.
    void openFind();
    FindWindow* findWindow();
    /// Opens the History window (Ctrl+H) on the entry the boxes hold, made on first use.
    void openHistory();
    HistoryWindow* historyWindow();
    /// Brings the window to an entry found elsewhere, as if the user had chosen it by hand.
    void goTo(const CatalogueEntry& entry);

    // BrowserView
    void showField(Field field) override;
    void placeCaret() override;
    void releaseFolder(const QString& folder) override;
    // BrowserQuestions: passed on to the answers, a wait beside the window counted so that
    // closing meanwhile waits for its end.
    void reportFailure(const QString& description, const QString& title,
                       const QString& aimedAt) override;
    bool confirm(const QString& title, const QString& question, const QString& detail,
                 const QString& action) override;
    SaveWhereAnswer askSaveWhere(const SaveWhereQuestion& question) override;
    StaleAnswer askStaleEntry(const QString& description, const QString& title,
                              const QString& answers) override;
    UnsavedAnswer askUnsavedText(const QString& description, const QString& title) override;
    NewCatalogue confirmCreateDatabase(const QString& path, bool demoOffered) override;
    void waitBeside(const QString& description, const QString& title,
                    const std::function<void()>& work) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Closing drops what was typed and not saved: the user is asked first. A save waiting for
    /// another window's lock is never dropped: the window closes once it is done.
    void closeEvent(QCloseEvent* event) override;

private:
    /// Makes the controls at their places in the layout, at the scale the desktop's font needs.
    void buildControls();
    void makeControls(Placer& placer);
    void describeControls();
    void connectControls();
    /// The buttons, options and check box: every control that shows a caption of its own.
    QList<QAbstractButton*> captionedButtons() const;
    /// Opens the entry chosen in the list, once typed text is saved or may be dropped.
    void openChosenEntry();
    /// Runs one browser operation on what the user typed; waitable ones show a busy cursor.
    void run(const std::function<void()>& operation, bool mayWait = false);
    /// Hands the browser what was typed into the value box since it last had it.
    void syncValueText();
    void showTarget();
    /// The caption and the value box's description name the entry the boxes hold.
    void showOpened();
    /// A running command's output is followed, and Refresh stops it.
    void showRunning();

    /// The window's own boxes, where no answers were given.
    std::unique_ptr<BrowserQuestions> m_ownAnswers;
    BrowserQuestions* m_answers;
    std::unique_ptr<Browser> m_browser;

    DirList* m_dir = nullptr;
    QLineEdit* m_fn = nullptr;
    EntryList* m_file = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    std::array<QRadioButton*, kKinds.size()> m_kinds{};
    QButtonGroup* m_kindGroup = nullptr;
    OptionGroup* m_kindBox = nullptr;
    QLineEdit* m_yValue = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_freshen = nullptr;
    ValuePane* m_value = nullptr;
    QCheckBox* m_lvap = nullptr;
    Commands* m_commands = nullptr;
    FindWindow* m_find = nullptr;
    HistoryWindow* m_history = nullptr;
    DiskWatch* m_watch = nullptr;
    QTimer* m_runTimer = nullptr;
    qreal m_scale = 1.0; ///< the layout's scale: twips at the screen's dpi, times this
    int m_running = 0;   ///< operations under way, nested ones (a box's own event loop) counted
    int m_waiting = 0;   ///< waits beside the window under way
    bool m_closeAfterWait = false; ///< the window was closed during a wait: it closes after it
};

} // namespace zorbelt
