#include "Locations.h"
#include "Window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zorbelt::Window window(zorbelt::ProgramDirectory());
    if (!window.start())
        return 0;
    window.show();
    return app.exec();
}
