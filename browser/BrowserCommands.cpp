// SPDX-License-Identifier: GPL-3.0-or-later
// Add, Remove and Update: each catches its own failures and reports them under its own title.
#include "browser/Browser.h"

#include "store/Branches.h"
#include "store/EntryFile.h"
#include "store/Failure.h"
#include "store/Names.h"
#include "store/Paths.h"
#include "store/ValueForm.h"

namespace zorbelt {

namespace {

// An empty name or ".x" completes to ".Node", and a branch ".x" is a folder of that form: on a
// POSIX host it is hidden and no list would ever show it, so Add refuses the name instead of
// reporting success for something the user cannot see.
void refuseHiddenName(const QString& name)
{
#ifndef Q_OS_WIN
    if (name.startsWith(u'.')) {
        throw Failure(QStringLiteral("\"%1\" begins with a dot, so it would be hidden and never "
                                     "listed. Type a name before the dot.")
                          .arg(name));
    }
#else
    Q_UNUSED(name);
#endif
}

// The commands act inside the current branch only: a typed name that is a path of its own would
// create, write or delete somewhere else, or make an entry no list ever shows.
void refuseNameOutsideBranch(const QString& name)
{
    if (name == u'.' || name == QLatin1String("..") || name.contains(kSeparator) ||
        name.contains(u'/')) {
        throw Failure(QStringLiteral("\"%1\" is not a name in this branch: a name may not hold "
                                     "\"%2\", nor be \".\" or \"..\".")
                          .arg(name, kSeparator));
    }
}

// A catalogue travels: copied to a USB stick, synced to another machine, opened where file names
// follow the stricter rules of FAT, exFAT and Windows. A name those cannot hold would be made here
// and then fail there (or fail here already, with a misleading word from the drive), so a new
// name is held to those rules. Names that already exist still list and open.
void refuseNonPortableName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("\\:*?\"<>|");
    for (const QChar c : name) {
        if (kForbidden.contains(c)) {
            throw Failure(QStringLiteral("\"%1\" holds \"%2\", which file names on USB sticks "
                                         "and Windows cannot hold. Choose a name without it.")
                              .arg(name, c));
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            throw Failure(QStringLiteral("\"%1\" holds a control character (U+%2), which file "
                                         "names on USB sticks and Windows cannot hold.")
                              .arg(name)
                              .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        }
    }
    if (name.endsWith(u'.') || name.endsWith(u' ')) {
        throw Failure(QStringLiteral("\"%1\" ends in %2, which file names on USB sticks and "
                                     "Windows cannot end in.")
                          .arg(name, name.endsWith(u'.') ? QStringLiteral("a dot")
                                                         : QStringLiteral("a blank")));
    }
    // Most file systems hold 255 bytes a name; past it some say only "Bad message".
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > 255) {
        throw Failure(
            QStringLiteral("The name is %1 bytes long; file names hold at most 255.").arg(bytes));
    }
}

// The value box shows "[Empty]" for an entry without values: that line is the window's, not a
// value. Only lines that are the placeholder and nothing else (any case, blanks around it) are
// dropped; a value that merely holds the word is the user's and is kept.
bool isPlaceholder(QStringView line)
{
    return line.trimmed().compare(QLatin1String("[Empty]"), Qt::CaseInsensitive) == 0;
}

QString withoutPlaceholderLines(const QString& text)
{
    if (!text.contains(QLatin1String("[Empty]"), Qt::CaseInsensitive))
        return text; // a large value is not split for nothing
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) { return isPlaceholder(line); });
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

