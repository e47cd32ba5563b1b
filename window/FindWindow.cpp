// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FindWindow.h"

#include "window/FindResults.h"
#include "window/FocusRing.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

namespace zorbelt {

namespace {

// Entries whose lines a loading batch carries back to the window's thread.
constexpr qsizetype kLinesBatch = 1000;
// Entries one search call looks at before the clock is read again.
constexpr qsizetype kSearchBatch = 4096;
// How long one slice of searching may hold the window's thread.
constexpr qint64 kSliceMs = 15;

} // namespace

// The results list: the arrow keys, Page keys, Home and End reach every row, a disabled one too,
// where a view of its own would pass over it; it opens nothing, but it can be heard.
QModelIndex ResultView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0)
        return {};
    const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)) - 1);
    const int now = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = now;
    switch (action) {
    case MoveUp:
        row = std::max(0, now - 1);
        break;
    case MoveDown:
        row = std::min(rows - 1, now + 1);
        break;
    case MovePageUp:
        row = std::max(0, now - page);
        break;
    case MovePageDown:
        row = std::min(rows - 1, now + page);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    default:
        return QTreeView::moveCursor(action, modifiers);
    }
    return model()->index(row, currentIndex().isValid() ? currentIndex().column() : 0);
}

void ResultView::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, CursorAction> kMoves = {
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
        {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd}};
    const auto move = kMoves.constFind(event->key());
    if (move == kMoves.constEnd() || event->modifiers() != Qt::NoModifier) {
        QTreeView::keyPressEvent(event);
        return;
    }
    // Qt's own keys, and the view's setCurrentIndex, would not make a disabled row current.
    const QModelIndex to = moveCursor(*move, event->modifiers());
    if (to.isValid()) {
        selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
        scrollTo(to);
    }
}

FindWindow::FindWindow(const QString& root, QWidget* parent) : QDialog(parent), m_root(root)
{
    setObjectName(QStringLiteral("Find"));
    setWindowTitle(tr("Find"));
    resize(640, 360);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    m_text->setAccessibleName(tr("Find"));
    m_text->setPlaceholderText(tr("Part of a name"));
    auto* label = new QLabel(tr("&Find:"), this);
    label->setBuddy(m_text);
    m_values = new QCheckBox(tr("Search &values too"), this);
    m_values->setObjectName(QStringLiteral("FindValues"));
    m_values->setAccessibleName(tr("Search values too"));
    m_results = new FindResults(m_search, root, this);
    m_view = new ResultView(this);
    m_view->setObjectName(QStringLiteral("FindResults"));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setModel(m_results);
    // Columns as wide as what they show at the window's font; the rows measured are a sample,
    // so a large result stays quick.
    m_view->header()->setStretchLastSection(true);
    m_view->header()->setResizeContentsPrecision(200);
    for (int column = FindResults::NameColumn; column < FindResults::LineColumn; ++column)
        m_view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // How many results there are, said and shown: the list's name, and its label, which takes
    // the focus to it.
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("FindCount"));
    m_count->setBuddy(m_view);
    auto* counted = new QHBoxLayout;
    counted->addWidget(m_count, 1);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(m_values);
    layout->addLayout(counted);
    layout->addWidget(m_view);
    new FocusRing(this);
    showCount();

    m_stepper.setInterval(0);
    connect(&m_stepper, &QTimer::timeout, this, &FindWindow::searchSlice);
    connect(m_text, &QLineEdit::textChanged, this, &FindWindow::restartSearch);
    connect(m_values, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            loadLines();
        restartSearch();
    });
    // Opening is the list's own activation (a double click, or Return on a row), and Return in
    // the field takes the chosen row, or the first.
    connect(m_view, &QTreeView::activated, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    connect(m_text, &QLineEdit::returnPressed, this, [this] {
        const QModelIndex current = m_view->currentIndex();
        choose(current.isValid() ? current.row() : 0);
    });
    m_text->installEventFilter(this);
}

FindWindow::~FindWindow()
{
    stopWorker();
    // The dialog hides itself after these members are gone; the view must not ask for rows then.
    m_view->setModel(nullptr);
}

void FindWindow::setKindEnabled(std::function<bool(EntryKind)> enabled)
{
    m_results->kindEnabled = std::move(enabled);
}

