// Starts the program as main does (the language comes from LANG), opens the
// file menu, saves a picture of the screen and checks that the toolbar and
// the menu show their texts in the expected language, drawn with real
// glyphs. Arguments: the picture's path and "zh" or "en".

#include "kttoolbar.h"
#include "language.h"
#include "startup.h"
#include "screenshotsteps.h"
#include "textpixels.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace
{
const ScreenshotSteps steps("mainwindow_screenshot");
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return steps.fail("usage: mainwindow_screenshot <picture> zh|en");
    const QString output = QString::fromLocal8Bit(argv[1]);
    const bool chinese = QString::fromLatin1(argv[2]) == QLatin1String("zh");

    RunningProgram program;
    int exitCode = 0;
    if (!startProgram({QStringLiteral("stavlo")}, program, &exitCode,
                      QFileInfo(output).absolutePath() + QStringLiteral("/log-") +
                          QString::fromLatin1(argv[2])))
        return steps.fail("start-up ended early");
    if ((Language::systemLanguage() == English) == chinese)
        return steps.fail("LANG did not select the expected language");

    MainWindow& window = *program.window;
    // No window manager maximises it on a bare X server.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(&window))
        return steps.fail("the window was never shown");

    KTToolBar* bar = window.toolBar();
    QMenu* menu = bar->fileMenu();
    menu->popup(bar->fileButton()->mapToGlobal(QPoint(0, bar->fileButton()->height())));
    if (!QTest::qWaitForWindowExposed(menu))
        return steps.fail("the file menu did not open");
    paintNow({&window, menu});

    QImage shot;
    if (!steps.saveScreen(output, shot))
        return steps.fail("cannot write the picture");

    const QString caption = bar->nameLabel()->text().trimmed();
    const QString firstEntry = menu->actions().first()->text();
    std::printf("mainwindow_screenshot: caption \"%s\", first menu entry \"%s\"\n",
                qPrintable(caption), qPrintable(firstEntry));
    if (caption != (chinese ? QStringLiteral("程序名:") : QStringLiteral("Program name:")))
        return steps.fail("the program-name caption is not in the expected language");
    if (firstEntry != (chinese ? QStringLiteral("新建") : QStringLiteral("new")))
        return steps.fail("the file menu is not in the expected language");
    if (chinese && (!rendersDistinctGlyphs(bar->nameLabel()->font(), caption) ||
                    !rendersDistinctGlyphs(menu->font(), firstEntry)))
        return steps.fail("the Chinese characters do not render");

    const int captionPixels = lightPixels(shot, globalRect(bar->nameLabel()));
    const int menuPixels = darkPixels(shot, globalRect(menu));
    std::printf("mainwindow_screenshot: %d caption pixels, %d menu text pixels\n", captionPixels,
                menuPixels);
    if (captionPixels < 40 || menuPixels < 100)
        return steps.fail("the texts were drawn without glyphs");
    menu->close();
    return 0;
}
