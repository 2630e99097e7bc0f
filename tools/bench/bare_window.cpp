// The yardstick of the start: a bare window, shown and painted once, with the same report of its first paint as the
// program gives when TARVO_FIRST_PAINT is set.
#include "ui/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tarvo::ui::quitAfterFirstPaintWhenAsked([](const QWidget&) { return true; });
    QWidget window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}
