#include "ktprogramview.h"
#include "modulesid.h"

#include <QApplication>
#include <QMainWindow>
#include <QMetaType>

namespace
{
// The size of the canvas background picture.
constexpr int kWindowWidth = 1186;
constexpr int kWindowHeight = 674;
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qRegisterMetaType<modulesId>("modulesId");

    // Until the main window exists, the program view stands alone.
    QMainWindow window;
    window.resize(kWindowWidth, kWindowHeight);
    window.setCentralWidget(new KTProgramView);
    window.show();

    return app.exec();
}
