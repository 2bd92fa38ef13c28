/*
 * Builds the window's canvas: a vertical splitter in the central widget with the program view
 * above the block palette, then wires the two together both ways. The view reports mouse actions
 * and asks the palette for its number keyboard, voice, expression and parameter panels. The
 * palette answers with chosen numbers and edited parameters, asks the view for new programs and
 * tasks, and asks for repaints.
 */
#include "canvaswindow.h"

#include "ktblockwidget.h"
#include "ktlabel.h"
#include "ktprogramview.h"

#include <QMainWindow>
#include <QSplitter>
#include <QVBoxLayout>

namespace
{
constexpr int PaletteMinHeight = 100;
constexpr int PaletteMaxHeight = 236;
} // namespace

void connectViewAndPalette(KTProgramView* view, KTBlockWidget* palette)
{
    // These string-based connections are matched by name only when they run, so a renamed signal
    // or slot fails here with a run-time warning, not at compile time.
    QObject::connect(view, SIGNAL(mouseSignal(int)), palette, SLOT(OnProgramMouse(int)));
    QObject::connect(view, SIGNAL(showNumKeyboardSignal(uint32_t)), palette,
                     SLOT(OnShowNumKeyboardSignal(uint32_t)));
    QObject::connect(view, SIGNAL(showVoiceSignal(int)), palette, SLOT(OnShowVoiceSignal(int)));
    QObject::connect(view, SIGNAL(showExpressionSignal(int)), palette,
                     SLOT(OnShowExpressionSignal(int)));
    QObject::connect(view, SIGNAL(showPanelSignal(int, int)), palette,
                     SLOT(onShowPanelSignal(int, int)));
    QObject::connect(palette, SIGNAL(SelectNumberSignal(int)), view,
                     SLOT(OnSelectNumberSignal(int)));
    QObject::connect(palette, SIGNAL(editParamSignal(int, int)), view,
                     SLOT(onEditParamSignal(int, int)));
    QObject::connect(palette, SIGNAL(NewProgramSignal()), view, SLOT(OnNewSub()));
    QObject::connect(palette, SIGNAL(NewTaskSignal()), view, SLOT(OnNewTask()));
    // A repaint request updates the view's viewport, the area the canvas is drawn in.
    QObject::connect(palette, &KTBlockWidget::canvasRepaintWanted, view,
                     [view] { view->viewport()->update(); });
}

CanvasWindowParts setUpCanvasWindow(QMainWindow* window)
{
    CanvasWindowParts parts;
    // The palette's category buttons float on the central widget; a splitter
    // there would take them for panes.
    auto* central = new QWidget(window);
    window->setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, central);
    layout->addWidget(splitter);
    parts.view = new KTProgramView(splitter);
    splitter->addWidget(parts.view);

    // The category buttons live on the central widget, so it must exist
    // before the palette is made.
    parts.palette = new KTBlockWidget(window);
    parts.palette->setMinimumHeight(PaletteMinHeight);
    parts.palette->setMaximumHeight(PaletteMaxHeight);
    // Palette height stays between 100 and 236 pixels and is set to 236 before the splitter takes
    // it. The stretch factor below gives all extra height to the view, and neither pane can be
    // collapsed.
    parts.palette->resize(parts.palette->width(), PaletteMaxHeight);
    splitter->addWidget(parts.palette);
    splitter->setCollapsible(splitter->indexOf(parts.view), false);
    splitter->setCollapsible(splitter->indexOf(parts.palette), false);
    splitter->setStretchFactor(splitter->indexOf(parts.view), 1);

    connectViewAndPalette(parts.view, parts.palette);
    return parts;
}
