// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: the shell's Recycle Bin, the one Explorer shows and restores from. The shell's
// own delete with undo allowed puts the entry there; what it reports is checked against the bin
// itself, since a shell that deleted for good would report success all the same.
#include "store/Texts.h"
#include "store/Trash.h"
#include "store/TrashText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include <qt_windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace zorbelt {

namespace {

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString hostText(DWORD error)
{
    return qt_error_string(int(error)).trimmed();
}

// The shell wants COM on the calling thread; the window's thread has it already.
class ComScope
{
public:
    ComScope() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT m_result;
};

struct FreeId
{
    void operator()(ITEMID_CHILD* id) const { CoTaskMemFree(id); }
};

// One file in the bin, as the shell lists it.
struct BinItem
{
    std::unique_ptr<ITEMID_CHILD, FreeId> id;
    QString parseName; ///< on Windows the file the bin keeps ($R...), under Wine its name
    QString original;  ///< where it stood, native separators
    QString deleted;   ///< when it was removed, as the bin shows it
};

// What Explorer keeps beside a removed file ($I...): the path it stood at. The one source of
// the original name that Explorer's hidden extensions never shorten.
QString originalFromInfo(const QString& kept)
{
    const QFileInfo info(kept);
    if (!info.fileName().startsWith(QLatin1String("$R")))
        return QString();
    QFile file(info.dir().filePath(QStringLiteral("$I") + info.fileName().mid(2)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(24 + 4 + 2 * 32768);
    if (bytes.size() < 28)
        return QString();
    const qint64 version = qFromLittleEndian<qint64>(bytes.constData());
    qsizetype at = 24;
    qsizetype length = 260;
    if (version == 2) {
        length = qFromLittleEndian<qint32>(bytes.constData() + 24);
        at = 28;
    }
    length = qMin(length, (bytes.size() - at) / 2);
    QString path = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + at),
                                      length);
    const qsizetype end = path.indexOf(QChar(0));
    return end < 0 ? path : path.left(end);
}

class RecycleBin
{
public:
    RecycleBin()
    {
        ComPtr<IShellFolder> desktop;
        PIDLIST_ABSOLUTE binId = nullptr;
        HRESULT result = SHGetDesktopFolder(&desktop);
        if (SUCCEEDED(result))
            result = SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &binId);
        if (SUCCEEDED(result))
            result = desktop->BindToObject(binId, nullptr, IID_PPV_ARGS(&m_folder));
        CoTaskMemFree(binId);
        if (FAILED(result))
            throw NoTrash(hostText(DWORD(result)));
    }

    // The files in the bin that stood at original.
    std::vector<BinItem> itemsFrom(const QString& original) const
    {
        std::vector<BinItem> found;
        ComPtr<IEnumIDList> items;
        if (m_folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS |
                                               SHCONTF_INCLUDEHIDDEN,
                                  &items) != S_OK)
            return found;
        PITEMID_CHILD id = nullptr;
        while (items->Next(1, &id, nullptr) == S_OK) {
            BinItem item{std::unique_ptr<ITEMID_CHILD, FreeId>(id), nameOf(id, SHGDN_FORPARSING),
                         QString(), detail(id, DeletedColumn)};
            item.original = originalFromInfo(item.parseName);
            // Under Wine the bin keeps no $I file: its columns say where the file stood.
            if (item.original.isEmpty())
                item.original = detail(id, OriginalColumn) + u'\\' + nameOf(id, SHGDN_INFOLDER);
            // Windows' names ignore letter case.
            if (item.original.compare(original, Qt::CaseInsensitive) == 0)
                found.push_back(std::move(item));
        }
        return found;
    }

    // The bin's own Restore, which puts the file back where it stood.
    bool restore(const BinItem& item) const
    {
        ComPtr<IContextMenu> menu;
        PCUITEMID_CHILD id = item.id.get();
        if (FAILED(m_folder->GetUIObjectOf(nullptr, 1, &id, IID_IContextMenu, nullptr, &menu)))
            return false;
        HMENU popup = CreatePopupMenu();
        const UINT first = 1;
        menu->QueryContextMenu(popup, 0, first, 0x7fff, CMF_NORMAL);
        // Windows names the command "undelete"; Wine's bin names none, and Restore comes first.
        UINT command = UINT(-1);
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            const UINT menuId = GetMenuItemID(popup, i);
            if (menuId == UINT(-1) || menuId < first)
                continue;
            char verb[64] = {};
            if (SUCCEEDED(menu->GetCommandString(menuId - first, GCS_VERBA, nullptr, verb,
                                                 sizeof verb)) &&
                qstricmp(verb, "undelete") == 0) {
                command = menuId - first;
                break;
            }
            if (command == UINT(-1))
                command = menuId - first;
        }
        DestroyMenu(popup);
        if (command == UINT(-1))
            return false;
        CMINVOKECOMMANDINFO invoke{};
        invoke.cbSize = sizeof invoke;
        invoke.fMask = CMIC_MASK_FLAG_NO_UI;
        invoke.lpVerb = MAKEINTRESOURCEA(command);
        return SUCCEEDED(menu->InvokeCommand(&invoke));
    }

