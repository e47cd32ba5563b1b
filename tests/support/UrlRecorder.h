// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace zorbelt::test {

/// Takes the file URLs the desktop services are asked to open, in place of the desktop:
/// QDesktopServices::setUrlHandler("file", &recorder, "open").
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace zorbelt::test
