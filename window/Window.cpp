// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Window.h"

#include "browser/DiskWatch.h"
#include "window/BoxColour.h"
#include "window/Commands.h"
#include "window/DirList.h"
#include "window/EntryList.h"
#include "window/FindWindow.h"
#include "window/FocusRing.h"
#include "window/Frame.h"
#include "window/HistoryWindow.h"
#include "window/LayoutScale.h"
#include "window/MessageBoxes.h"
#include "window/Placer.h"
#include "window/PlainGroove.h"
#include "window/Twips.h"
#include "window/ValuePane.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

// The icons are XPM, which is C: compiled in, they are read without asking the image plugins
// which of them knows the format.
#include "window/icons/zorbelt-16.xpm"
#include "window/icons/zorbelt-32.xpm"

namespace zorbelt {

Window::Window(const LinkServices& services, QWidget* parent, BrowserQuestions* answers)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ownAnswers(answers ? nullptr : std::make_unique<MessageBoxes>(this)),
      m_answers(answers ? answers : m_ownAnswers.get())
{
    setObjectName(QStringLiteral("Window"));
    setWindowTitle(QStringLiteral("Zorbelt"));
    QIcon icon;
    icon.addPixmap(QPixmap(zorbelt_16));
    icon.addPixmap(QPixmap(zorbelt_32));
    setWindowIcon(icon);

    m_browser = std::make_unique<Browser>(*this, *this, services);
    PlainGroove::install();
    buildControls();
    connectControls();
    new FocusRing(this);
    // Other windows, editors and sync tools write the catalogue too: what is shown follows them.
    m_watch = new DiskWatch(this);
    connect(m_watch, &DiskWatch::changed, this, [this] { run([&] { m_browser->followDisk(); }); });
}

Window::~Window()
{
    delete m_find;
    delete m_history;
}

bool Window::start()
{
    const bool started = m_browser->startUp();
    m_watch->watch(m_browser->watchedFolders(), m_browser->watchedFiles());
    // The focus starts where the work does: on the entries, or on the name box when there are
    // none to choose.
    (m_browser->state().fileNames.isEmpty() ? static_cast<QWidget*>(m_fn) : m_file)
        ->setFocus(Qt::OtherFocusReason);
    return started;
}

namespace {

// How often a running command's output is looked at: well within the tenth of a second in which
// a line should show, and nothing for a core to notice.
constexpr int kRunFollowMs = 15;

} // namespace

// Every control keeps its place in twips: placed first at the layout's own size, where the
// captions are measured, then again at the scale that makes them fit.
void Window::buildControls()
{
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    Placer placer(this, dpi);
    makeControls(placer);
    const DesktopFit fit = fitToDesktopFont(
        captionedButtons(), font(),
        QSize(twipsToPixels(kWindowWidthTwips, dpi), twipsToPixels(kWindowHeightTwips, dpi)),
        screen() ? screen()->availableGeometry().size() : QSize());
    m_scale = fit.scale;
    setFont(fit.face);
    placer.placeAt(dpi * m_scale);
    setFixedSize(twipsToPixels(kWindowWidthTwips, dpi * m_scale),
                 twipsToPixels(kWindowHeightTwips, dpi * m_scale));
    describeControls();
    placer.orderKeys();
}

void Window::makeControls(Placer& placer)
{
    placer.make<Frame>(placeOf("Frame1"), tr("&Database"));
    m_dir = placer.make<DirList>(placeOf("Dir"));
    m_fn = placer.make<QLineEdit>(placeOf("FN"));
    m_file = placer.make<EntryList>(placeOf("File"));

    placer.make<Frame>(placeOf("Frame2"), tr("Add/Re&move"));
    m_add = placer.make<QPushButton>(placeOf("Add"));
    m_remove = placer.make<QPushButton>(placeOf("Remove"));
    // The kind options are a group of their own, which assistive tools name.
    m_kindBox = placer.make<OptionGroup>(placeOf("Kinds"), tr("Kind"));
    m_kindGroup = new QButtonGroup(this);
    m_kindGroup->setExclusive(true);
    for (const KindOption& option : kKindOptions) {
        const int i = kindIndex(option.kind);
        m_kinds[i] =
            placer.make<QRadioButton>(kControlPlaces[placeIndex(option.name)], tr(option.caption));
        m_kindGroup->addButton(m_kinds[i], i);
    }

    placer.make<Frame>(placeOf("Frame3"), tr("&Node"));
    // Made before the buttons beside it, which then draw over the pixel of border they share.
    m_yValue = placer.make<QLineEdit>(placeOf("yValue"));
    m_update = placer.make<QPushButton>(placeOf("Update"));
    m_freshen = placer.make<QPushButton>(placeOf("Freshen"));
    m_value = new ValuePane(placer, this);
    m_lvap = placer.make<QCheckBox>(placeOf("LVAP"), tr("&Load via associated program"));

    // The commands give their buttons their captions, measured next.
    m_commands = new Commands(
        this, *m_browser, {m_add, m_remove, m_update, m_freshen},
        [this](const std::function<void()>& operation, bool mayWait) { run(operation, mayWait); });
}

// Accessible names are the captions, or what a box holds where it has none.
void Window::describeControls()
{
    m_dir->setAccessibleName(tr("Branches"));
    m_fn->setAccessibleName(tr("Name"));
    m_file->setAccessibleName(tr("Entries"));
    m_yValue->setAccessibleName(tr("Target"));
    for (QAbstractButton* button : captionedButtons())
        button->setAccessibleName(QString(button->text()).remove(u'&'));
}

QList<QAbstractButton*> Window::captionedButtons() const
{
    QList<QAbstractButton*> buttons = {m_add, m_remove, m_update, m_freshen, m_lvap};
    for (QRadioButton* option : m_kinds)
        buttons.append(option);
    return buttons;
}

void Window::connectControls()
{
    connect(m_dir, &DirList::pathOpened, this,
            [this](const QString& path) { run([&] { m_browser->setBranchPath(path); }); });

    connect(m_file, &EntryList::entryChosen, this,
            [this](const QString& name) { run([&] { m_browser->selectEntry(name); }); });
    connect(m_file, &QListView::doubleClicked, this, &Window::openChosenEntry);
    connect(m_file, &EntryList::openRequested, this, &Window::openChosenEntry);

    connect(m_commands, &Commands::findAsked, this, &Window::openFind);
    connect(m_commands, &Commands::historyAsked, this, &Window::openHistory);
    // The entry list offers the window's commands, as desktop lists do.
    m_file->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_file->addActions(actions());
    // After an undo or redo, the entry it acted on is the one chosen in the list.
    connect(m_commands, &Commands::stepTaken, this, [this] {
        const QString& name = m_browser->state().fnText;
        if (!name.isEmpty())
            m_file->showCurrent(name);
    });
    // A run's output (or a load's end) is looked for a few times a second, while it goes.
    m_runTimer = new QTimer(this);
    m_runTimer->setInterval(kRunFollowMs);
    connect(m_runTimer, &QTimer::timeout, this, [this] {
        m_browser->followRun();
        // A load that ended shows a file the window now watches.
        if (!m_browser->state().running && m_running == 0)
            m_watch->watch(m_browser->watchedFolders(), m_browser->watchedFiles());
    });
    connect(m_kindGroup, &QButtonGroup::idClicked, this, [this](int id) {
        run([&] {
            if (m_browser->settleTypedText())
                m_browser->selectKind(static_cast<EntryKind>(id));
            else
                showField(Field::Kinds); // the option the user clicked gives the check back
        });
    });

    connect(m_fn, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_browser->setNameText(text);
        m_file->showCurrent(text); // a typed name highlights its entry, or none
    });
    connect(m_yValue, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_browser->setTargetText(text); });
    connect(m_lvap, &QCheckBox::toggled, this, [this](bool on) { m_browser->setLvap(on); });
}

