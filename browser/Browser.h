// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/BrowserView.h"
#include "links/LinkRefresh.h"
#include "links/LinkServices.h"
#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <optional>

namespace zorbelt {

inline const QString kCantOpenNode = QStringLiteral("Can't open node!");
inline const QString kCantAdd = QStringLiteral("Can't add!");
inline const QString kCantRemove = QStringLiteral("Can't remove!");
inline const QString kCantUpdate = QStringLiteral("Can't update!");
inline const QString kUnsavedChanges = QStringLiteral("Unsaved changes");

/// @brief The state behind the window and the commands that change it; knows no toolkit.
///
/// Each window event becomes one call here. The browser changes BrowserState and tells the view
/// which fields to show; failures of the commands reach the user through the view.
class Browser
{
public:
    Browser(BrowserView& view, LinkServices services);

    const BrowserState& state() const { return m_state; }
    /// The catalogue's top branch.
    const QString& root() const { return m_root; }

    /// Runs once when the window loads. False when the user chose not to create a missing
    /// database folder: the program should end.
    bool startUp();
    void selectKind(EntryKind kind);
    void clearFields();

    /// Every change of the branch path goes through here and runs changeBranch once; setting the
    /// path it already has is no change.
    void setBranchPath(const QString& path);
    void changeBranch();
    void selectEntry(const QString& name);
    void openEntry();

    void addItem();
    void removeItem();
    /// Update: writes the value box (or the target) over the entry, unless another writer
    /// changed it since it was opened here; then the user is asked first.
    void saveEntry();
    void refreshLink();

    /// Whether the value or target box holds text the user typed and did not save with Update.
    bool hasTypedText() const { return m_state.xValueEdited || m_state.yValueEdited; }
    /// Opening an entry, choosing a kind or closing the window drops typed text: before any of
    /// them the window calls this, and the user says whether to save it first (under the name it
    /// was typed for), drop it, or stay. True when the action may go on. After Cancel, or a save
    /// that did not happen, the text stays and the name box shows the entry it was typed for.
    bool settleTypedText();

    /// The folders whose changes can change what the window shows: the current branch and the
    /// catalogue's folders above it.
    QStringList watchedFolders() const;
    /// The files whose changes can change what the window shows: the open value entry, or the
    /// file a file link shows.
    QStringList watchedFiles() const;
    /// Something watched changed on disk: the lists are read again (the chosen entry, the name
    /// box and typed text stay), a gone branch gives way to the nearest folder above it, and an
    /// open value entry the user has not typed into shows what is on disk. Never asks and never
    /// reports.
    void followDisk();

    // What the user types goes straight into the state; nothing runs. Typed text belongs to the
    // name the box held when it was typed, or to a name typed after it.
    void setNameText(const QString& text)
    {
        m_state.fnText = text;
        if (hasTypedText())
            m_typedFor = text;
    }
    void setTargetText(const QString& text)
    {
        m_state.yValueText = text;
        m_state.yValueEdited = true;
        m_typedFor = m_state.fnText;
    }
    void setValueText(const QString& text)
    {
        m_state.xValueText = text;
        m_state.xValueLines.reset();
        m_state.xValueEdited = true;
        m_typedFor = m_state.fnText;
    }
    void setLvap(bool on) { m_state.lvap = on; }

private:
    void setFileFolder(const QString& folder);
    void setFilePattern(const QString& pattern);
    void rereadFileList();
    void rereadBranches();
    void setNameBox(const QString& text);
    /// Empties a box and forgets that the user typed into it.
    void emptyValueBox();
    void emptyTargetBox();
    /// Shows the entry as it is on disk now, dropping what was typed; a gone entry empties the
    /// box.
    void reloadEntry();
    void resolveIntoBox(const LinkRequest& request);
    void followLinkFile();
    bool showsFollowedFile() const;
    void followOpenedEntry();
    /// Puts an entry's items into the value box, one a line; none shows the placeholder.
    void showValueItems(QStringList items);
    QString entryPath() const;

    BrowserView& m_view;
    LinkServices m_services;
    QString m_root;
    BrowserState m_state;
    /// The entries that the reading of a new branch found for the pattern shown then, kept
    /// for the entry list that follows it in the same change: one reading of a large folder
    /// serves both lists.
    struct ListedEntries
    {
        QString folder;
        QString pattern;
        QStringList names;
    };
    std::optional<ListedEntries> m_listedEntries;
    /// The entry last opened or saved, and the encoding its file is in: a save of it keeps that
    /// encoding; any other entry is written in the host's.
    struct OpenedEntry
    {
        QString path;
        TextEncoding encoding = kHostEncoding;
        FileStamp seen; ///< the file as last read or written here
    };
    OpenedEntry m_opened;
    /// The file a file link's lines are read from, while the value box shows them.
    QString m_followedFile;
    /// The name the typed text is for: what the name box held when it was typed. Choosing
    /// another entry in the list does not change it; typing a name does.
    QString m_typedFor;
    /// What this window last saw of the entry at path: nothing when it never read it.
    FileStamp seenAt(const QString& path) const
    {
        return path == m_opened.path ? m_opened.seen : FileStamp{};
    }
};

} // namespace zorbelt
