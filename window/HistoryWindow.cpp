// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/HistoryWindow.h"

#include "browser/Browser.h"
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/ItemDiff.h"
#include "store/Paths.h"
#include "window/FocusRing.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zorbelt {

namespace {

// Items with the marks of a difference, as a reader of diffs knows them: "+ " an item only this
// side has, "- " one only the other has, two blanks one both have. A screen reader says them.
QString marked(const QStringList& items, const QSet<qsizetype>& shared, const QString& mark)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        text += shared.contains(i) ? QStringLiteral("  ") : mark;
        text += items[i];
        text += u'\n';
    }
    return text;
}

QPlainTextEdit* readOnlyBox(const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace

HistoryWindow::HistoryWindow(Browser& browser, Run run, QWidget* parent)
    : QDialog(parent), m_browser(browser), m_run(std::move(run))
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));
    resize(760, 420);
    build();
    new FocusRing(this);
}

void HistoryWindow::build()
{
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("HistoryHeading"));
    m_heading->setWordWrap(true);
    m_pages = new QStackedWidget(this);

    // The versions, and the one chosen beside the entry as it is.
    auto* versionsPage = new QWidget(m_pages);
    m_versions = new QTreeWidget(versionsPage);
    m_versions->setObjectName(QStringLiteral("HistoryVersions"));
    m_versions->setRootIsDecorated(false);
    m_versions->setUniformRowHeights(true);
    m_versions->setHeaderLabels({tr("Kept"), tr("Machine"), tr("Changes")});
    m_versions->setAccessibleName(tr("Versions"));
    m_versions->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* versionsLabel = new QLabel(tr("&Versions, newest first:"), versionsPage);
    versionsLabel->setBuddy(m_versions);
    m_then = readOnlyBox("HistoryThen", tr("This version"), versionsPage);
    m_now = readOnlyBox("HistoryNow", tr("Now"), versionsPage);
    auto* thenLabel = new QLabel(tr("&This version (- not in the entry now):"), versionsPage);
    thenLabel->setBuddy(m_then);
    auto* nowLabel = new QLabel(tr("N&ow (+ not in this version):"), versionsPage);
    nowLabel->setBuddy(m_now);
    m_restore = new QPushButton(tr("&Restore"), versionsPage);
    m_restore->setObjectName(QStringLiteral("HistoryRestore"));
    auto* grid = new QGridLayout(versionsPage);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(versionsLabel, 0, 0);
    grid->addWidget(m_versions, 1, 0, 3, 1);
    grid->addWidget(thenLabel, 0, 1);
    grid->addWidget(m_then, 1, 1);
    grid->addWidget(nowLabel, 2, 1);
    grid->addWidget(m_now, 3, 1);
    grid->addWidget(m_restore, 4, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    m_pages->addWidget(versionsPage);

    // A conflict copy's merge into its entry.
    auto* mergePage = new QWidget(m_pages);
    m_mergeNote = new QLabel(mergePage);
    m_mergeNote->setObjectName(QStringLiteral("HistoryMergeNote"));
    m_mergeNote->setWordWrap(true);
    m_merged = new QTreeWidget(mergePage);
    m_merged->setObjectName(QStringLiteral("HistoryMerged"));
    m_merged->setRootIsDecorated(false);
    m_merged->setUniformRowHeights(true);
    m_merged->setHeaderLabels({tr("Item"), tr("From")});
    m_merged->setAccessibleName(tr("Merged items"));
    m_merged->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* mergedLabel = new QLabel(tr("Merged &items:"), mergePage);
    mergedLabel->setBuddy(m_merged);
    m_saveMerged = new QPushButton(tr("Save &merged"), mergePage);
    m_saveMerged->setObjectName(QStringLiteral("HistorySaveMerged"));
    m_keepOurs = new QPushButton(tr("Keep the &entry's"), mergePage);
    m_keepOurs->setObjectName(QStringLiteral("HistoryKeepOurs"));
    m_keepTheirs = new QPushButton(tr("Keep the &copy's"), mergePage);
    m_keepTheirs->setObjectName(QStringLiteral("HistoryKeepTheirs"));
    auto* mergeButtons = new QHBoxLayout;
    mergeButtons->addStretch(1);
    mergeButtons->addWidget(m_keepOurs);
    mergeButtons->addWidget(m_keepTheirs);
    mergeButtons->addWidget(m_saveMerged);
    auto* mergeLayout = new QVBoxLayout(mergePage);
    mergeLayout->setContentsMargins(0, 0, 0, 0);
    mergeLayout->addWidget(m_mergeNote);
    mergeLayout->addWidget(mergedLabel);
    mergeLayout->addWidget(m_merged, 1);
    mergeLayout->addLayout(mergeButtons);
    m_pages->addWidget(mergePage);

    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);

    connect(m_versions, &QTreeWidget::currentItemChanged, this, &HistoryWindow::showChosen);
    connect(m_restore, &QPushButton::clicked, this, &HistoryWindow::restore);
    connect(m_saveMerged, &QPushButton::clicked, this,
            [this] { saveMerge(mergedTexts(m_merge->merged)); });
    connect(m_keepOurs, &QPushButton::clicked, this, [this] { saveMerge(m_merge->ours); });
    connect(m_keepTheirs, &QPushButton::clicked, this, [this] { saveMerge(m_merge->theirs); });
}

void HistoryWindow::open()
{
    reload();
    show();
    raise();
    activateWindow();
    (m_pages->currentIndex() == 0 ? static_cast<QWidget*>(m_versions) : m_merged)
        ->setFocus(Qt::OtherFocusReason);
}