FindWindow* Window::findWindow()
{
    if (!m_find) {
        // A window of its own, not one kept above this one: choosing a result brings the main
        // window to the front, Find behind it. It goes with this window.
        m_find = new FindWindow(m_browser->root(), nullptr);
        m_find->setKindEnabled(
            [this](EntryKind kind) { return m_browser->state().isKindEnabled(kind); });
        connect(m_find, &FindWindow::chosen, this, &Window::goTo);
    }
    return m_find;
}

void Window::openFind()
{
    findWindow()->open();
}

HistoryWindow* Window::historyWindow()
{
    if (!m_history) {
        // Like Find, a window of its own that goes with this one.
        m_history = new HistoryWindow(
            *m_browser,
            [this](const std::function<void()>& operation, bool mayWait) {
                run(operation, mayWait);
            },
            nullptr);
    }
    return m_history;
}

void Window::openHistory()
{
    historyWindow()->open();
}

// Exactly what the user would do by hand: choose the branch, the kind, the entry, and open it.
void Window::goTo(const CatalogueEntry& entry)
{
    if (!m_browser->state().isKindEnabled(entry.kind))
        return;
    bool went = false;
    run(
        [&] {
            if (!m_browser->settleTypedText())
                return;
            went = true;
            m_browser->setBranchPath(entry.branch);
            m_browser->selectKind(entry.kind);
            m_browser->selectEntry(entry.name);
            m_browser->openEntry();
        },
        true);
    if (went)
        m_file->showCurrent(entry.name);
    // The main window comes to the front with the opened entry's box in the focus; Find stays
    // open behind it for the next search.
    raise();
    activateWindow();
    m_value->shownBox()->setFocus(Qt::OtherFocusReason);
}

void Window::openChosenEntry()
{
    run(
        [&] {
            if (m_browser->settleTypedText())
                m_browser->openEntry();
        },
        true);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (m_waiting > 0) {
        m_closeAfterWait = true;
        event->ignore();
        return;
    }
    bool close = true;
    run([&] { close = m_browser->settleTypedText(); });
    if (!close) {
        event->ignore();
        return;
    }
    // A command still running ends with the window.
    m_browser->stopRun();
    // Find goes with this window: left open, it would keep the program running.
    if (m_find)
        m_find->close();
    if (m_history)
        m_history->close();
    QWidget::closeEvent(event);
}

