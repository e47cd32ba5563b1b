// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Window.h"

#include "browser/DiskWatch.h"
#include "window/CaptionFit.h"
#include "window/DirList.h"
#include "window/EntryList.h"
#include "window/FindWindow.h"
#include "window/Frame.h"
#include "window/LinkView.h"
#include "window/PlainGroove.h"
#include "window/Twips.h"
#include "window/ValueText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

// The icons are XPM, which is C: compiled in, they are read without asking the image plugins
// which of them knows the format.
#include "window/icons/zorbelt-16.xpm"
#include "window/icons/zorbelt-32.xpm"

namespace zorbelt {

Window::Window(const LinkServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Window"));
    setWindowTitle(QStringLiteral("Zorbelt"));
    QIcon icon;
    icon.addPixmap(QPixmap(zorbelt_16));
    icon.addPixmap(QPixmap(zorbelt_32));
    setWindowIcon(icon);

    m_browser = std::make_unique<Browser>(*this, services);
    buildControls();
    connectControls();
    // Other windows, editors and sync tools write the catalogue too: what is shown follows them.
    m_watch = new DiskWatch(this);
    connect(m_watch, &DiskWatch::changed, this,
            [this] { run([&] { m_browser->followDisk(); }); });
}

Window::~Window() = default;

bool Window::start()
{
    const bool started = m_browser->startUp();
    m_watch->watch(m_browser->watchedFolders(), m_browser->watchedFiles());
    return started;
}

void Window::buildControls()
{
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    setFixedSize(twipsToPixels(11445, dpi), twipsToPixels(3165, dpi));
    // Names the control after its place in the layout table and sets its place, in twips.
    auto put = [dpi]<typename T>(T* control, const char* name, int left, int top, int width,
                                 int height) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(twipsRect(left, top, width, height, dpi));
        return control;
    };

    // The frames and every captioned control come first: the window's font is fitted to their
    // captions and set once, before the boxes that would lay out their text again on each change.
    Frame* frame1 = put(new Frame(QStringLiteral("Database"), this), "Frame1", 0, 0, 4095, 3135);
    Frame* frame2 =
        put(new Frame(QStringLiteral("Add/Remove"), this), "Frame2", 4200, 0, 1455, 3135);
    Frame* frame3 = put(new Frame(QStringLiteral("Node"), this), "Frame3", 5760, 0, 5655, 3135);
    m_add = put(new QPushButton(QStringLiteral("Add"), frame2), "Add", 120, 240, 1215, 375);
    m_remove =
        put(new QPushButton(QStringLiteral("Remove"), frame2), "Remove", 120, 600, 1215, 375);
    m_kindGroup = new QButtonGroup(this);
    m_kindGroup->setExclusive(true);
    for (const KindInfo& info : kKinds) {
        const int i = kindIndex(info.kind);
        m_kinds[i] = put(new QRadioButton(kindCaption(info.kind), frame2), info.optionName, 120,
                         info.optionTop, 1215, 255);
        m_kindGroup->addButton(m_kinds[i], i);
    }
    m_update =
        put(new QPushButton(QStringLiteral("Update"), frame3), "Update", 3840, 240, 855, 285);
    m_freshen =
        put(new QPushButton(QStringLiteral("Refresh"), frame3), "Freshen", 4680, 240, 855, 285);
    m_lvap = put(new QCheckBox(QStringLiteral("Load via associated program"), frame3), "LVAP", 3120,
                 2760, 2415, 255);
    // The layout is fixed in twips, drawn for a narrow 8-point face; with a wider one a caption
    // would be cut off, so the window's font shrinks until every caption fits its control.
    // The face is drawn the way the layout was drawn for: captions, names and paths set glyph by
    // glyph (Latin text loses only its kerning; a script that needs shaping still gets it), each
    // glyph fitted to the pixel grid. At these sizes grid-fitted text is the legible kind, and
    // it is rendered once per glyph instead of once per fraction of a pixel it may start at.
    QFont face = font();
    face.setStyleStrategy(QFont::PreferNoShaping);
    face.setHintingPreference(QFont::PreferFullHinting);
    setFont(fitCaptionsRemembered(face, captionedButtons(), captionFitMemoFile()));

    m_dir = put(new DirList(frame1), "Dir", 120, 240, 1815, 2790);
    m_fn = put(new QLineEdit(frame1), "FN", 2040, 240, 1935, 285);
    m_file = put(new EntryList(frame1), "File", 2040, 600, 1935, 2430);

    m_yValue = put(new QLineEdit(frame3), "yValue", 120, 240, 3735, 285);
    // Made after the button it touches, the box would cover the pixel of border they share.
    m_yValue->stackUnder(m_update);
    m_update->setToolTip(QStringLiteral("Update (Ctrl+S)"));
    m_freshen->setToolTip(QStringLiteral("Refresh (F5)"));
    m_xValue = put(new QPlainTextEdit(frame3), "xValue", 120, 600, 5415, 2085);
    m_xValue->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_xValue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_xValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_linkView = put(new LinkView(frame3), "xValue", 120, 600, 5415, 2085);
    m_linkView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_linkView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_linkView->hide();
    auto* grooves = new PlainGroove;
    grooves->setParent(this);
    PlainGroove::apply(this, grooves);

