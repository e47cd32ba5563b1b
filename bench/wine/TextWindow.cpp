// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up measure under Wine: a Qt Widgets window with one line of text, the
// size of the program's, which pays for the font system as any window showing a word does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    window.resize(763, 211);
    auto* label = new QLabel(QStringLiteral("Zorbelt"), &window);
    label->move(10, 10);
    window.show();
    return app.exec();
}