void HistoryWindow::reload()
{
    m_merge.reset();
    m_run([&] { m_merge = m_browser.prepareMerge(); }, true);
    if (m_merge)
        showMerge();
    else
        showVersions();
}

void HistoryWindow::showVersions()
{
    m_pages->setCurrentIndex(0);
    const QString path = m_browser.openedEntry();
    m_list = m_browser.versionsOfOpenedEntry();
    m_items.clear();
    m_current.clear();
    try {
        if (!path.isEmpty())
            m_current = readItems(path);
    } catch (const Failure&) {
        // A gone entry has versions still: each is shown against nothing.
    }
    m_heading->setText(
        path.isEmpty()
            ? tr("Open an entry to see its history.")
            : tr("%n version(s) of %1 kept", "", int(m_list.size())).arg(m_browser.placeOf(path)));
    m_versions->clear();
    QList<QTreeWidgetItem*> rows;
    const QLocale locale;
    for (const EntryVersion& version : m_list)
        m_items.append(parseEntry(EntryHistory::read(version)).items);
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        // What this version changed: against the one before it, or nothing for the oldest.
        const ItemCounts changes =
            countChanges(i + 1 < m_items.size() ? m_items[i + 1] : QStringList(), m_items[i]);
        auto* row = new QTreeWidgetItem(
            {locale.toString(m_list[i].written.toLocalTime(), QLocale::ShortFormat),
             m_list[i].machine, tr("+%1 \u2212%2").arg(changes.added).arg(changes.removed)});
        row->setData(2, Qt::AccessibleTextRole,
                     tr("%1 added, %2 removed").arg(changes.added).arg(changes.removed));
        rows.append(row);
    }
    m_versions->addTopLevelItems(rows);
    m_restore->setEnabled(false);
    if (!rows.isEmpty())
        m_versions->setCurrentItem(rows.first());
    else
        showChosen();
}

void HistoryWindow::showChosen()
{
    const int row = m_versions->indexOfTopLevelItem(m_versions->currentItem());
    if (row < 0 || row >= m_items.size()) {
        m_then->clear();
        m_now->setPlainText(marked(m_current, {}, QStringLiteral("  ")));
        m_restore->setEnabled(false);
        return;
    }
    const QStringList& then = m_items[row];
    QSet<qsizetype> thenShared;
    QSet<qsizetype> nowShared;
    for (const auto& [t, n] : matchItems(then, m_current)) {
        thenShared.insert(t);
        nowShared.insert(n);
    }
    m_then->setPlainText(marked(then, thenShared, QStringLiteral("- ")));
    m_now->setPlainText(marked(m_current, nowShared, QStringLiteral("+ ")));
    m_restore->setEnabled(true);
}

void HistoryWindow::restore()
{
    const int row = m_versions->indexOfTopLevelItem(m_versions->currentItem());
    if (row < 0 || row >= m_list.size())
        return;
    const EntryVersion version = m_list[row];
    m_run([&] { m_browser.restoreVersion(version); }, true);
    showVersions();
}

void HistoryWindow::showMerge()
{
    m_pages->setCurrentIndex(1);
    const ConflictMerge& merge = *m_merge;
    m_heading->setText(tr("%1 is a sync tool's conflict copy of %2.")
                           .arg(lastComponent(merge.copy), m_browser.placeOf(merge.entry)));
    const bool choice = merge.merged.isEmpty() && merge.kind != EntryKind::ValueNode;
    m_mergeNote->setText(
        choice ? tr("A link holds one target: keep the entry's or the copy's.")
        : merge.threeWay
            ? tr("Merged against what both started from: what either side added is kept, what "
                 "one side removed is removed, and a place both changed differently keeps both, "
                 "marked. Nothing is written until Save merged.")
            : tr("No version both started from was found: everything either holds is kept. "
                 "Nothing is written until Save merged."));
    m_merged->clear();
    QList<QTreeWidgetItem*> rows;
    if (choice) {
        rows.append(new QTreeWidgetItem({merge.ours.value(0), tr("the entry")}));
        rows.append(new QTreeWidgetItem({merge.theirs.value(0), tr("the copy")}));
    } else {
        for (const MergedItem& item : merge.merged) {
            const QString from = item.conflict                    ? (item.side == MergeSide::Ours
                                                                         ? tr("the entry; both changed this place")
                                                                         : tr("the copy; both changed this place"))
                                 : item.side == MergeSide::Ours   ? tr("the entry")
                                 : item.side == MergeSide::Theirs ? tr("the copy")
                                                                  : tr("both");
            auto* row = new QTreeWidgetItem({item.text, from});
            if (item.conflict) {
                QFont bold = row->font(0);
                bold.setBold(true);
                row->setFont(0, bold);
                row->setFont(1, bold);
            }
            rows.append(row);
        }
    }
    m_merged->addTopLevelItems(rows);
    if (!rows.isEmpty())
        m_merged->setCurrentItem(rows.first());
    m_saveMerged->setVisible(!choice);
    m_keepOurs->setVisible(choice);
    m_keepTheirs->setVisible(choice);
}

void HistoryWindow::saveMerge(const QStringList& items)
{
    if (!m_merge)
        return;
    bool saved = false;
    m_run([&] { saved = m_browser.saveMerged(*m_merge, items); }, true);
    if (saved) {
        m_merge.reset();
        showVersions(); // the entry's own history now, the merge's version at its top
    }
}

} // namespace zorbelt
