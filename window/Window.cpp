// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Window.h"

#include "browser/DiskWatch.h"
#include "window/CommandButton.h"
#include "window/DirList.h"
#include "window/EntryList.h"
#include "window/FindWindow.h"
#include "window/FocusRing.h"
#include "window/Frame.h"
#include "window/LayoutScale.h"
#include "window/LinkView.h"
#include "window/MessageBoxes.h"
#include "window/PlainGroove.h"
#include "window/Twips.h"
#include "window/ValueText.h"
#include "window/WindowLayout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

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

class Window::Placer
{
public:
    Placer(QWidget* window, qreal dpi) : m_window(window), m_dpi(dpi) {}

    template <typename T, typename... Args> T* make(const ControlPlace& place, Args&&... args)
    {
        QWidget* frame =
            place.frame ? m_window->findChild<QWidget*>(QLatin1String(place.frame)) : m_window;
        auto* control = new T(std::forward<Args>(args)..., frame);
        control->setObjectName(QLatin1String(place.name));
        control->setGeometry(scaled(place.twips, m_dpi));
        m_made.append({control, place.twips});
        return control;
    }

    void placeAt(qreal dpi) const
    {
        for (const auto& [control, twips] : m_made)
            control->setGeometry(scaled(twips, dpi));
    }

private:
    static QRect scaled(const QRect& twips, qreal dpi)
    {
        return twipsRect(twips.x(), twips.y(), twips.width(), twips.height(), dpi);
    }

    QWidget* m_window;
    qreal m_dpi;
    QList<std::pair<QWidget*, QRect>> m_made;
};

// Every control keeps its place in twips: placed first at the layout's own size, where the
// captions are measured, then again at the scale that makes them fit.
void Window::buildControls()
{
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    Placer placer(this, dpi);
    makeControls(placer);
    fitToDesktopFont(dpi);
    placer.placeAt(dpi * m_scale);
    setFixedSize(twipsToPixels(kWindowWidthTwips, dpi * m_scale),
                 twipsToPixels(kWindowHeightTwips, dpi * m_scale));
    describeControls();
    orderKeys();
}

void Window::makeControls(Placer& placer)
{
    placer.make<Frame>(placeOf("Frame1"), tr("&Database"));
    m_dir = placer.make<DirList>(placeOf("Dir"));
    m_fn = placer.make<QLineEdit>(placeOf("FN"));
    m_file = placer.make<EntryList>(placeOf("File"));

    placer.make<Frame>(placeOf("Frame2"), tr("Add/Re&move"));
    m_add = placer.make<QPushButton>(placeOf("Add"), tr("&Add"));
    m_remove = placer.make<QPushButton>(placeOf("Remove"), tr("&Remove"));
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
    m_update = placer.make<QPushButton>(placeOf("Update"), tr("&Update"));
    m_freshen = placer.make<QPushButton>(placeOf("Freshen"), tr("R&efresh"));
    m_xValue = placer.make<QPlainTextEdit>(placeOf("xValue"));
    m_xValue->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab character is no value's content: Tab moves on, as in every other box.
    m_xValue->setTabChangesFocus(true);
    m_linkView = placer.make<LinkView>(placeOf("xValue"));
    m_linkView->hide();
    for (QAbstractScrollArea* box : {static_cast<QAbstractScrollArea*>(m_xValue),
                                     static_cast<QAbstractScrollArea*>(m_linkView)}) {
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    m_lvap = placer.make<QCheckBox>(placeOf("LVAP"), tr("&Load via associated program"));
}

// Text is never drawn smaller than the desktop's font: the whole layout grows by the factor that
// makes every caption fit at that size, so its proportions stay the layout's. A window that would
// then not fit the screen grows only as far as it fits, its text with it. The face is the
// desktop's as it is set, kerning and hinting included: skipping the shaping saved a little of
// the start-up and cost the captions their kerning.
void Window::fitToDesktopFont(qreal dpi)
{
    QFont face = font();
    const QSize base(twipsToPixels(kWindowWidthTwips, dpi), twipsToPixels(kWindowHeightTwips, dpi));
    const qreal wanted = scaleToFit(captionedButtons(), face);
    const ScreenScale fitted =
        clampToScreen(base, wanted, screen() ? screen()->availableGeometry().size() : QSize());
    if (fitted.clamped) {
        // Text does not narrow exactly with its size (hinting rounds each glyph to the pixel):
        // the face shrinks a little more until every caption fits the scale the screen allows.
        qreal shrink = fitted.scale / wanted;
        const QFont desktop = face;
        for (int step = 0; step < 20; ++step) {
            face = desktop;
            if (face.pointSizeF() > 0)
                face.setPointSizeF(face.pointSizeF() * shrink);
            else
                face.setPixelSize(std::max(1, qRound(face.pixelSize() * shrink)));
            if (scaleToFit(captionedButtons(), face) <= fitted.scale)
                break;
            shrink *= 0.97;
        }
        std::fprintf(stderr,
                     "zorbelt: the window at the desktop's font size needs %d x %d pixels, more "
                     "than the screen's %d x %d; it is scaled to fit, its text smaller.\n",
                     qRound(base.width() * wanted), qRound(base.height() * wanted),
                     screen()->availableGeometry().width(), screen()->availableGeometry().height());
    }
    m_scale = fitted.scale;
    setFont(face);
}

// Accessible names are the captions, or what a box holds where it has none.
void Window::describeControls()
{
    m_dir->setAccessibleName(tr("Branches"));
    m_fn->setAccessibleName(tr("Name"));
    m_file->setAccessibleName(tr("Entries"));
    m_yValue->setAccessibleName(tr("Target"));
    m_xValue->setAccessibleName(tr("Value"));
    m_linkView->setAccessibleName(tr("Value"));
    for (QAbstractButton* button : captionedButtons())
        button->setAccessibleName(QString(button->text()).remove(u'&'));
}

void Window::orderKeys()
{
    // A frame's access key goes to its first control that takes the focus. (Not a focus
    // proxy: Qt would make the frame a stop of its own on the way through with Tab.)
    const QList<std::pair<const char*, QList<QWidget*>>> firsts = {
        {"Frame1", {m_dir}},
        {"Frame2", {m_add}},
        {"Frame3", {m_yValue, m_xValue, m_linkView}},
    };
    for (const auto& [name, candidates] : firsts) {
        const Frame* frame = findChild<Frame*>(QLatin1String(name));
        connect(new QShortcut(QKeySequence::mnemonic(frame->title()), this), &QShortcut::activated,
                this, [candidates] {
                    for (QWidget* candidate : candidates) {
                        if (candidate->isEnabled() && candidate->isVisible()) {
                            candidate->setFocus(Qt::ShortcutFocusReason);
                            return;
                        }
                    }
                });
    }

    // Reading order: the frames left to right, top to bottom inside each.
    QList<QWidget*> order = {m_dir, m_fn, m_file, m_add, m_remove};
    for (QRadioButton* option : m_kinds)
        order.append(option);
    order << m_yValue << m_update << m_freshen << m_xValue << m_linkView << m_lvap;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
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

    makeCommands();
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

QAction* Window::makeCommand(const char* name, const QString& caption,
                             const QList<QKeySequence>& keys, const std::function<void()>& act)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, act);
    addAction(action);
    return action;
}

