// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WaitBeside.h"

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace zorbelt {

namespace {

// Most waits end within a few milliseconds: a box that flashes would only startle.
constexpr int kShowBoxAfterMs = 250;

// A box with no buttons: the wait ends by itself, and Escape must not hide what still goes on.
class WaitBox : public QDialog
{
public:
    WaitBox(const QString& description, const QString& title, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(description, this);
        label->setWordWrap(true);
        layout->addWidget(label);
        auto* busy = new QProgressBar(this);
        busy->setRange(0, 0); // how long is unknown
        busy->setTextVisible(false);
        busy->setAccessibleName(description);
        layout->addWidget(busy);
    }

    void reject() override {}
};

} // namespace

void waitBeside(QWidget* parent, const QString& description, const QString& title,
                const std::function<void()>& work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    WaitBox box(description, title, parent);
    QTimer::singleShot(kShowBoxAfterMs, &box, [&box] { box.show(); });
    worker->start();
    // What the user types or clicks meanwhile is kept and handled once the wait is over: no
    // command starts in the middle of the one that waits, and nothing typed is lost. The same
    // rule as the host's letWindowsPaint, as a loop that sleeps until the worker ends instead of
    // a look now and then.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

} // namespace zorbelt
