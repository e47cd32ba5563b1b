// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a name and a folder are held to before the commands act on them.
#include "store/NameRules.h"

#include "store/EntryKind.h"
#include "store/Failure.h"
#include "store/Listing.h"
#include "store/Names.h"
#include "store/Paths.h"
#include "store/Texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace zorbelt {

// An empty name or ".x" completes to ".Node", and a branch ".x" is a folder of that form: the
// listing hides it on every host, so Add refuses the name instead of reporting success for
// something the user cannot see.
void refuseHiddenName(const QString& name)
{
    if (isHiddenName(name)) {
        throw Failure(StoreText::tr("\"%1\" begins with a dot, so it would be hidden and never "
                                    "listed. Type a name before the dot.")
                          .arg(name));
    }
}

// The commands act inside the current branch only: a typed name that is a path of its own would
// create, write or delete somewhere else, or make an entry no list ever shows.
void refuseNameOutsideBranch(const QString& name)
{
    if (name == u'.' || name == QLatin1String("..") || name.contains(kSeparator) ||
        name.contains(u'/')) {
        throw Failure(StoreText::tr("\"%1\" is not a name in this branch: a name may not hold "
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
            throw Failure(StoreText::tr("\"%1\" holds \"%2\", which file names on USB sticks "
                                        "and Windows cannot hold. Choose a name without it.")
                              .arg(name, c));
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            throw Failure(StoreText::tr("\"%1\" holds a control character (U+%2), which file "
                                        "names on USB sticks and Windows cannot hold.")
                              .arg(name)
                              .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        }
    }
    if (name.endsWith(u'.') || name.endsWith(u' ')) {
        throw Failure(StoreText::tr("\"%1\" ends in %2, which file names on USB sticks and "
                                    "Windows cannot end in.")
                          .arg(name, name.endsWith(u'.') ? StoreText::tr("a dot")
                                                         : StoreText::tr("a blank")));
    }
    // Windows keeps these names for devices, whatever follows the first dot: "CON.Node" there
    // is the console, never a file.
    static const QStringList kDevices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
        QStringLiteral("LPT9")};
    const QString device = name.section(u'.', 0, 0).trimmed();
    if (kDevices.contains(device, Qt::CaseInsensitive)) {
        throw Failure(StoreText::tr("\"%1\" is a device's name on Windows (%2), which no file "
                                    "there can have. Choose another name.")
                          .arg(name, device.toUpper()));
    }
    // Most file systems hold 255 bytes per name; past it some say only "Bad message".
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > 255) {
        throw Failure(
            StoreText::tr("The name is %1 bytes long; file names hold at most 255.").arg(bytes));
    }
}

// A folder that refuses to go because of files no list shows (a file manager's ".DS_Store", a
// leftover of another program) looks empty to the user: the message says what holds it.
QString withLeftovers(const Failure& failure, const QString& folder)
{
    const QString& description = failure.description();
    if (!dynamic_cast<const FolderNotEmpty*>(&failure))
        return description;
    const QFileInfoList inside = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList listed;
    for (const KindInfo& info : kKinds) {
        if (info.kind != EntryKind::Branch)
            listed += listEntries(folder, kindPattern(info.kind));
    }
    QStringList unlisted;
    for (const QFileInfo& file : inside) {
        if (file.isDir() || listed.contains(file.fileName()))
            return description; // the lists show what holds it
        unlisted.append(file.fileName());
    }
    if (unlisted.isEmpty())
        return description;
    const qsizetype shown = std::min<qsizetype>(unlisted.size(), 5);
    QString names = unlisted.mid(0, shown).join(QStringLiteral(", "));
    if (unlisted.size() > shown)
        names += StoreText::tr(" and %n more", "", int(unlisted.size() - shown));
    return StoreText::tr("%1: it holds only files no list shows (%2).").arg(description, names);
}

} // namespace zorbelt
