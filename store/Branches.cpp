// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Branches.h"

#include "store/Failure.h"
#include "store/FileWrite.h"
#include "store/FolderLock.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zorbelt {

namespace fs = std::filesystem;

namespace {

fs::path hostPath(const QString& path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

Failure failureOf(const std::error_code& error)
{
    return Failure(QString::fromStdString(error.message()));
}

} // namespace

void createBranch(const QString& path)
{
    std::error_code error;
    const bool created = fs::create_directory(hostPath(path), error);
    if (error)
        throw failureOf(error);
    // create_directory reports an existing folder as "nothing to do"; for Add it is a failure.
    if (!created)
        throw Failure::fromErrno(EEXIST);
}

void createRoot(const QString& path, bool withParents, const QString& copyOf)
{
    std::error_code error;
    if (withParents) {
        fs::create_directories(hostPath(path).parent_path(), error);
        if (error)
            throw failureOf(error);
    }
    createBranch(path); // fails on anything already there
    if (copyOf.isEmpty())
        return;
    // Without an overwrite option a name that is somehow there already fails, never replaced.
    fs::copy(hostPath(copyOf), hostPath(path), fs::copy_options::recursive, error);
    if (error)
        throw failureOf(error);
}

void removeBranch(const QString& path)
{
    const fs::path target = hostPath(path);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    // A lookup that failed for a reason of its own (a folder the user may not search) says so;
    // only a path that truly is not there is "No such file or directory".
    if (error && status.type() != fs::file_type::not_found)
        throw failureOf(error);
    if (!fs::exists(status))
        throw Failure::fromErrno(ENOENT);
    // fs::remove would delete a file as readily as a folder.
    if (!fs::is_directory(status))
        throw Failure::fromErrno(ENOTDIR);
    // What a killed save left behind is ours, hidden from every list: it must not keep the user
    // from removing a branch that looks empty.
    clearSaveLeftovers(path);
    clearFolderLock(path);
    if (!fs::remove(target, error) && error)
        throw failureOf(error);
}

} // namespace zorbelt
