// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half: the freedesktop.org trash, as Linux file managers keep it.
#include "store/Trash.h"
#include "store/Texts.h"
#include "store/TrashText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool statOf(const QString& path, struct stat& info)
{
    return ::stat(native(path).constData(), &info) == 0;
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// The user's data folder, where the home trash lives.
QString dataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// The device a path that may not exist yet would be made on: that of its nearest folder that is.
dev_t deviceOfNearest(QString path)
{
    struct stat info;
    while (!statOf(path, info)) {
        const QString up = parentOf(path);
        if (up == path)
            return dev_t(-1);
        path = up;
    }
    return info.st_dev;
}

// The top of the mount the folder is on: the highest folder above it on the same device.
QString mountTop(const QString& folder, dev_t device)
{
    QString top = folder;
    for (;;) {
        const QString up = parentOf(top);
        struct stat info;
        if (up == top || !statOf(up, info) || info.st_dev != device)
            return top;
        top = up;
    }
}

// One folder of a trash: made private when missing, and only ever a real folder of this user's
// (a link put there by someone else would send the user's files wherever it points).
void ensurePrivateFolder(const QString& path)
{
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST)
        throw Failure::fromErrno(errno);
    struct stat info;
    if (::lstat(native(path).constData(), &info) != 0)
        throw Failure::fromErrno(errno);
    if (!S_ISDIR(info.st_mode))
        throw Failure(StoreText::tr("%1 is not a folder.").arg(path));
    if (info.st_uid != ::getuid())
        throw Failure(StoreText::tr("%1 belongs to another user.").arg(path));
}

void ensureTrash(const QString& trash)
{
    ensurePrivateFolder(trash);
    ensurePrivateFolder(trash + QStringLiteral("/files"));
    ensurePrivateFolder(trash + QStringLiteral("/info"));
}

// The drive's own trash: a shared ".Trash" (a real folder with the sticky bit) holding one folder
// a user, else the user's own ".Trash-UID".
QString driveTrash(const QString& top)
{
    const QString uid = QString::number(::getuid());
    const QString shared = top + QStringLiteral("/.Trash");
    struct stat info;
    if (::lstat(native(shared).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        (info.st_mode & S_ISVTX)) {
        const QString mine = shared + u'/' + uid;
        try {
            ensureTrash(mine);
            return mine;
        } catch (const Failure&) {
            // the shared one is not usable for this user: the user's own follows
        }
    }
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    ensureTrash(own);
    return own;
}

struct TrashPlace
{
    QString trash;
    QString pathBase; ///< what the info's Path is relative to; empty for an absolute Path
};

TrashPlace trashFor(const QString& folder)
{
    struct stat info;
    if (!statOf(folder, info))
        throw Failure::fromErrno(errno);
    const QString home = dataHome() + QStringLiteral("/Trash");
    QString homeFailure;
    if (deviceOfNearest(home) == info.st_dev) {
        try {
            // The data folder itself is made when missing, private, as the desktop would.
            if (!QFileInfo(dataHome()).isDir() && !QDir().mkpath(dataHome()))
                throw Failure(StoreText::tr("%1 cannot be made.").arg(dataHome()));
            ensureTrash(home);
            return TrashPlace{home, QString()};
        } catch (const Failure& failure) {
            homeFailure = failure.description();
        }
    }
    const QString top = mountTop(folder, info.st_dev);
    try {
        return TrashPlace{driveTrash(top), top};
    } catch (const Failure& failure) {
        throw NoTrash(homeFailure.isEmpty() ? failure.description() : homeFailure);
    }
}

QByteArray infoText(const QString& original, const QString& base)
{
    QString path = original;
    if (!base.isEmpty())
        path = original.mid(base == u'/' ? 1 : base.size() + 1);
    QByteArray text = "[Trash Info]\nPath=";
    text += native(path).toPercentEncoding("/");
    text += "\nDeletionDate=";
    text += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1();
    text += '\n';
    return text;
}

// Claims a name in the trash by creating its info file exclusively, as the layout asks: two
// removals of files with one name, by this program or a file manager, never take the same one.
// Tries "name", then "name (2)" on, from the n-th; gives the name and its number.
std::pair<QString, int> claimInfo(const QString& trash, const QString& name, const QByteArray& text,
                                  int from)
{
    for (int n = from;; ++n) {
        const QString candidate = n == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(n);
        const QString info =
            trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo");
        const int fd =
            ::open(native(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw Failure::fromErrno(errno);
        }
        const bool written =
            ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!written) {
            ::unlink(native(info).constData());
            throw Failure::fromErrno(error);
        }
        return {candidate, n};
    }
}

// Renames from to target, never over a file standing there: the kernel refuses it where it can,
// and where the drive cannot be asked so (some FUSE drives), it is looked for just before.
// Leaves errno set when it fails.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& target)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat info;
    if (::lstat(target.constData(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), target.constData()) == 0;
}

} // namespace

TrashedFile moveToTrash(const QString& path)
{
    struct stat info;
    if (::lstat(native(path).constData(), &info) != 0)
        throw Failure::fromErrno(errno);
    if (S_ISDIR(info.st_mode))
        throw Failure::fromErrno(EISDIR);

    // A folder that lets nothing go (a read-only drive, an immutable folder) says so in its own
    // words, as a deletion there would: no trash would help.
    const QString folder = parentOf(path);
    if (::access(native(folder).constData(), W_OK | X_OK) != 0)
        throw Failure::fromErrno(errno);
    const TrashPlace place = trashFor(folder);
    const QString name = QFileInfo(path).fileName();
    const QByteArray text = infoText(path, place.pathBase);
    for (int n = 1;; ++n) {
        QString claimed;
        try {
            std::tie(claimed, n) = claimInfo(place.trash, name, text, n);
        } catch (const Failure& failure) {
            // A full drive, or a trash that takes nothing more: removing for good is still
            // possible.
            throw NoTrash(failure.description());
        }
        TrashedFile trashed{path, place.trash + QStringLiteral("/files/") + claimed,
                            place.trash + QStringLiteral("/info/") + claimed +
                                QStringLiteral(".trashinfo")};
        if (renameWithoutReplacing(native(path), native(trashed.inTrash)))
            return trashed;
        const int error = errno;
        ::unlink(native(trashed.info).constData());
        // A file left in the trash without its info (a file manager that crashed) holds that
        // name: it is someone's too, so the next free name is taken instead.
        if (error == EEXIST || error == ENOTEMPTY)
            continue;
        if (error == EXDEV)
            throw NoTrash(Failure::fromErrno(error).description());
        throw Failure::fromErrno(error);
    }
}

void restoreFromTrash(const TrashedFile& trashed, const QString& to)
{
    struct stat info;
    if (::lstat(native(trashed.inTrash).constData(), &info) != 0)
        throw GoneFromTrash(goneFromTrashText(trashed));
    // Never over a file that took the name meanwhile.
    if (!renameWithoutReplacing(native(trashed.inTrash), native(to)))
        throw Failure::fromErrno(errno);
    if (!trashed.info.isEmpty())
        ::unlink(native(trashed.info).constData());
}

} // namespace zorbelt
