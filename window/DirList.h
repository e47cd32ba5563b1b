// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QListWidget>

namespace zorbelt {

/// @brief The branch list: the current path as an open chain of its folders from the file-system
/// root down, then the current folder's subfolders. Opening an item (double click or Enter)
/// reports its path; showing a path never does.
class DirList : public QListWidget
{
    Q_OBJECT

public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    /// Shows path as the chain of its folders, then branches, the folders inside it.
    void setPath(const QString& path, const QStringList& branches);

    /// The full path an item stands for.
    static QString itemPath(const QListWidgetItem* item);
    /// How deep an item stands: 0 for the file system's root.
    static int itemDepth(const QListWidgetItem* item);

signals:
    void pathOpened(const QString& path);

private:
    QString m_path;
    QIcon m_openIcon;
    QIcon m_closedIcon;
};

} // namespace zorbelt
