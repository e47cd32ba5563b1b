// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/BranchLists.h"

#include "store/Listing.h"

namespace zorbelt {

bool BranchLists::moveTo(const QString& path)
{
    if (path == m_state.dirPath)
        return false;
    m_state.dirPath = path;
    FolderListing read = listFolder(path, m_state.filePattern);
    m_state.dirBranches = std::move(read.branches);
    m_read = Reading{path, m_state.filePattern, std::move(read.entries)};
    m_view.showField(Field::DirPath);
    return true;
}

void BranchLists::setFileFolder(const QString& folder)
{
    if (folder == m_state.fileFolder)
        return;
    m_state.fileFolder = folder;
    rereadFileList();
}

void BranchLists::setFilePattern(const QString& pattern)
{
    if (pattern == m_state.filePattern)
        return;
    m_state.filePattern = pattern;
    rereadFileList();
}

void BranchLists::rereadFileList()
{
    if (m_read && m_read->folder == m_state.fileFolder && m_read->pattern == m_state.filePattern) {
        m_state.fileNames = std::move(m_read->names);
        m_read.reset();
    } else {
        m_state.fileNames = listEntries(m_state.fileFolder, m_state.filePattern);
    }
    m_view.showField(Field::FileList);
}

void BranchLists::rereadBranches()
{
    m_state.dirBranches = listBranches(m_state.dirPath);
    m_view.showField(Field::DirPath);
}

void BranchLists::followDisk()
{
    FolderListing listing = listFolder(m_state.dirPath, m_state.filePattern);
    if (listing.branches != m_state.dirBranches) {
        m_state.dirBranches = std::move(listing.branches);
        m_view.showField(Field::DirPath);
    }
    if (m_state.fileFolder == m_state.dirPath && listing.entries != m_state.fileNames) {
        m_state.fileNames = std::move(listing.entries);
        m_view.showField(Field::FileList);
    }
}

} // namespace zorbelt
