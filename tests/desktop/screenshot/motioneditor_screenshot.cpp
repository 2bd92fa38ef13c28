// Shows the motion editor with a posed step on a virtual X screen, saves a
// picture of it and checks that its group titles, buttons and table headers
// are drawn with real glyphs. Argument: the picture's path.

#include "editactionwindow.h"
#include "motiondata.h"
#include "screenshotsteps.h"
#include "textpixels.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace
{
const ScreenshotSteps steps("motioneditor_screenshot");
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return steps.fail("usage: motioneditor_screenshot <picture>");
    const QString output = QString::fromLocal8Bit(argv[1]);

    MotionData data;
    editActionWindow window(data);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return steps.fail("the window was never shown");
    window.findChild<QPushButton*>("btn_add")->click();
    window.findChild<QTableWidget*>("tableWidget_action")->setCurrentCell(0, 0);
    window.setCurrentAngle(4500);
    paintNow({&window});

    QImage shot;
    if (!steps.saveScreen(output, shot))
        return steps.fail("cannot write the picture");

    const auto* add = window.findChild<QPushButton*>("btn_add");
    const auto* pages = window.findChild<QGroupBox*>("groupBox");
    if (!rendersDistinctGlyphs(add->font(), add->text() + pages->title()))
        return steps.fail("the Chinese characters do not render");
    const int buttonPixels = darkPixels(shot, globalRect(add));
    const QHeaderView* header =
        window.findChild<QTableWidget*>("tableWidget_motor")->horizontalHeader();
    const int headerPixels = lightPixels(shot, globalRect(header));
    std::printf("motioneditor_screenshot: %d button text pixels, %d header text pixels\n",
                buttonPixels, headerPixels);
    if (buttonPixels < 20 || headerPixels < 100)
        return steps.fail("the texts were drawn without glyphs");
    return 0;
}
