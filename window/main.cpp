// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Host.h"
#include "store/Locations.h"
#include "window/Translations.h"
#include "window/Window.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // A save past the file-size limit must fail with a message, not end the program and take
    // what the user typed with it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    zorbelt::installTranslations();
    // Everything the window reaches outside itself is made here and lent to it.
    zorbelt::Host host(zorbelt::programDirectory());
    zorbelt::Window window(host.services());
    if (!window.start())
        return 0;
    window.show();
    return app.exec();
}
