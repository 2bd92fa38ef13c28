// Shows the canvas and the palette as the program does, drags a few blocks in
// from the palette, saves a picture of the window and checks that the block
// captions render as Chinese text. Exit status 0 when they do.

#include "canvasevents.h"
#include "screenshotsteps.h"
#include "textpixels.h"
#include "ktprogramview.h"
#include "mainwindow.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "supermodule.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>
#include <QTest>

#include <cstdio>
#include <memory>

namespace
{
const ScreenshotSteps steps("canvas_screenshot");
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qRegisterMetaType<modulesId>("modulesId");
    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("canvas.png");

    MainWindow window;
    // No window manager maximises it on a bare X server.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return steps.fail("the window was never shown");
    paintNow({&window});

    KTProgramView& view = *window.programView();
    supermodule* start = view.mainStartModule();
    view.centerOn(start->scenePos() + QPointF(500, 100));

    // Blocks arrive as the palette sends them: forward, a loop with a wait
    // inside, and a piano block as a loose chain below.
    auto dropOn = [&view](int type, const supermodule* target, int kind) {
        const auto mime = paletteDragMime(type);
        std::unique_ptr<supermodule> probe(createModuleById(type));
        const QSizeF size = probe->boundingRect().size();
        probe.reset();
        const QPoint at =
            target ? dropPointOnConnector(view, size, target, kind)
                   : view.mapFromScene(view.mainStartModule()->scenePos() + QPointF(300, 420));
        dragAndDrop(view, mime.get(), at);
        return view.selectModule();
    };
    supermodule* forward = dropOn(MoveForwardTimeModuleId, start, NextConnectorKind);
    supermodule* loop = forward ? dropOn(ForModuleId, forward, NextConnectorKind) : nullptr;
    supermodule* wait = loop ? dropOn(MoveWaitModuleId, loop, LeftConnectorKind) : nullptr;
    supermodule* piano = dropOn(PianoModuleId, nullptr, -1);
    // A block shows its caption when the pointer rests on it.
    const QPoint onForward = view.mapFromScene(forward->sceneBoundingRect().center());
    QToolTip::showText(view.viewport()->mapToGlobal(onForward), forward->toolTip(),
                       view.viewport());
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    if (tip && !QTest::qWaitForWindowExposed(tip))
        tip = nullptr;
    paintNow(tip ? QList<QWidget*>{&window, tip} : QList<QWidget*>{&window});

    QImage shot;
    if (!steps.saveScreen(output, shot))
        return steps.fail("cannot write the picture");
    if (!forward || !loop || !wait || !piano || start->m_next != forward || loop->m_left != wait)
        return steps.fail("the dragged blocks did not dock as expected");

    if (QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty())
        return steps.fail("no font for Chinese text is installed (scripts/setup.sh)");
    if (!tip)
        return steps.fail("the caption of a block was not shown");
    const QString caption = forward->m_caption;
    std::printf("canvas_screenshot: caption %s\n", qPrintable(caption));
    if (caption != QStringLiteral("前进时间") || !rendersDistinctGlyphs(tip->font(), caption))
        return steps.fail("the caption's Chinese characters do not render");
    const int text = darkPixels(shot, tip->geometry());
    std::printf("canvas_screenshot: %d text pixels in the caption\n", text);
    if (text < 40)
        return steps.fail("the caption was drawn without text");
    return 0;
}
