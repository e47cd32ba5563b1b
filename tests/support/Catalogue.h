// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program folder with a "Database" beside it, in a fresh temporary folder, for one test.

#include "store/Paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

namespace zorbelt::test {

class Catalogue
{
public:
    /// subfolder lets a test give the program folder a name of its own (with a space, say).
    explicit Catalogue(const QString& subfolder = QStringLiteral("prog"), bool withRoot = true)
    {
        // Paths as the program makes them: the host's separator throughout.
        m_program = QDir::toNativeSeparators(m_temp.path() + u'/' + subfolder);
        QDir().mkpath(m_program);
        if (withRoot)
            QDir().mkpath(root());
    }

    QString program() const { return m_program; }
    QString root() const { return joinPath(m_program, QStringLiteral("Database")); }
    QString temp() const { return QDir::toNativeSeparators(m_temp.path()); }

    /// Writes bytes to a path below the root (folders made as needed); returns the full path.
    QString put(const QString& relative, const QByteArray& bytes) const
    {
        return write(joinPath(root(), QDir::toNativeSeparators(relative)), bytes);
    }
    QString mkdir(const QString& relative) const
    {
        const QString path = joinPath(root(), QDir::toNativeSeparators(relative));
        QDir().mkpath(path);
        return path;
    }

    static QString write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(path.left(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'))));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_temp;
    QString m_program;
};

/// Makes path the current folder while it lives, and leaves it before the catalogue holding it
/// goes (declared after the catalogue): Windows removes no folder a process stands in.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& path) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(QDir::tempPath()); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
};

} // namespace zorbelt::test
