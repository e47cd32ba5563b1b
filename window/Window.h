// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Browser.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zorbelt {

class DirList;
class DiskWatch;
class EntryList;
class FindWindow;
class LinkView;
class OptionGroup;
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
    /// Brings the window to an entry found elsewhere, as if the user had chosen it by hand.
    void goTo(const CatalogueEntry& entry);

    // BrowserView
    void showField(Field field) override;
    void placeCaret() override;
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
    /// Makes controls at their places in the layout table, and places them again at a scale.
    class Placer;

    void buildControls();
    void makeControls(Placer& placer);
    /// Sets the layout's scale and the window's font for the desktop's font and the screen.
    void fitToDesktopFont(qreal dpi);
    void describeControls();
    /// The frames' access keys and the order Tab goes in.
    void orderKeys();
    void connectControls();
    /// The buttons, options and check box: every control that shows a caption of its own.
    QList<QAbstractButton*> captionedButtons() const;
    /// Opens the entry chosen in the list, once typed text is saved or may be dropped.
    void openChosenEntry();
    /// Runs one browser operation on what the user typed; waitable ones show a busy cursor.
    void run(const std::function<void()>& operation, bool mayWait = false);
    void syncValueText();
    /// Gives both value boxes their own face, whatever the window's. Both start empty, and
    /// finding a serif face is a font lookup the first frame does not need: it comes right
    /// after that frame, or with the first text to show, whichever is first.
    void applyValueFont();
    void showValue();
    void showLinkValue();
    void showTarget();
    /// The caption and the value box's description name the entry the boxes hold.
    void showOpened();
    /// Refresh reads "Stop" while a command runs, whose output is then followed.
    void showRunning();
    /// Ctrl+Z and Ctrl+Shift+Z outside the text boxes: the browser's undo or redo, then the
    /// entry it acted on chosen in the list.
    void undoOrRedo(bool undo);
    void setBoxColour(QWidget* box, BoxColour colour);
    /// The window's commands, as actions with their standard keys, shown on their buttons.
    void makeCommands();
    QAction* makeCommand(const char* name, const QString& caption, const QList<QKeySequence>& keys,
                         const std::function<void()>& act);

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
    QPlainTextEdit* m_xValue = nullptr;
    LinkView* m_linkView = nullptr; ///< the value box for link kinds, in the same place
    QCheckBox* m_lvap = nullptr;
    // The commands: each holds its caption, keys, tooltip and enabled state in one place; the
    // buttons show those that have one.
    QAction* m_addAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_updateAction = nullptr;
    QAction* m_refreshAction = nullptr; ///< "Stop" while a command runs
    QAction* m_stopAction = nullptr;    ///< Escape, while a command runs
    QAction* m_findAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    FindWindow* m_find = nullptr;
    DiskWatch* m_watch = nullptr;
    QTimer* m_runTimer = nullptr;
    qreal m_scale = 1.0; ///< the layout's scale: twips at the screen's dpi, times this
    int m_running = 0;   ///< operations under way, nested ones (a box's own event loop) counted
    int m_waiting = 0;   ///< waits beside the window under way
    bool m_closeAfterWait = false; ///< the window was closed during a wait: it closes after it

    QString m_shownValue;              ///< the value text as last put into xValue, CR LF line ends
    bool m_valueFontApplied = false;   ///< the value boxes have their own face
    std::optional<QString> m_linkText; ///< the text the link view shows, when it shows one
    /// The lines of the run the link view follows, while one runs: its end keeps the place.
    std::shared_ptr<const TextLines> m_runLines;
};

} // namespace zorbelt