void Browser::addItem()
{
    try {
        refuseNameOutsideBranch(m_state.fnText);
        if (m_state.selectedKind != EntryKind::Branch) {
            setNameBox(completeEntryName(m_state.fnText, m_state.filePattern));
            refuseHiddenName(m_state.fnText);
            refuseNonPortableName(m_state.fnText);
            // A new entry, whatever stood under its name before: its content is known here, so
            // an Update that follows writes over nothing unseen.
            m_opened = OpenedEntry{entryPath(), kHostEncoding, createEntry(entryPath())};
            rereadFileList();
        } else {
            refuseHiddenName(m_state.fnText);
            refuseNonPortableName(m_state.fnText);
            createBranch(joinPath(m_state.dirPath, m_state.fnText));
            rereadBranches();
        }
    } catch (const Failure& failure) {
        m_view.reportFailure(failure.description(), kCantAdd);
    }
}

void Browser::removeItem()
{
    try {
        if (m_state.selectedKind != EntryKind::Branch) {
            refuseNameOutsideBranch(m_state.fnText);
            deleteEntry(entryPath());
            rereadFileList();
        } else if (isDeeperThanRoot(m_state.dirPath, m_root)) {
            removeBranch(m_state.dirPath);
            // The removed folder cannot stay current: its parent becomes the branch, so no list
            // shows a folder that is gone.
            setBranchPath(parentPath(m_state.dirPath));
        }
    } catch (const Failure& failure) {
        m_view.reportFailure(failure.description(), kCantRemove);
        return;
    }
    m_opened = {};
    setNameBox(QString());
}

void Browser::saveEntry()
{
    const bool value = m_state.selectedKind == EntryKind::ValueNode;
    QString text;
    QString path;
    try {
        refuseNameOutsideBranch(m_state.fnText);
        path = entryPath();
        // Only a name Update would make is held to the stricter rules: an entry made elsewhere
        // under such a name is saved where it stands.
        if (!stampOf(path).exists)
            refuseNonPortableName(m_state.fnText);
        if (value) {
            text = withoutPlaceholderLines(m_state.xValueText);
            // Opening shows every value followed by CR LF and the write adds one more: without
            // this each unchanged save would grow the list by one empty value.
            if (text.endsWith(QLatin1String("\r\n")))
                text.chop(2);
            text = valueTextForSaving(text);
        } else {
            text = isPlaceholder(m_state.yValueText) ? QString()
                                                     : targetTextForSaving(m_state.yValueText);
        }
    } catch (const Failure& failure) {
        m_view.reportFailure(failure.description(), kCantUpdate);
        return;
    }

    bool overwrite = false;
    for (;;) {
        try {
            const TextEncoding kept = path == m_opened.path ? m_opened.encoding : kHostEncoding;
            const SavedEntry saved = saveEntryText(path, text, kept, seenAt(path), overwrite);
            m_opened = OpenedEntry{path, saved.encoding, saved.stamp};
            // What the boxes hold is what is on disk now.
            m_state.xValueEdited = false;
            m_state.yValueEdited = false;
            return;
        } catch (const StaleEntry& stale) {
            switch (m_view.askStaleEntry(stale.description(), kCantUpdate)) {
            case StaleAnswer::Overwrite:
                overwrite = true;
                continue;
            case StaleAnswer::Reload:
                reloadEntry();
                return;
            case StaleAnswer::Cancel:
                return;
            }
        } catch (const Failure& failure) {
            m_view.reportFailure(failure.description(), kCantUpdate);
            return;
        }
    }
}

bool Browser::settleTypedText()
{
    if (!hasTypedText())
        return true;
    const QString chosen = m_state.fnText;
    const QString description =
        m_typedFor.isEmpty()
            ? QStringLiteral("The boxes hold changes not saved with Update.")
            : QStringLiteral("%1 has changes not saved with Update.").arg(m_typedFor);
    switch (m_view.askUnsavedText(description, kUnsavedChanges)) {
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Save:
        setNameBox(m_typedFor);
        saveEntry();
        if (hasTypedText())
            return false; // not saved: it failed, or the user chose to keep it at a question
        setNameBox(chosen);
        return true;
    case UnsavedAnswer::Cancel:
        setNameBox(m_typedFor);
        return false;
    }
    return false;
}

} // namespace zorbelt
