// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/BrowserView.h"
#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorbelt {

/// @brief The edit session: which entry the boxes hold and what this window knows of it, what
/// the user typed into them, the entry that typed text is for, and the branch the name box's
/// name belongs to. Its one owner: every change goes through a verb here.
///
/// An entry counts as known (a save over it loses nothing unseen, and keeps its encoding) only
/// where its values are in the boxes, or where this window made it and it holds nothing else.
/// What the user types goes straight into the state; nothing runs. Typed text belongs to the
/// name the box held when it was typed, or to a name typed after it.
class EditSession
{
public:
    EditSession(BrowserState& state, BrowserView& view, const QString& root)
        : m_state(state), m_view(view), m_root(root)
    {
    }

    /// An entry as this window last read or wrote it, and the encoding its file is in: a save of
    /// it keeps that encoding; any other entry is written in the host's.
    struct KnownEntry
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

    // What the boxes hold.
    /// The boxes were filled from entry, as it was read.
    void filled(KnownEntry entry);
    /// The boxes' text was written to entry.path: they hold that entry as it is now.
    void wrote(KnownEntry entry);
    /// This window made entry, which holds only what was written then: a save over it loses
    /// nothing. The boxes keep what they hold.
    void made(KnownEntry entry);
    /// The boxes hold no entry (emptied, their text dropped).
    void holdsNothing();
    /// The entry at path went (removed, trashed, or written by an undo while the boxes hold
    /// something else): nothing of it is known, and the boxes no longer hold it.
    void forget(const QString& path);
    /// Empties a box and forgets that the user typed into it.
    void emptyValue();
    void emptyTarget();
    /// Puts an entry's items into the value box, one per line; none shows the placeholder.
    void showValues(QStringList items);
    /// Another writer changed the entry the boxes hold, and they follow it: it is known as now.
    void followed(const FileStamp& seen, const QByteArray& bytes, TextEncoding encoding);

    const KnownEntry& known() const { return m_known; }
    /// The entry the boxes hold, as the caption names it (nothing when empty).
    const QString& shownEntry() const { return m_shown; }
    /// What this window last saw of the entry at path: nothing when it never read it.
    FileStamp seenAt(const QString& path) const
    {
        return path == m_known.path ? m_known.seen : FileStamp{};
    }

    // The name box and the text typed for an entry.
    /// Sets the name box, as a name in the branch shown.
    void choose(const QString& name);
    /// Sets the name box to name as a name of folder (the branch it was chosen or typed in).
    void chooseIn(const QString& name, const QString& folder);
    /// The name box's name is aimed at the branch shown from now on (the user chose to save
    /// there).
    void aimHere() { m_nameFolder = m_state.fileFolder; }
    /// A typed name is a name in the branch shown: it re-aims the typed text there.
    void setNameText(const QString& text);
    void setTargetText(const QString& text);
    void setValueText(const QString& text);

    const TypedFor& typedFor() const { return m_typedFor; }
    /// The folder the name box's name belongs to: the branch shown when it got there.
    const QString& nameFolder() const { return m_nameFolder; }
    /// Whether the value or target box holds text the user typed and did not save with Update.
    bool hasTypedText() const { return m_state.xValueEdited || m_state.yValueEdited; }
    /// The name box holds a name that got there while another branch was shown.
    bool nameCarriedOver() const
    {
        return !m_state.fnText.isEmpty() && m_nameFolder != m_state.fileFolder;
    }

private:
    /// The boxes hold the entry at path now (nothing, when empty): the caption names it.
    void shows(const QString& path);

    BrowserState& m_state;
    BrowserView& m_view;
    const QString& m_root;
    KnownEntry m_known;
    QString m_shown;
    TypedFor m_typedFor;
    QString m_nameFolder;
};

} // namespace zorbelt
