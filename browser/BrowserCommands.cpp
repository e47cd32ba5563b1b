// Add, Remove and Update: each catches its own failures and reports them under its own title.
#include "Browser.h"

#include "Branches.h"
#include "EntryFile.h"
#include "Failure.h"
#include "Items.h"
#include "Names.h"

namespace zorbelt {

namespace {

// An empty name or ".x" completes to ".Node": on a POSIX host that file is hidden and no list would
// ever show it, so Add refuses the name instead of reporting success for an invisible entry.
void refuseHiddenName(const QString& name)
{
#ifndef Q_OS_WIN
    if (name.startsWith(u'.')) {
        throw Failure(QStringLiteral("\"%1\" has no name before its suffix, so the file would be "
                                     "hidden and never listed. Type a name first.")
                          .arg(name));
    }
#else
    Q_UNUSED(name);
#endif
}

} // namespace

void Browser::AddItem()
{
    try {
        if (m_state.selectedKind != EntryKind::Branch) {
            setNameBox(CompleteEntryName(m_state.fnText, m_state.filePattern));
            refuseHiddenName(m_state.fnText);
            CreateEntry(entryPath());
            rereadFileList();
        } else {
            CreateBranch(JoinPath(m_state.dirPath, m_state.fnText));
            m_view.rereadBranchList();
        }
    } catch (const Failure& failure) {
        m_view.ReportFailure(failure.description(), kCantAdd);
    }
}

void Browser::RemoveItem()
{
    try {
        if (m_state.selectedKind != EntryKind::Branch) {
            DeleteEntry(entryPath());
            rereadFileList();
        } else if (IsDeeperThanRoot(m_state.dirPath, m_root)) {
            RemoveBranch(m_state.dirPath);
            // The removed folder cannot stay current: its parent becomes the branch, so no list
            // shows a folder that is gone.
            SetBranchPath(m_state.dirPath.left(m_state.dirPath.lastIndexOf(kSeparator)));
            m_view.rereadBranchList();
        }
    } catch (const Failure& failure) {
        m_view.ReportFailure(failure.description(), kCantRemove);
        return;
    }
    setNameBox(QString());
}

void Browser::SaveEntry()
{
    const bool value = m_state.selectedKind == EntryKind::ValueNode;
    QString text = value ? m_state.xValueText : m_state.yValueText;
    if (text.contains(QLatin1String("[Empty]"), Qt::CaseInsensitive)) {
        text.clear();
    } else if (value) {
        // Opening shows every value followed by CR LF and the write adds one more: without this
        // each unchanged save would grow the list by one empty value.
        if (text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
    } else if (!text.contains(u'"') && !ReadsBackAsOneItem(text)) {
        // A target with a comma would reopen as its last piece; quoted, it reads back whole.
        text = u'"' + text + u'"';
    }
    try {
        WriteEntryText(entryPath(), text);
    } catch (const Failure& failure) {
        m_view.ReportFailure(failure.description(), kCantUpdate);
    }
}

} // namespace zorbelt
