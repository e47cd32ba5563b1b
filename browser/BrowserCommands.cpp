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

} // namespace

void Browser::addItem()
{
    try {
        refuseNameOutsideBranch(m_state.fnText);
        if (m_state.selectedKind != EntryKind::Branch) {
            setNameBox(completeEntryName(m_state.fnText, m_state.filePattern));
            refuseHiddenName(m_state.fnText);
            createEntry(entryPath());
            m_openedPath.clear(); // a new entry, whatever stood under its name before
            rereadFileList();
        } else {
            refuseHiddenName(m_state.fnText);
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
    m_openedPath.clear();
    setNameBox(QString());
}

void Browser::saveEntry()
{
    const bool value = m_state.selectedKind == EntryKind::ValueNode;
    QString text = value ? m_state.xValueText : m_state.yValueText;
    try {
        refuseNameOutsideBranch(m_state.fnText);
        if (text.contains(QLatin1String("[Empty]"), Qt::CaseInsensitive)) {
            text.clear();
        } else if (value) {
            // Opening shows every value followed by CR LF and the write adds one more: without
            // this each unchanged save would grow the list by one empty value.
            if (text.endsWith(QLatin1String("\r\n")))
                text.chop(2);
            text = valueTextForSaving(text);
        } else {
            text = targetTextForSaving(text);
        }
        const QString path = entryPath();
        const TextEncoding kept = path == m_openedPath ? m_openedEncoding : kHostEncoding;
        m_openedEncoding = writeEntryText(path, text, kept);
        m_openedPath = path;
    } catch (const Failure& failure) {
        m_view.reportFailure(failure.description(), kCantUpdate);
    }
}

} // namespace zorbelt