void FindWindow::open()
{
    reindex();
    show();
    raise();
    activateWindow();
    m_text->setFocus();
    m_text->selectAll();
}

bool FindWindow::idle() const
{
    return m_indexed && !m_stepper.isActive() &&
           (!m_values->isChecked() || m_search.linesLoaded() == m_search.entries().size());
}

void FindWindow::startWorker(std::function<void()> work)
{
    stopWorker();
    m_worker = QThread::create(std::move(work));
    m_worker->start();
}

void FindWindow::stopWorker()
{
    if (!m_worker)
        return;
    m_worker->requestInterruption();
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

namespace {

// Whether the window asked the worker running this to stop: a newer reading replaced it, or Find
// is closing.
bool interrupted()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// What a worker made comes back to the window's thread as a queued call, unless it was asked to
// stop meanwhile.
template <typename Take> void deliver(FindWindow* window, Take take)
{
    if (!interrupted())
        QMetaObject::invokeMethod(window, std::move(take), Qt::QueuedConnection);
}

} // namespace

// Reading runs on a thread of its own; what it read comes back tagged with the generation it was
// read for, so a read that a newer one replaced is dropped.
void FindWindow::reindex()
{
    ++m_generation;
    m_indexed = false;
    m_linesRequested = false;
    const int generation = m_generation;
    startWorker([this, generation, root = m_root] {
        deliver(this, [this, generation, entries = walkCatalogue(root)]() mutable {
            takeEntries(generation, std::move(entries));
        });
    });
}

void FindWindow::takeEntries(int generation, QList<CatalogueEntry> entries)
{
    if (generation != m_generation)
        return;
    m_search.setEntries(std::move(entries));
    m_indexed = true;
    if (m_values->isChecked())
        loadLines();
    restartSearch();
}

void FindWindow::loadLines()
{
    if (!m_indexed || m_linesRequested)
        return;
    m_linesRequested = true;
    const int generation = m_generation;
    startWorker([this, generation, entries = m_search.entries()] {
        for (qsizetype first = 0; first < entries.size() && !interrupted(); first += kLinesBatch) {
            QList<QStringList> lines;
            const qsizetype end = std::min(entries.size(), first + kLinesBatch);
            for (qsizetype i = first; i < end && !interrupted(); ++i)
                lines.append(CatalogueSearch::searchableLines(entries[i]));
            deliver(this, [this, generation, first, lines = std::move(lines)] {
                takeLines(generation, first, lines);
            });
        }
    });
}

void FindWindow::takeLines(int generation, qsizetype first, QList<QStringList> lines)
{
    if (generation != m_generation)
        return;
    m_search.addLines(first, lines);
    if (!m_stepper.isActive() && m_values->isChecked())
        m_stepper.start(); // a search that waited for these lines goes on
}

void FindWindow::restartSearch()
{
    m_results->restart([this] { m_search.start(m_text->text(), m_values->isChecked()); });
    showCount();
    // The first slice runs at once, so a name search shows its results with the key itself.
    searchSlice();
}

void FindWindow::searchSlice()
{
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    const qsizetype before = m_search.hits().size();
    do {
        done = m_search.step(kSearchBatch);
    } while (!done && !m_search.waitingForLines() && clock.elapsed() < kSliceMs);
    if (m_search.hits().size() != before)
        m_results->grow();
    showCount();
    // Lines still being read start it again as they come in.
    if (!done && !m_search.waitingForLines())
        m_stepper.start();
    else
        m_stepper.stop();
}

void FindWindow::showCount()
{
    const QString count = tr("%Ln &result(s)", "", m_results->rowCount());
    if (m_count->text() == count)
        return;
    m_count->setText(count);
    m_view->setAccessibleName(QString(count).remove(u'&'));
}

void FindWindow::choose(int row)
{
    if (m_results->isChoosable(row))
        emit chosen(m_results->entryAt(row));
}

// The key that moves to the next line moves from the field into the list, at its first row.
bool FindWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    if (watched == m_text &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::MoveToNextLine) &&
        m_results->rowCount() > 0) {
        m_view->setFocus();
        m_view->setCurrentIndex(m_results->index(0, 0));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zorbelt
