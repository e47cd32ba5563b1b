// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorbelt {

/// @brief The edit session: the entry the boxes were filled from, what the user typed into them,
/// and the entry that typed text is for.
///
/// What the user types goes straight into the state; nothing runs. Typed text belongs to the
/// name the box held when it was typed, or to a name typed after it.
class EditSession
{
public:
    explicit EditSession(BrowserState& state) : m_state(state) {}

    /// The entry last opened, added, saved or put back by an undo, and the encoding its file is
    /// in: a save of it keeps that encoding; any other entry is written in the host's.
    struct OpenedEntry
    {
        QString path;
        TextEncoding encoding = kHostEncoding;
        FileStamp seen; ///< the file as last read or written here
        /// Its bytes then, where known: what an Update replaces, kept for its undo without
        /// reading the entry again.
        std::optional<QByteArray> bytes;
    };
    /// The entry the typed text is for: what the name box held when it was typed, in the folder
    /// that name belonged to. Choosing another entry in the list does not change it; typing a
    /// name does.
    struct TypedFor
    {
        QString name;
        QString folder;
    };

    OpenedEntry opened;
    TypedFor typedFor;
    /// The folder the name box's name belongs to: the branch shown when it got there.
    QString nameFolder;
    /// The entry the boxes hold, as the caption names it (nothing when empty).
    QString shownEntry;

    /// A typed name is a name in the branch shown: it re-aims the typed text there.
    void setNameText(const QString& text);
    void setTargetText(const QString& text);
    void setValueText(const QString& text);

    /// Whether the value or target box holds text the user typed and did not save with Update.
    bool hasTypedText() const { return m_state.xValueEdited || m_state.yValueEdited; }
    /// The name box holds a name that got there while another branch was shown.
    bool nameCarriedOver() const
    {
        return !m_state.fnText.isEmpty() && nameFolder != m_state.fileFolder;
    }
    /// What this window last saw of the entry at path: nothing when it never read it.
    FileStamp seenAt(const QString& path) const
    {
        return path == opened.path ? opened.seen : FileStamp{};
    }

private:
    BrowserState& m_state;
};

} // namespace zorbelt
