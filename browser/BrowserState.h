// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/TextLines.h"
#include "store/EntryKind.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace zorbelt {

/// The two background colours a text box can have: the host's window background for a box the
/// user can edit, its inactive-border colour for a disabled one.
enum class BoxColour
{
    WindowBackground,
    InactiveBorder
};

/// @brief Everything the window shows, named after the control that shows it.
struct BrowserState
{
    QString dirPath;         ///< Dir: the current branch path
    QStringList dirBranches; ///< Dir: the branches in dirPath, as last read
    QString fileFolder;      ///< File: the folder whose entries are listed
    QString filePattern = QStringLiteral(".");
    QStringList fileNames; ///< File: listEntries(fileFolder, filePattern)

    QString fnText; ///< FN: the name box
    int fnCaret = 0;

    QString yValueText; ///< yValue: the target box
    /// yValue: the user typed into it since it last showed an entry's target
    bool yValueEdited = false;
    bool yValueEnabled = false;
    BoxColour yValueColour = BoxColour::WindowBackground;

    QString xValueText; ///< xValue: the value box, CR LF line ends
    /// xValue: a link's result read from its file as it is shown; when set it comes before
    /// xValueText, which then holds nothing.
    std::shared_ptr<const TextLines> xValueLines;
    /// xValue: the user typed into it since it last showed an entry's content
    bool xValueEdited = false;
    /// xValue: why the last refresh failed, shown greyed below what it got; never a value
    QString xValueNote;
    bool xValueEnabled = true;
    bool xValueLocked = false;
    BoxColour xValueColour = BoxColour::WindowBackground;

    EntryKind selectedKind = EntryKind::ValueNode;
    std::array<bool, kKinds.size()> kindEnabled = [] {
        std::array<bool, kKinds.size()> enabled{};
        for (const KindInfo& info : kKinds)
            enabled[kindIndex(info.kind)] = info.startsEnabled;
        return enabled;
    }();

    /// The entry the boxes hold, as a place in the catalogue ("Contacts/Anna.Node"); empty while
    /// none is open. The caption names it.
    QString openedPlace;

    bool lvap = false; ///< "Load via associated program"
    /// A command's run goes on beside the window: Refresh reads "Stop", and the value box
    /// fills as the output comes.
    bool running = false;
    bool freshenEnabled = true;
    bool updateEnabled = true;

    bool isKindEnabled(EntryKind kind) const { return kindEnabled[kindIndex(kind)]; }
};

} // namespace zorbelt
