// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/HistoryBench.h"

#include "bench/Measure.h"
#include "bench/ShownWindow.h"
#include "bench/Workload.h"

#include "store/EntryFile.h"
#include "store/EntryHistory.h"
#include "store/EntryReader.h"
#include "store/ItemMerge.h"
#include "window/HistoryWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace bench {

namespace {

constexpr int kRuns = 5;

// Update of a 200,000-item entry keeping the version it replaces, against the same checked save
// without a history: what keeping the past costs each save.
void measureSaveWithHistory(const QString& temp)
{
    const QString root = temp + "/history";
    QDir().mkpath(root);
    const QString path = root + "/kept.Node";
    writeFile(path, manyItems());
    const QString text = QString::fromLatin1(manyItems()).chopped(2);
    zorbelt::EntryHistory history(root);
    zorbelt::FileStamp seen;
    QByteArray seenBytes = zorbelt::readEntryBytes(path, &seen);
    const auto save = [&](zorbelt::EntryHistory* keeping) {
        zorbelt::SavedEntry saved = zorbelt::saveEntryText(path, text, zorbelt::kHostEncoding, seen,
                                                           false, &seenBytes, nullptr, keeping);
        seen = saved.stamp;
        seenBytes = std::move(saved.bytes);
    };
    // A save's time is mostly its sync, which varies from one to the next: more runs, in turns.
    const auto [kept, plain] = medianPairMs(
        3 * kRuns, [&] { save(&history); }, [&] { save(nullptr); });
    report("history_save_overhead", kept, plain, 1.2);
    QDir(root).removeRecursively();
}

// The History window shown for an entry with 1,000 versions, each a small list one item apart.
void measureHistoryWindow(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/historywindow", toolFolder);
    const QString root = program + "/Database";
    const QString path = root + "/Shopping.Node";
    QByteArray items;
    for (int i = 0; i < 40; ++i)
        items += "item " + QByteArray::number(i) + "\r\n";
    writeFile(path, items);
    zorbelt::EntryHistory history(root);
    const QString folder = history.folderFor(path);
    QDir().mkpath(folder);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-10);
    for (int v = 0; v < 1000; ++v) {
        const QString name = QStringLiteral("%1_bench_%2.version")
                                 .arg(start.addSecs(v * 60).toString("yyyyMMdd-HHmmss-zzz"))
                                 .arg(v, 8, 16, QLatin1Char('0'));
        writeFile(folder + "/" + name, items + "added " + QByteArray::number(v) + "\r\n");
    }
    ShownWindow shown(program);
    shown.openFirstByHand("ValueNode");
    const double ms = medianMs(kRuns, [&] {
        shown.window.openHistory();
        QCoreApplication::processEvents();
        shown.window.historyWindow()->close();
    });
    reportValue("history_window_1000_versions", ms, 100, "ms");
}

// Two edited 200,000-item lists merged against the list both started from, against reading the
// three entries' items.
void measureMerge(const QString& temp)
{
    const QByteArray base = manyItems();
    const auto edited = [&](int every, const char* mark) {
        QList<QByteArray> lines = base.split('\n');
        for (qsizetype i = every; i < lines.size() - 1; i += 2000)
            lines[i] = QByteArray(mark) + QByteArray::number(i) + "\r";
        return lines.join('\n');
    };
    const QString paths[3] = {temp + "/base.Node", temp + "/ours.Node", temp + "/theirs.Node"};
    writeFile(paths[0], base);
    writeFile(paths[1], edited(7, "ours "));
    writeFile(paths[2], edited(1000, "theirs "));
    QStringList lists[3];
    const double read = medianMs(kRuns, [&] {
        for (int i = 0; i < 3; ++i)
            lists[i] = zorbelt::readItems(paths[i]);
    });
    qsizetype size = 0;
    const double merged =
        medianMs(kRuns, [&] { size = zorbelt::mergeItems(lists[0], lists[1], lists[2]).size(); });
    if (size < lists[0].size())
        qFatal("the merge lost items");
    report("merge_200k_items", merged, read, 2.0);
    for (const QString& path : paths)
        QFile::remove(path);
}

} // namespace

void measureHistory(const QString& temp, const QString& toolFolder,
                    const std::function<bool(const QString&)>& wanted)
{
    if (wanted("history_save_overhead"))
        measureSaveWithHistory(temp);
    if (wanted("history_window"))
        measureHistoryWindow(temp, toolFolder);
    if (wanted("merge_200k"))
        measureMerge(temp);
}

} // namespace bench
