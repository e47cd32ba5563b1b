// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real window on a temporary catalogue, for one test program's tests: each test makes the
// catalogue it needs, then starts the window on it; failures come through the seam.

#include "platform/Host.h"
#include "tests/support/Catalogue.h"
#include "tests/support/FailureReport.h"
#include "tests/support/WindowDriver.h"
#include "window/Window.h"

#include <QAbstractButton>
#include <QListView>
#include <QObject>
#include <QTest>

#include <memory>

namespace zorbelt::test {

class WindowTest : public QObject
{
protected:
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<Window> m_window;
    QList<FailureReport> m_reports;

    template <typename T>
    T* control(const char* name)
    {
        return controlOf<T>(m_window.get(), name);
    }
    void click(const char* name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    void openEntry(const QString& name) { QVERIFY(clickRow(control<QListView>("File"), name, true)); }

    /// A window on m_catalogue, shown and active.
    void startWindow()
    {
        m_reports.clear();
        m_host = std::make_unique<Host>(m_catalogue->program());
        m_window = std::make_unique<Window>(m_host->services());
        m_window->failureSeam = [this](const QString& d, const QString& t) { m_reports.append({d, t}); };
        QVERIFY(m_window->start());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void closeWindow()
    {
        m_window.reset();
        m_host.reset();
        m_catalogue.reset();
    }
};

} // namespace zorbelt::test