private:
    // The bin's columns, the same on Windows and under Wine: name, where from, when.
    enum Column { OriginalColumn = 1, DeletedColumn = 2 };

    QString nameOf(PCUITEMID_CHILD id, SHGDNF form) const
    {
        STRRET text;
        wchar_t buffer[MAX_PATH * 4] = {};
        if (FAILED(m_folder->GetDisplayNameOf(id, form, &text)) ||
            FAILED(StrRetToBufW(&text, id, buffer, UINT(std::size(buffer)))))
            return QString();
        return QString::fromWCharArray(buffer);
    }

    QString detail(PCUITEMID_CHILD id, Column column) const
    {
        SHELLDETAILS details{};
        wchar_t buffer[MAX_PATH * 4] = {};
        if (FAILED(m_folder->GetDetailsOf(id, UINT(column), &details)) ||
            FAILED(StrRetToBufW(&details.str, id, buffer, UINT(std::size(buffer)))))
            return QString();
        return QString::fromWCharArray(buffer);
    }

    ComPtr<IShellFolder2> m_folder;
};

bool sameItem(const BinItem& a, const BinItem& b)
{
    return a.parseName == b.parseName && a.deleted == b.deleted;
}

bool moveWithoutReplacing(const QString& from, const QString& to)
{
    return MoveFileExW(wide(QDir::toNativeSeparators(from)), wide(QDir::toNativeSeparators(to)),
                       MOVEFILE_COPY_ALLOWED);
}

} // namespace

TrashedFile moveToTrash(const QString& path)
{
    const QString original = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const DWORD attributes = GetFileAttributesW(wide(original));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw Failure::fromLastError();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        throw Failure(hostText(ERROR_DIRECTORY));

    // Windows keeps a bin on fixed drives only: elsewhere (a network share, a stick, a card) the
    // shell would delete for good, so the user is asked first.
    const QString root = QDir::toNativeSeparators(QStorageInfo(path).rootPath());
    const UINT drive = GetDriveTypeW(wide(root));
    if (drive != DRIVE_FIXED && drive != DRIVE_UNKNOWN)
        throw NoTrash(StoreText::tr("%1 has no Recycle Bin").arg(root));

    const ComScope com;
    const RecycleBin bin;
    const std::vector<BinItem> before = bin.itemsFrom(original);

    // The list ends in two NULs.
    const QString from = original + QChar(0);
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = wide(from);
    // No dialog of the shell's, except its warning when it would delete for good after all (a
    // file too large for the bin, a bin set to delete at once): declining it is this
    // program's own question.
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT |
                       FOF_WANTNUKEWARNING;
    const int result = SHFileOperationW(&operation);
    const bool stillThere = GetFileAttributesW(wide(original)) != INVALID_FILE_ATTRIBUTES;
    if (operation.fAnyOperationsAborted && stillThere)
        throw NoTrash(StoreText::tr("the Recycle Bin would not take it"));
    if (result != 0 && stillThere)
        throw Failure(hostText(DWORD(result)));
    if (stillThere)
        throw Failure(StoreText::tr("%1 is still there.").arg(QFileInfo(path).fileName()));

    std::vector<BinItem> after = bin.itemsFrom(original);
    for (const BinItem& old : before) {
        const auto same = std::find_if(after.begin(), after.end(),
                                       [&](const BinItem& item) { return sameItem(item, old); });
        if (same != after.end())
            after.erase(same);
    }
    if (after.empty()) {
        throw Failure(StoreText::tr("%1 was deleted for good: the Recycle Bin did not take it.")
                          .arg(QFileInfo(path).fileName()));
    }
    return TrashedFile{path, after.back().parseName, after.back().deleted};
}

void restoreFromTrash(const TrashedFile& trashed, const QString& to)
{
    const QString original = QDir::toNativeSeparators(QFileInfo(trashed.original).absoluteFilePath());
    const ComScope com;
    const RecycleBin bin;
    const std::vector<BinItem> items = bin.itemsFrom(original);
    const BinItem* item = nullptr;
    for (const BinItem& candidate : items) {
        if (candidate.parseName == trashed.inTrash && (!item || candidate.deleted == trashed.info))
            item = &candidate;
    }
    if (!item)
        throw GoneFromTrash(goneFromTrashText(trashed));
    // Never over a file that took the name meanwhile.
    if (QFileInfo::exists(to))
        throw Failure(hostText(ERROR_FILE_EXISTS));

    const QFileInfo kept(item->parseName);
    if (kept.isAbsolute() && kept.exists()) {
        // The file the bin keeps goes back under the name asked for; its $I file goes with it,
        // as Explorer's Restore does.
        if (!moveWithoutReplacing(kept.filePath(), to))
            throw Failure::fromLastError();
        QFile::remove(kept.dir().filePath(QStringLiteral("$I") + kept.fileName().mid(2)));
        return;
    }
    // Under Wine the bin gives a file back only where it stood.
    const bool elsewhere = QDir::toNativeSeparators(QFileInfo(to).absoluteFilePath())
                               .compare(original, Qt::CaseInsensitive) != 0;
    if (elsewhere && QFileInfo::exists(trashed.original))
        throw Failure(hostText(ERROR_FILE_EXISTS));
    if (!bin.restore(*item) || !QFileInfo::exists(trashed.original)) {
        throw Failure(StoreText::tr("The Recycle Bin did not give %1 back.")
                          .arg(QFileInfo(trashed.original).fileName()));
    }
    if (elsewhere && !moveWithoutReplacing(trashed.original, to))
        throw Failure::fromLastError();
}

} // namespace zorbelt
