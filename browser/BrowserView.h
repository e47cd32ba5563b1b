// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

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
    Opened,   ///< openedPlace: which entry the boxes hold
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

/// Where the user chose to save text opened in another branch than the one shown.
enum class SaveWhereAnswer
{
    WhereOpened, ///< the entry the text was opened from
    Here,        ///< the branch shown, under the same name
    Cancel,      ///< write nothing
};

/// What the user chose when the catalogue folder is missing at start-up.
enum class NewCatalogue
{
    None,  ///< make nothing and end the program
    Empty, ///< make the folder, empty
    Demo,  ///< make it as a copy of the demo catalogue
};

/// @brief What the browser tells the user before a save whose text came from another branch.
struct SaveWhereQuestion
{
    QString opened;    ///< the entry the text was opened from, as a place in the catalogue
    QString here;      ///< the same name in the branch shown
    bool openedGone;   ///< the branch it was opened from is gone: only Here or Cancel
    bool replacesHere; ///< an entry of that name stands here, which Here would replace
};

/// @brief How the browser shows its state: it never touches a control itself.
class BrowserView
{
public:
    virtual ~BrowserView() = default;

    /// The browser changed the fields of this group; show them.
    virtual void showField(Field field) = 0;
    /// Put the name box's caret where BrowserState::fnCaret says.
    virtual void placeCaret() = 0;
    /// Lets go of whatever of the view's holds folder open (a watch), before the folder is
    /// removed: Windows removes no folder a handle holds open, and keeps it until the last goes.
    virtual void releaseFolder(const QString& folder) { Q_UNUSED(folder); }
};

/// @brief How the browser asks the user, tells of a failure, and waits on someone else: the
/// questions of its commands, each answered by whoever stands for the user (the window's boxes,
/// a test's script).
class BrowserQuestions
{
public:
    virtual ~BrowserQuestions() = default;

    /// A command failed: show description under title, with a stop icon and one OK button;
    /// aimedAt names the entry or branch the command was aimed at (may be empty).
    virtual void reportFailure(const QString& description, const QString& title,
                               const QString& aimedAt) = 0;
    /// A save found the entry not as it was opened (description says how): what now? Cancel is
    /// the default and what closing the question means. answers says what each answer writes.
    virtual StaleAnswer askStaleEntry(const QString& description, const QString& title,
                                      const QString& answers) = 0;
    /// What the user asked for next would drop text typed and not saved (description names the
    /// entry): save, drop, or stay? Cancel is what closing the question means.
    virtual UnsavedAnswer askUnsavedText(const QString& description, const QString& title) = 0;
    /// A command is about to act where the user may not expect it, or for good: question says
    /// what it would do, detail why it asks, action is the caption of the button that goes on.
    /// Cancel is the default and what closing the question means.
    virtual bool confirm(const QString& title, const QString& question, const QString& detail,
                         const QString& action) = 0;
    /// The text in the boxes was opened in another branch than the one shown: save it where?
    virtual SaveWhereAnswer askSaveWhere(const SaveWhereQuestion& question) = 0;
    /// Work that waits on someone else (a save waiting for another window to let go of the
    /// folder) runs beside the window: the window is kept painted and says description
    /// under title while it lasts, takes no command meanwhile, and returns once work has ended.
    /// Closing the window waits for it.
    virtual void waitBeside(const QString& description, const QString& title,
                            const std::function<void()>& work) = 0;
    /// The database folder is missing: may it be created? None ends the program; Demo is an
    /// answer only where demoOffered.
    virtual NewCatalogue confirmCreateDatabase(const QString& path, bool demoOffered) = 0;
};

} // namespace zorbelt