void Window::run(const std::function<void()>& operation, bool mayWait)
{
    syncValueText();
    // A refresh waits and a question box runs its own event loop: a change on disk meanwhile is
    // followed after the operation, never in the middle of it.
    m_watch->pause();
    ++m_running;
    if (mayWait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    operation();
    if (mayWait)
        QApplication::restoreOverrideCursor();
    if (--m_running == 0) {
        m_watch->watch(m_browser->watchedFolders(), m_browser->watchedFiles());
        m_watch->resume();
    }
}

void Window::syncValueText()
{
    if (const std::optional<QString> typed = m_value->takeTypedText())
        m_browser->setValueText(*typed);
}

void Window::showField(Field field)
{
    const BrowserState& s = m_browser->state();
    switch (field) {
    case Field::DirPath:
        m_dir->setPath(s.dirPath, s.dirBranches);
        break;
    case Field::FileList:
        m_file->showEntries(s.fileFolder, s.fileNames);
        break;
    case Field::Name:
        if (m_fn->text() != s.fnText)
            m_fn->setText(s.fnText);
        // The list highlights the entry the name box names, or none.
        m_file->showCurrent(m_browser->nameFolder() == s.fileFolder ? s.fnText : QString());
        break;
    case Field::Target:
        showTarget();
        break;
    case Field::Value:
        m_value->show(s);
        break;
    case Field::Kinds:
        for (const KindInfo& info : kKinds) {
            m_kinds[kindIndex(info.kind)]->setEnabled(s.isKindEnabled(info.kind));
            if (info.kind == s.selectedKind)
                m_kinds[kindIndex(info.kind)]->setChecked(true);
        }
        break;
    case Field::Buttons:
        m_commands->showEnabled(s);
        showRunning();
        break;
    case Field::Opened:
        showOpened();
        // An open History window follows the entry the boxes hold, once this operation is done.
        if (m_history && m_history->isVisible())
            QTimer::singleShot(0, m_history, &HistoryWindow::reload);
        break;
    }
}

void Window::showRunning()
{
    const bool running = m_browser->state().running;
    if (!m_commands->showRunning(running))
        return;
    m_value->setRunning(running);
    if (running)
        m_runTimer->start();
    else
        m_runTimer->stop();
    // Assistive tools hear a run start and end (or be stopped), not every line it writes.
    showOpened();
}

void Window::showOpened()
{
    const QString& place = m_browser->state().openedPlace;
    // No application display name is set: Qt would append it to every caption.
    setWindowTitle(place.isEmpty() ? QStringLiteral("Zorbelt")
                                   : QStringLiteral("Zorbelt \u2014 %1").arg(place));
    const BrowserState& s = m_browser->state();
    QString said = place;
    if (s.running)
        said = tr("%1 \u2014 a command runs; Escape stops it").arg(place);
    else if (!s.xValueNote.isEmpty())
        said = QStringLiteral("%1 \u2014 %2").arg(place, s.xValueNote);
    m_value->describe(place, said);
}

void Window::showTarget()
{
    const BrowserState& s = m_browser->state();
    if (m_yValue->text() != s.yValueText)
        m_yValue->setText(s.yValueText);
    m_yValue->setEnabled(s.yValueEnabled);
    setBoxColour(m_yValue, s.yValueColour);
}

void Window::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Right after the first frame, before the user can type into the box.
    m_value->applyFontSoon();
}

void Window::releaseFolder(const QString& folder)
{
    Q_UNUSED(folder); // every watch, the folders above it too
    m_watch->releaseAll();
}

void Window::placeCaret()
{
    m_fn->setCursorPosition(m_browser->state().fnCaret);
}

void Window::reportFailure(const QString& description, const QString& title, const QString& aimedAt)
{
    m_answers->reportFailure(description, title, aimedAt);
}

bool Window::confirm(const QString& title, const QString& question, const QString& detail,
                     const QString& action)
{
    return m_answers->confirm(title, question, detail, action);
}

SaveWhereAnswer Window::askSaveWhere(const SaveWhereQuestion& question)
{
    return m_answers->askSaveWhere(question);
}

StaleAnswer Window::askStaleEntry(const QString& description, const QString& title,
                                  const QString& answers)
{
    return m_answers->askStaleEntry(description, title, answers);
}

UnsavedAnswer Window::askUnsavedText(const QString& description, const QString& title)
{
    return m_answers->askUnsavedText(description, title);
}

NewCatalogue Window::confirmCreateDatabase(const QString& path, bool demoOffered)
{
    return m_answers->confirmCreateDatabase(path, demoOffered);
}

void Window::waitBeside(const QString& description, const QString& title,
                        const std::function<void()>& work)
{
    ++m_waiting;
    m_answers->waitBeside(description, title, work);
    if (--m_waiting == 0 && m_closeAfterWait) {
        m_closeAfterWait = false;
        // After the operation that waited has finished, so closing asks about what is left.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

} // namespace zorbelt
