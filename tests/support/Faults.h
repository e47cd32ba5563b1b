// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ways to make the file system refuse, for a test running as root (which ignores permission
// bits): a small tmpfs that can be filled or made read-only, and the immutable flag.

#include "tests/support/HostUser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>

namespace zorbelt::test {

inline bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

/// A tmpfs of `size` mounted on a folder for the life of the object.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, const QString& size) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = runAsRoot() &&
                    run("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder});
    }
    ~SmallDisk()
    {
        if (m_mounted)
            run("umount", {"-l", m_folder});
    }
    bool mounted() const { return m_mounted; }
    bool makeReadOnly() { return run("mount", {"-o", "remount,ro", m_folder}); }
    bool makeWritable() { return run("mount", {"-o", "remount,rw", m_folder}); }
    /// Gives back room on a filled disk: the filler shrinks by bytes.
    void freeUp(qint64 bytes) const
    {
        QFile filler(m_folder + "/filler");
        filler.resize(std::max<qint64>(0, filler.size() - bytes));
    }
    void removeFiller() const { QFile::remove(m_folder + "/filler"); }
    /// Writes a filler file until the disk is full.
    void fill() const
    {
        QFile filler(m_folder + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

/// Sets the immutable flag (or another, "+a" append-only) on a path for the life of the object.
class Immutable
{
public:
    explicit Immutable(const QString& path, const QString& flag = QStringLiteral("+i"))
        : m_path(path), m_flag(flag)
    {
        m_set = run("chattr", {flag, path});
    }
    ~Immutable()
    {
        if (m_set)
            run("chattr", {QString(m_flag).replace(u'+', u'-'), m_path});
    }
    bool set() const { return m_set; }

private:
    QString m_path;
    QString m_flag;
    bool m_set = false;
};

} // namespace zorbelt::test
