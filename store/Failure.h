// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

namespace zorbelt {

/// @brief A failed platform operation, carrying the platform's own description of what went wrong.
///
/// Store operations throw it; the browser's commands catch it and show the description under their
/// own title. Nothing is added to the wording here.
class Failure : public std::exception
{
public:
    explicit Failure(QString description) : m_description(std::move(description)) {}

    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return "zorbelt::Failure"; }

    /// The host's wording for an errno value ("No such file or directory", "File exists").
    static Failure fromErrno(int error);
#ifdef Q_OS_WIN
    /// The host's wording for the calling thread's last Windows error ("Access is denied.").
    static Failure fromLastError();
#endif

private:
    QString m_description;
};

/// @brief A folder that cannot go because something is still in it, in the host's words.
class FolderNotEmpty : public Failure
{
public:
    using Failure::Failure;
};

} // namespace zorbelt