    // Accessible names are the captions, or what a box holds where it has none.
    m_dir->setAccessibleName(QStringLiteral("Branches"));
    m_fn->setAccessibleName(QStringLiteral("Name"));
    m_file->setAccessibleName(QStringLiteral("Entries"));
    m_yValue->setAccessibleName(QStringLiteral("Target"));
    m_xValue->setAccessibleName(QStringLiteral("Value"));
    m_linkView->setAccessibleName(QStringLiteral("Value"));
    for (QAbstractButton* button : captionedButtons())
        button->setAccessibleName(button->text());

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
    connect(m_file, &QListView::doubleClicked, this,
            [this] { run([&] { m_browser->openEntry(); }, true); });
    connect(m_file, &EntryList::openRequested, this,
            [this] { run([&] { m_browser->openEntry(); }, true); });

    connect(m_add, &QPushButton::clicked, this, [this] { run([&] { m_browser->addItem(); }); });
    connect(m_remove, &QPushButton::clicked, this,
            [this] { run([&] { m_browser->removeItem(); }); });
    connect(m_update, &QPushButton::clicked, this,
            [this] { run([&] { m_browser->saveEntry(); }); });
    connect(m_freshen, &QPushButton::clicked, this,
            [this] { run([&] { m_browser->refreshLink(); }, true); });
    connect(m_kindGroup, &QButtonGroup::idClicked, this,
            [this](int id) { run([&] { m_browser->selectKind(static_cast<EntryKind>(id)); }); });

    connect(m_fn, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_browser->setNameText(text); });
    connect(m_yValue, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_browser->setTargetText(text); });
    // A 10 MB value is not copied on every key: the browser gets it before its next operation.
    connect(m_xValue, &QPlainTextEdit::textChanged, this, [this] { m_valueEdited = true; });
    connect(m_lvap, &QCheckBox::toggled, this, [this](bool on) { m_browser->setLvap(on); });

    // Each key does what its button does, and nothing while the button is disabled.
    auto keyFor = [this](const QKeySequence& keys, QPushButton* button) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [button] {
            if (button->isEnabled())
                button->click();
        });
    };
    keyFor(QKeySequence(Qt::Key_F5), m_freshen);
    keyFor(QKeySequence(Qt::CTRL | Qt::Key_S), m_update);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            &Window::openFind);
}

FindWindow* Window::findWindow()
{
    if (!m_find) {
        m_find = new FindWindow(m_browser->root(), this);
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
    run(
        [&] {
            m_browser->setBranchPath(entry.branch);
            m_browser->selectKind(entry.kind);
            m_browser->selectEntry(entry.name);
            m_browser->openEntry();
        },
        true);
    m_file->showCurrent(entry.name);
    raise();
    activateWindow();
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
    if (!m_valueEdited)
        return;
    m_shownValue = fromWidgetText(m_xValue->document()->toRawText());
    m_browser->setValueText(m_shownValue);
    m_valueEdited = false;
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
        m_freshen->setEnabled(s.freshenEnabled);
        m_update->setEnabled(s.updateEnabled);
        break;
    }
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
    QFont valueFont(QStringLiteral("MS Serif"));
    valueFont.setStyleHint(QFont::Serif);
    valueFont.setPointSizeF(6.75);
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
    } else if (m_valueEdited || s.xValueText != m_shownValue) {
        // The text is put into the editor only when it changed: a large value is shown once.
        m_shownValue = s.xValueText;
        // What the browser shows is not an edit of the user's.
        const QSignalBlocker quiet(m_xValue);
        m_xValue->setPlainText(toWidgetText(m_shownValue));
        m_valueEdited = false;
    }
    for (QWidget* box : {static_cast<QWidget*>(m_xValue), static_cast<QWidget*>(m_linkView)}) {
        box->setEnabled(s.xValueEnabled);
        setBoxColour(box, s.xValueColour);
    }
}

void Window::showLinkValue()
{
    const BrowserState& s = m_browser->state();
    if (s.xValueLines) {
        if (m_linkView->lines() != s.xValueLines)
            m_linkView->setLines(s.xValueLines);
        else
            m_linkView->linesChanged(); // the same file, followed on disk
        m_linkText.reset();
        return;
    }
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

void Window::reportFailure(const QString& description, const QString& title)
{
    if (failureSeam) {
        failureSeam(description, title);
        return;
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox::critical(this, title, description, QMessageBox::Ok);
    QApplication::restoreOverrideCursor();
}

StaleAnswer Window::askStaleEntry(const QString& description, const QString& title)
{
    if (staleEntrySeam)
        return staleEntrySeam(description, title);
    QMessageBox box(QMessageBox::Warning, title, description, QMessageBox::NoButton, this);
    box.setInformativeText(QStringLiteral(
        "Overwrite saves what this window shows over it. Reload shows what is on disk and drops "
        "what you typed. Cancel writes nothing and keeps your text."));
    QPushButton* overwrite = box.addButton(QStringLiteral("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* reload = box.addButton(QStringLiteral("&Reload"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
    if (box.clickedButton() == overwrite)
        return StaleAnswer::Overwrite;
    if (box.clickedButton() == reload)
        return StaleAnswer::Reload;
    return StaleAnswer::Cancel;
}

bool Window::confirmCreateDatabase(const QString& path)
{
    if (createDatabaseSeam)
        return createDatabaseSeam(path);
    return QMessageBox::question(
               this, QStringLiteral("Zorbelt"),
               QStringLiteral("The catalogue folder %1 does not exist.\n\nCreate it now? "
                              "No ends the program.")
                   .arg(path),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace zorbelt
