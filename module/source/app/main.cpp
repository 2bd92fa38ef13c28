#include "canvaswindow.h"
#include "modulesid.h"

#include <QApplication>
#include <QMainWindow>
#include <QMetaType>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qRegisterMetaType<modulesId>("modulesId");

    // Until the main window exists, the canvas and the palette share a plain one.
    QMainWindow window;
    setUpCanvasWindow(&window);
    window.showMaximized();

    return app.exec();
}