// A command's key does what its button does, and nothing while the command is disabled. The
// keys are the desktop's own for save, refresh, find, undo and redo.
void Window::makeCommands()
{
    m_addAction =
        makeCommand("Add", tr("&Add"), {}, [this] { run([&] { m_browser->addItem(); }); });
    showOnButton(m_addAction, m_add);
    m_removeAction =
        makeCommand("Remove", tr("&Remove"), {}, [this] { run([&] { m_browser->removeItem(); }); });
    showOnButton(m_removeAction, m_remove);
    m_updateAction =
        makeCommand("Update", tr("&Update"), QKeySequence::keyBindings(QKeySequence::Save),
                    [this] { run([&] { m_browser->saveEntry(); }); });
    m_updateAction->setToolTip(
        tr("Update (%1)").arg(m_updateAction->shortcut().toString(QKeySequence::NativeText)));
    showOnButton(m_updateAction, m_update);
    // While a command runs, the button stops it (and its key, which presses it).
    m_refreshAction = makeCommand("Refresh", tr("R&efresh"),
                                  QKeySequence::keyBindings(QKeySequence::Refresh), [this] {
                                      if (m_browser->state().running)
                                          run([&] { m_browser->stopRun(); });
                                      else
                                          run([&] { m_browser->refreshLink(); }, true);
                                  });
    m_refreshAction->setToolTip(
        tr("Refresh (%1)").arg(m_refreshAction->shortcut().toString(QKeySequence::NativeText)));
    showOnButton(m_refreshAction, m_freshen);
    m_stopAction = makeCommand("Stop", tr("&Stop"), QKeySequence::keyBindings(QKeySequence::Cancel),
                               [this] { run([&] { m_browser->stopRun(); }); });
    m_stopAction->setEnabled(false);
    m_findAction =
        makeCommand("Find", tr("&Find..."), QKeySequence::keyBindings(QKeySequence::Find),
                    [this] { openFind(); });
    // In a text box these keys are the box's own undo: an editable box takes them first.
    m_undoAction = makeCommand("Undo", tr("&Undo"), QKeySequence::keyBindings(QKeySequence::Undo),
                               [this] { undoOrRedo(true); });
    m_redoAction = makeCommand("Redo", tr("&Redo"), QKeySequence::keyBindings(QKeySequence::Redo),
                               [this] { undoOrRedo(false); });
}

