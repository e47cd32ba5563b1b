// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Host.h"
#include "window/Window.h"

#include <QListView>
#include <QTest>

namespace bench {

/// The real window on a program folder, started and shown, as a measure meets it.
struct ShownWindow
{
    explicit ShownWindow(const QString& program) : host(program), window(host.services())
    {
        window.start();
        window.show();
    }
    /// Chooses the kind and double-clicks the list's first entry, as a user would, so the window
    /// also watches what it then shows.
    void openFirstByHand(const char* kindOption)
    {
        QTest::mouseClick(window.findChild<QWidget*>(kindOption), Qt::LeftButton);
        auto* list = window.findChild<QListView*>("File");
        const QPoint row = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        // A load that goes on beside the window is waited for.
        while (window.browser().state().running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

    zorbelt::Host host;
    zorbelt::Window window;
};

} // namespace bench
