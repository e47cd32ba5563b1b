// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The groups of BrowserState fields a view shows together.
enum class Field
{
    DirPath,  ///< dirPath, dirBranches
    FileList, ///< fileFolder, filePattern, fileNames
    Name,     ///< fnText
    Target,   ///< yValueText, yValueEnabled, yValueColour
    Value,    ///< xValueText, xValueLines, xValueEnabled, xValueLocked, xValueColour
    Kinds,    ///< selectedKind, kindEnabled
    Buttons,  ///< freshenEnabled, updateEnabled
};

/// What the user chose when a save found the entry changed by someone else.
enum class StaleAnswer
{
    Overwrite, ///< save the box as it stands
    Reload,    ///< show what is on disk, dropping the typed text
    Cancel,    ///< write nothing and keep the typed text
};

/// What the user chose when an action would drop text typed and not saved with Update.
enum class UnsavedAnswer
{
    Save,    ///< save it first, as Update would, then go on
    Discard, ///< drop it and go on
    Cancel,  ///< keep it and stay
};

/// @brief How the browser reaches the window: it never touches a control itself.
class BrowserView
{
public:
    virtual ~BrowserView() = default;

    /// The browser changed the fields of this group; show them.
    virtual void showField(Field field) = 0;
    /// Put the name box's caret where BrowserState::fnCaret says.
    virtual void placeCaret() = 0;
    /// A command failed: show description under title, with a stop icon and one OK button.
    virtual void reportFailure(const QString& description, const QString& title) = 0;
    /// A save found the entry not as it was opened (description says how): what now? Cancel is
    /// the default and what closing the question means.
    virtual StaleAnswer askStaleEntry(const QString& description, const QString& title) = 0;
    /// What the user asked for next would drop text typed and not saved (description names the
    /// entry): save, drop, or stay? Cancel is what closing the question means.
    virtual UnsavedAnswer askUnsavedText(const QString& description, const QString& title) = 0;
    /// The database folder is missing: may it be created? No ends the program.
    virtual bool confirmCreateDatabase(const QString& path) = 0;
};

} // namespace zorbelt