void Window::undoOrRedo(bool undo)
{
    run(
        [&] {
            if (undo)
                m_browser->undo();
            else
                m_browser->redo();
        },
        true);
    const QString& name = m_browser->state().fnText;
    if (!name.isEmpty())
        m_file->showCurrent(name);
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
    (m_linkView->isVisible() ? static_cast<QWidget*>(m_linkView) : m_xValue)
        ->setFocus(Qt::OtherFocusReason);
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

// A 10 MB value is not copied on every key: the browser gets it before its next operation,
// when the document says the user changed it since it was last shown or handed over.
void Window::syncValueText()
{
    QTextDocument* document = m_xValue->document();
    if (!document->isModified())
        return;
    m_shownValue = fromWidgetText(document->toRawText());
    m_browser->setValueText(m_shownValue);
    document->setModified(false);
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
        showValue();
        break;
    case Field::Kinds:
        for (const KindInfo& info : kKinds) {
            m_kinds[kindIndex(info.kind)]->setEnabled(s.isKindEnabled(info.kind));
            if (info.kind == s.selectedKind)
                m_kinds[kindIndex(info.kind)]->setChecked(true);
        }
        break;
    case Field::Buttons:
        m_refreshAction->setEnabled(s.freshenEnabled);
        m_updateAction->setEnabled(s.updateEnabled);
        showRunning();
        break;
    case Field::Opened:
        showOpened();
        break;
    }
}

void Window::showRunning()
{
    const bool running = m_browser->state().running;
    if (running == m_runTimer->isActive())
        return;
    m_refreshAction->setText(running ? tr("&Stop") : tr("R&efresh"));
    m_stopAction->setEnabled(running);
    m_linkView->setGrowing(running);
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
    m_xValue->setAccessibleDescription(place);
    const BrowserState& s = m_browser->state();
    QString said = place;
    if (s.running)
        said = tr("%1 \u2014 a command runs; Escape stops it").arg(place);
    else if (!s.xValueNote.isEmpty())
        said = QStringLiteral("%1 \u2014 %2").arg(place, s.xValueNote);
    // Said aloud where the view is listened to: a run starting, stopped or ended. The setter
    // tells assistive tools itself, once a change.
    m_linkView->setAccessibleDescription(said);
}

void Window::showTarget()
{
    const BrowserState& s = m_browser->state();
    if (m_yValue->text() != s.yValueText)
        m_yValue->setText(s.yValueText);
    m_yValue->setEnabled(s.yValueEnabled);
    setBoxColour(m_yValue, s.yValueColour);
}

void Window::applyValueFont()
{
    if (m_valueFontApplied)
        return;
    m_valueFontApplied = true;
    // A serif face, as the layout was drawn with, at the window's size: no text is smaller than
    // the desktop's.
    QFont valueFont(QStringLiteral("MS Serif"));
    valueFont.setStyleHint(QFont::Serif);
    if (font().pointSizeF() > 0)
        valueFont.setPointSizeF(font().pointSizeF());
    else
        valueFont.setPixelSize(font().pixelSize());
    m_xValue->setFont(valueFont);
    m_linkView->setFont(valueFont);
}

void Window::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Right after the first frame, before the user can type into the box.
    if (!m_valueFontApplied)
        QTimer::singleShot(0, this, &Window::applyValueFont);
}

void Window::showValue()
{
    const BrowserState& s = m_browser->state();
    if (!s.xValueText.isEmpty() || s.xValueLines)
        applyValueFont();
    // A link's result goes to the view that reads only the lines on screen; values to the editor.
    const bool link = s.xValueLocked;
    m_xValue->setVisible(!link);
    m_linkView->setVisible(link);
    if (link) {
        showLinkValue();
    } else if (m_xValue->document()->isModified() || s.xValueText != m_shownValue) {
        // The text is put into the editor only when it changed: a large value is shown once.
        // Setting it leaves the document unmodified: what the browser shows is no edit.
        m_shownValue = s.xValueText;
        m_xValue->setPlainText(toWidgetText(m_shownValue));
    }
    for (QWidget* box : {static_cast<QWidget*>(m_xValue), static_cast<QWidget*>(m_linkView)}) {
        box->setEnabled(s.xValueEnabled);
        setBoxColour(box, s.xValueColour);
    }
}

void Window::showLinkValue()
{
    const BrowserState& s = m_browser->state();
    m_linkView->setNote(s.xValueNote);
    if (s.xValueLines) {
        if (m_linkView->lines() == s.xValueLines)
            m_linkView->linesChanged(); // the same file, followed on disk, or a run's growing
        else if (s.running)
            m_linkView->followLines(s.xValueLines); // a run's output, watched as in a terminal
        else if (m_runLines && m_linkView->lines() == m_runLines)
            m_linkView->continueLines(s.xValueLines); // the run ended: its text stays where it was
        else
            m_linkView->setLines(s.xValueLines);
        m_runLines = s.running ? s.xValueLines : nullptr;
        m_linkText.reset();
        return;
    }
    m_runLines = nullptr;
    // A text (a setting, a message) is shown as lines of its own, made once per text.
    if (!m_linkText || *m_linkText != s.xValueText) {
        m_linkText = s.xValueText;
        m_linkView->setLines(std::make_shared<StringLines>(s.xValueText));
    }
}

void Window::setBoxColour(QWidget* box, BoxColour colour)
{
    QPalette palette = box->palette();
    const QPalette system = QApplication::palette();
    // The inactive-border colour of the original system is the dialog grey of this one.
    const QColor base = colour == BoxColour::WindowBackground ? system.color(QPalette::Base)
                                                              : system.color(QPalette::Window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    box->setPalette(palette);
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
