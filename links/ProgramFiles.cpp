// SPDX-License-Identifier: GPL-3.0-or-later
// A link names a file to show. Handed to the desktop's opener, a program would run instead: a
// catalogue shared from another machine must not be able to start anything here.
#include "links/ProgramFiles.h"

#include "links/HostRuns.h"

#include "links/Texts.h"
#include "store/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <array>


namespace zorbelt {

namespace {

// What Windows' shell (and Wine's, here) runs or installs by the name's suffix alone.
constexpr std::array kRunSuffixes = {
    "exe", "com", "bat",  "cmd", "scr", "pif",         "msi",       "msp",    "lnk",    "vbs",
    "vbe", "js",  "jse",  "wsf", "wsh", "hta",         "cpl",       "reg",    "url",    "scf",
    "msc", "ps1", "psm1", "jar", "inf", "application", "appref-ms", "gadget", "desktop"};

// The types a desktop runs, with all that inherit from them (a PIE executable is a shared
// library to the database, a Python script with #! a shell script's kin).
constexpr std::array kRunTypes = {"application/x-executable",
                                  "application/x-pie-executable",
                                  "application/x-sharedlib",
                                  "application/x-desktop",
                                  "application/x-shellscript",
                                  "application/x-ms-dos-executable",
                                  "application/x-msdownload",
                                  "application/x-msi",
                                  "application/x-ms-shortcut",
                                  "application/x-appimage",
                                  "application/vnd.microsoft.portable-executable"};

QString byContent(const QString& path)
{
    // Only a plain file is read: a pipe or a device would hold the window, or give no end.
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4);
    if (head.startsWith("\x7F"
                        "ELF"))
        return LinksText::tr("an ELF executable");
    if (head.startsWith("#!"))
        return LinksText::tr("a script (it begins with #!)");
    if (head.startsWith("MZ"))
        return LinksText::tr("a Windows executable");
    return {};
}

// The suffix Windows goes by: it drops dots and blanks at a name's end, so "notes.exe." is
// notes.exe there.
QString suffixOf(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return QFileInfo(name).suffix().toLower();
}


} // namespace

QString programKindOf(const QString& path)
{
    const QString suffix = suffixOf(path);
    bool runs = false;
    for (const char* run : kRunSuffixes)
        runs = runs || suffix == QLatin1String(run);
    runs = runs || (!suffix.isEmpty() && hostRuns(suffix));
    if (runs)
        return LinksText::tr("a file of the type .%1, which is run, not shown").arg(suffix);
    if (QString kind = byContent(path); !kind.isEmpty())
        return kind;
    const QMimeDatabase types;
    const QFileInfo info(path);
    const QMimeType type = types.mimeTypeForFile(
        path, info.isFile() ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension);
    for (const char* run : kRunTypes) {
        if (type.inherits(QLatin1String(run)))
            return LinksText::tr("a program (%1)").arg(type.name());
    }
    return {};
}

void refuseProgramFile(const QString& path)
{
    const QString kind = programKindOf(path);
    if (!kind.isEmpty()) {
        throw Failure(LinksText::tr("%1 is %2. Zorbelt shows files; it does not run them, so it "
                                    "was not handed to its associated program.")
                          .arg(path, kind));
    }
}

} // namespace zorbelt
