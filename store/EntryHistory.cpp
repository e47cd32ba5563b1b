// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryHistory.h"

#include "store/ConflictCopy.h"
#include "store/Failure.h"
#include "store/FileWrite.h"
#include "store/HostFiles.h"
#include "store/HostProcess.h"
#include "store/Paths.h"
#include "store/Texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

namespace zorbelt {

namespace {

const QString kVersionSuffix = QStringLiteral(".version");
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// The whole history is measured again once this much more was kept since it last was.
constexpr qint64 kMeasureEvery = kHistoryBytes / 8;

QString versionName(const QDateTime& now)
{
    return QStringLiteral("%1_%2_%3%4")
        .arg(now.toUTC().toString(kTimeFormat), thisHost())
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))
        .arg(kVersionSuffix);
}

// Whether a sync tool's conflict copy of the entry stands beside it.
bool hasConflictCopy(const QString& entryPath)
{
    const QString name = lastComponent(entryPath);
    const QStringList candidates =
        QDir(folderOf(entryPath))
            .entryList({QStringLiteral("*conflict*")}, QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(candidates.begin(), candidates.end(), [&](const QString& candidate) {
        return conflictOriginal(candidate) == name;
    });
}

} // namespace

QString EntryHistory::folderFor(const QString& entryPath) const
{
    const QString folder = folderOf(entryPath);
    QString history = joinPath(m_root, kHistoryFolderName);
    if (folder != m_root) {
        const QString prefix = m_root.endsWith(kSeparator) ? m_root : m_root + kSeparator;
        // An entry outside the catalogue (never one the window shows) keeps its history beside it.
        history = folder.startsWith(prefix) ? joinPath(history, folder.mid(prefix.size()))
                                            : joinPath(folder, kHistoryFolderName);
    }
    return joinPath(history, lastComponent(entryPath));
}

QString EntryHistory::entryFor(const QString& versionFolder) const
{
    const QString top = joinPath(m_root, kHistoryFolderName) + kSeparator;
    return versionFolder.startsWith(top) ? joinPath(m_root, versionFolder.mid(top.size()))
                                         : QString();
}

QString EntryHistory::keep(const QString& entryPath, const QByteArray& bytes, bool mayLink,
                           const QDateTime& now)
{
    const QString folder = folderFor(entryPath);
    const QString top = joinPath(m_root, kHistoryFolderName);
    const bool madeTop = !QFileInfo::exists(top);
    errno = 0;
    if (!QDir().mkpath(folder)) {
        // The host's words where it gave them (a read-only drive, a refused folder).
        throw errno != 0 ? Failure::fromErrno(errno)
                         : Failure(StoreText::tr("The folder %1 could not be made.").arg(folder));
    }
    if (madeTop)
        setHidden(top, true);
    QString path;
    bool linked = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        path = joinPath(folder, versionName(now));
        if (QFileInfo::exists(path))
            continue;
        linked = mayLink && hardLink(entryPath, path);
        break;
    }
    if (!linked)
        replaceFileContent(path, bytes); // written whole under another name, then named
    // The version's name lasts before the save that replaces the entry begins.
    syncFolder(folder);
    if (m_keptSinceMeasure >= 0)
        m_keptSinceMeasure += bytes.size();
    return path;
}

void EntryHistory::drop(const QString& versionPath)
{
    if (!QFile::remove(versionPath))
        return;
    const QString top = joinPath(m_root, kHistoryFolderName);
    QString folder = folderOf(versionPath);
    while (folder.startsWith(top) && QDir().rmdir(folder))
        folder = folderOf(folder);
}

EntryVersion EntryHistory::versionOf(const QString& folder, const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{8}-\d{6}-\d{3})_(.+)_[0-9a-f]{8}\.version$)"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    QDateTime written = QDateTime::fromString(match.captured(1), kTimeFormat);
    if (!written.isValid())
        return {};
    written.setTimeSpec(Qt::UTC);
    return {joinPath(folder, name), written, match.captured(2)};
}

QList<EntryVersion> EntryHistory::versions(const QString& entryPath) const
{
    const QString folder = folderFor(entryPath);
    QList<EntryVersion> found;
    const QStringList names =
        QDir(folder).entryList({QLatin1Char('*') + kVersionSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        EntryVersion version = versionOf(folder, name);
        if (!version.path.isEmpty())
            found.append(std::move(version));
    }
    // By time, then name: two machines' versions of one millisecond keep one order everywhere.
    std::sort(found.begin(), found.end(), [](const EntryVersion& a, const EntryVersion& b) {
        return a.written != b.written ? a.written > b.written : a.path > b.path;
    });
    return found;
}

std::optional<QByteArray> EntryHistory::sharedPast(const QString& entryPath) const
{
    // Newest first: the first content a second machine also kept is the newest shared past.
    QHash<QByteArray, QString> keptBy; // content -> the first machine seen keeping it
    for (const EntryVersion& version : versions(entryPath)) {
        QByteArray bytes = read(version);
        const auto seen = keptBy.constFind(bytes);
        if (seen == keptBy.constEnd())
            keptBy.insert(std::move(bytes), version.machine);
        else if (*seen != version.machine)
            return bytes;
    }
    return std::nullopt;
}

QByteArray EntryHistory::read(const EntryVersion& version)
{
    QFile file(version.path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void EntryHistory::prune(const QString& entryPath, const QDateTime& now)
{
    clearSaveLeftovers(folderFor(entryPath));
    if (!hasConflictCopy(entryPath)) {
        const QList<EntryVersion> kept = versions(entryPath);
        const QDateTime oldest = now.addDays(-kHistoryDays);
        for (qsizetype i = kHistoryLeast; i < kept.size(); ++i) {
            if (kept[i].written < oldest)
                QFile::remove(kept[i].path);
        }
    }
    if (m_keptSinceMeasure < 0 || m_keptSinceMeasure >= kMeasureEvery)
        pruneToSize();
}

void EntryHistory::pruneToSize()
{
    m_keptSinceMeasure = 0;
    struct Kept
    {
        EntryVersion version;
        qint64 size;
    };
    QList<Kept> all;
    QHash<QString, QDateTime> newest; // each version folder's newest time
    qint64 total = 0;
    QDirIterator it(joinPath(m_root, kHistoryFolderName), {QLatin1Char('*') + kVersionSuffix},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString folder = QDir::toNativeSeparators(info.path());
        EntryVersion version = versionOf(folder, info.fileName());
        if (version.path.isEmpty())
            continue;
        total += info.size();
        QDateTime& last = newest[folder];
        if (!last.isValid() || version.written > last)
            last = version.written;
        all.append({std::move(version), info.size()});
    }
    if (total <= kHistoryBytes)
        return;
    std::sort(all.begin(), all.end(),
              [](const Kept& a, const Kept& b) { return a.version.written < b.version.written; });
    QHash<QString, bool> guarded; // version folders whose entry has a conflict copy beside it
    for (const Kept& kept : all) {
        if (total <= kHistoryBytes)
            break;
        const QString folder = folderOf(kept.version.path);
        if (kept.version.written == newest.value(folder))
            continue;
        auto guard = guarded.find(folder);
        if (guard == guarded.end())
            guard = guarded.insert(folder, hasConflictCopy(entryFor(folder)));
        if (*guard)
            continue;
        if (QFile::remove(kept.version.path))
            total -= kept.size;
    }
}

} // namespace zorbelt
