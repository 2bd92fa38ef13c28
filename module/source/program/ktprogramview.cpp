#include "ktprogramview.h"

#include "codeassembly.h"
#include "canvasdocking.h"
#include "canvaszoom.h"
#include "clipboard.h"
#include "feedbackmodule.h"
#include "graphicsitem_param.h"
#include "ktprogramscene.h"
#include "mainmodule.h"
#include "menustyle.h"
#include "modulefactory.h"
#include "moduleundocommand.h"
#include "paletteblocks.h"
#include "palettedragdata.h"
#include "palettedrop.h"
#include "programstate.h"
#include "selectablebutton.h"
#include "subprograms.h"
#include "supermodule.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace
{

const QRectF kSceneRect(0, 0, 10000, 10000);
const char* const kBackgroundImage = ":/bg 1186x674.png";
const char* const kMainModuleImage = ":/main.png";
const char* const kFeedbackImage = ":/feedback.png";
const char* const kViewStyleSheet = "QGraphicsView{border:0px;}";
const char* const kWheelReactStyleSheet =
    "QWidget {border: none; background: rgba(0,0,0, 10%); border-radius: 10px;}";
// Left margin of the main start block in view pixels.
constexpr int kMainModuleViewX = 50;

// Mouse states reported to the palette's trash indicator.
constexpr int kMousePressOnItem = 0;
constexpr int kMouseDragOnCanvas = 1;
constexpr int kMouseRelease = 2;
constexpr int kMouseOverTrash = 4;
constexpr int kMouseBlockDropped = 5;
constexpr int kMousePressOnEmpty = 6;

// Blocks by which a program may grow or shrink beyond twice (or half) its
// size before the scene's index is built anew.
constexpr int kIndexSlack = 64;

// Dragged chains are drawn above the rest.
constexpr int kDraggedZ = 10;

// The wheel scrolls sideways in this strip along the bottom of the canvas,
// except in its right end.
constexpr int kWheelStripHeight = 100;
constexpr int kWheelStripRightGap = 100;
constexpr double kWheelSidewaysFactor = 0.4;
constexpr int kWheelReactMs = 1000;

// A press this many scene pixels or more right of a block's left edge does
// not pick that block.
constexpr qreal kPickReach = 400;

} // namespace

KTProgramView::KTProgramView(QWidget* parent) : QGraphicsView(parent)
{
    init();
}

KTProgramView::~KTProgramView()
{
    saveRecentRecords();
    // Blocks report their deletion back to the view while the scene goes,
    // so the scene must die while the view is still whole.
    m_scene.reset();
    if (programViewInstance == this)
        programViewInstance = nullptr;
    if (blockHost == this)
        blockHost = nullptr;
}

void KTProgramView::showNumberKeypad(uint32_t numberOption)
{
    emit showNumKeyboardSignal(numberOption);
}

void KTProgramView::showVoicePanel(int set)
{
    emit showVoiceSignal(set);
}

void KTProgramView::showExpressionPanel(int set)
{
    emit showExpressionSignal(set);
}

void KTProgramView::showParameterPanel(int panelType, int paramId)
{
    emit showPanelSignal(panelType, paramId);
}

void KTProgramView::init()
{
    setAcceptDrops(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAttribute(Qt::WA_TranslucentBackground);
    // Blocks paint outside their bounding rectangles; partial updates would
    // leave trails while a chain is dragged.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    setBackground();
    setStyleSheet(kViewStyleSheet);

    m_scene = std::make_unique<ktprogramscene>();
    m_scene->setSceneRect(kSceneRect);
    setScene(m_scene.get());
    // With a receiver for its changes, the scene hands them over as scene
    // rectangles; without one it would keep, for every item, where the view
    // last painted it: an entry per item, megabytes in a large program.
    // The view repaints all of itself anyway.
    connect(m_scene.get(), &QGraphicsScene::changed, this, [](const QList<QRectF>&) {});
    centerLogo();

    createMainModule();

    m_zoom = 1.0;
    screenZoomOffset = screenScale() - 1;
    zoomView(0);
    centerOn(m_mainModule);
    m_scene->update();

    m_undoStack.setParent(this);
    m_undoAction = m_undoStack.createUndoAction(this, QString());
    m_redoAction = m_undoStack.createRedoAction(this, QString());
    m_copyAction = new QAction(tr("复制"), this);
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_C));
    connect(m_copyAction, SIGNAL(triggered()), this, SLOT(OnCopy()));
    m_pasteAction = new QAction(tr("黏贴"), this);
    m_pasteAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_V));
    connect(m_pasteAction, SIGNAL(triggered()), this, SLOT(OnPaste()));
    m_copyPasteAction = new QAction(tr("复制并黏贴"), this);
    connect(m_copyPasteAction, SIGNAL(triggered()), this, SLOT(OnCopyAndPaste()));
    m_undoCopyAction = new QAction(tr("取消复制"), this);
    connect(m_undoCopyAction, SIGNAL(triggered()), this, SLOT(OnUndoCopy()));
    m_deleteAction = new QAction(tr("删除"), this);
    connect(m_deleteAction, SIGNAL(triggered()), this, SLOT(OnDelItem()));
    m_menu.setStyleSheet(menuStyleSheet);
    m_menu.addAction(m_copyAction);
    m_menu.addAction(m_pasteAction);
    m_menu.addAction(m_copyPasteAction);
    m_menu.addAction(m_undoCopyAction);
    m_menu.addAction(m_deleteAction);
    m_menu.addAction(m_undoAction);
    m_menu.addAction(m_redoAction);

    m_dragging = false;
    m_selectModule = nullptr;
    m_copyModule = nullptr;
    programViewInstance = this;
    blockHost = this;

    createFeedbackModule();
    connect(QGuiApplication::clipboard(), SIGNAL(changed(QClipboard::Mode)), this,
            SLOT(OnClipboardChanged(QClipboard::Mode)));
    loadRecentRecords();

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_wheelReactArea = new QWidget(this);
    m_wheelReactArea->hide();
    m_wheelReactArea->setStyleSheet(kWheelReactStyleSheet);
    m_wheelReactArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_wheelReactTimer = new QTimer(this);
    m_wheelReactTimer->setSingleShot(true);
    connect(m_wheelReactTimer, SIGNAL(timeout()), this, SLOT(onWheelReactAreaHide()));
}

void KTProgramView::setBackground(Qt::AspectRatioMode mode)
{
    const QPixmap image(kBackgroundImage);
    if (image.isNull() || size().isEmpty())
        return;
    QPalette background = palette();
    background.setBrush(QPalette::All, backgroundRole(),
                        QBrush(image.scaled(size(), mode, Qt::SmoothTransformation)));
    setPalette(background);
    setAutoFillBackground(true);
}

void KTProgramView::createMainModule()
{
    m_mainModule = new mainModule(0, kMainModuleImage, kMainModuleImage, tr("主程序"));
    m_mainModule->createCollisionItems();

    m_startBlockPlace = startBlockPlace();
    m_mainModule->setPos(m_startBlockPlace);
    m_scene->addItem(m_mainModule);

    programHeadList.append(m_mainModule);
    taskHeadList.append(m_mainModule);
    // Entered under a key of its own, although its m_moduleKey stays 0.
    moduleMap.insert(nextModuleKey, m_mainModule);
    ++nextModuleKey;
}

QPointF KTProgramView::startBlockPlace() const
{
    const int blockHeight = int(m_mainModule->boundingRect().height());
    const QPointF place = mapToScene(QPoint(kMainModuleViewX, height() / 2 - blockHeight / 2));
    // A view still smaller than the block (a child not yet laid out) would put
    // it above the scene, where no scrolling reaches it.
    return QPointF(qMax(int(place.x()), 0), qMax(int(place.y()), 0));
}

void KTProgramView::placeUntouchedStartBlock()
{
    if (!m_mainModule || m_mainModule->pos() != m_startBlockPlace || m_mainModule->m_next ||
        m_mainModule->m_left || moduleMap.size() != 1 || m_undoStack.count() != 0)
        return;
    m_startBlockPlace = startBlockPlace();
    m_mainModule->setPos(m_startBlockPlace);
}

void KTProgramView::blockGeometryChanged(const supermodule* block)
{
    if (!m_readingProgram)
        keepInSceneRect(block);
    keepIndexFitting();
}

void KTProgramView::keepIndexFitting()
{
    const int blocks = moduleMap.size();
    if (blocks <= 2 * m_indexedBlocks + kIndexSlack && m_indexedBlocks <= 2 * blocks + kIndexSlack)
        return;
    m_indexedBlocks = blocks;
    // Depth 0 lets the index choose again, from the items it holds when it
    // next updates.
    if (m_scene && m_scene->itemIndexMethod() == QGraphicsScene::BspTreeIndex)
        m_scene->setBspTreeDepth(0);
}

void KTProgramView::keepInSceneRect(const supermodule* block)
{
    if (!m_scene || block->scene() != m_scene.get())
        return;
    const QRectF drawn =
        block->mapRectToScene(block->boundingRect() | block->childrenBoundingRect());
    const QRectF reachable = m_scene->sceneRect();
    if (!reachable.contains(drawn))
        m_scene->setSceneRect(reachable.united(drawn));
}

void KTProgramView::createFeedbackModule()
{
    m_feedbackModule = new FeedbackModule(0, kFeedbackImage, kFeedbackImage, QString());
    m_feedbackModule->createCollisionItems();
    m_feedbackModule->hide();
    m_scene->addItem(m_feedbackModule);
}

void KTProgramView::resetProgram()
{
    programHeadList.clear();
    taskHeadList.clear();
    if (m_mainModule)
    {
        programHeadList.append(m_mainModule);
        taskHeadList.append(m_mainModule);
    }
    m_undoStack.clear();
    moduleMap.clear();
    nextModuleKey = 1;
    viewport()->update();
}

void KTProgramView::clearScene()
{
    m_scene->clearModules();
    if (m_mainModule)
        m_mainModule->m_next = nullptr;
    // The placeholder may have been docked into a chain that is gone now.
    if (m_feedbackModule)
    {
        m_feedbackModule->m_parent = nullptr;
        m_feedbackModule->m_next = nullptr;
        m_feedbackModule->m_left = nullptr;
        m_feedbackModule->m_right = nullptr;
        m_feedbackModule->hide();
    }
    m_dropPreview = DropCandidate();
}

void KTProgramView::renameSubProgram(const int& id, const QString& name)
{
    for (auto& entry : subProgramNames)
    {
        if (entry.first == id)
            entry.second = name;
    }
    const QList<supermodule*> blocks = sceneBlocks();
    for (supermodule* module : blocks)
    {
        if (module->m_id == id)
        {
            module->m_caption = name;
            module->setToolTip(name);
        }
    }
    m_scene->update();
}

QList<supermodule*> KTProgramView::sceneBlocks(Qt::SortOrder order) const
{
    QList<supermodule*> blocks;
    const QList<QGraphicsItem*> all = m_scene->items(order);
    for (QGraphicsItem* item : all)
    {
        if (auto* module = qgraphicsitem_cast<supermodule*>(item))
            blocks.append(module);
    }
    return blocks;
}

QList<supermodule*> KTProgramView::chainHeads() const
{
    // Found in the scene's unordered list: ordering every item of a large
    // program (each block brings its connectors and face controls) costs far
    // more than ordering the few heads.
    QList<supermodule*> heads;
    const QList<QGraphicsItem*> all = m_scene->items(UnorderedItems);
    for (QGraphicsItem* item : all)
    {
        auto* module = qgraphicsitem_cast<supermodule*>(item);
        if (module && module != m_feedbackModule && !module->m_parent)
            heads.append(module);
    }
    return heads.size() < 2 ? heads : topmostFirst(heads);
}

QList<supermodule*> KTProgramView::topmostFirst(const QList<supermodule*>& blocks) const
{
    const auto inOrderOf = [&blocks](const QList<QGraphicsItem*>& ordered) {
        const QSet<const QGraphicsItem*> wanted(blocks.cbegin(), blocks.cend());
        QList<supermodule*> result;
        for (QGraphicsItem* item : ordered)
        {
            if (wanted.contains(item))
                result.append(static_cast<supermodule*>(item));
        }
        return result;
    };
    // The scene hands out the shown items of an area already ordered, from
    // its ordered top-level items; hidden and transparent ones it leaves out.
    QRectF area;
    bool allShown = true;
    for (const supermodule* block : blocks)
    {
        allShown = allShown && block->isVisible() && block->effectiveOpacity() >= 0.01;
        area |= block->sceneBoundingRect();
    }
    if (allShown)
    {
        const QList<supermodule*> ordered =
            inOrderOf(m_scene->items(area, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder));
        if (ordered.size() == blocks.size())
            return ordered;
    }
    return inOrderOf(m_scene->items(Qt::DescendingOrder));
}

QString KTProgramView::programCode(int mode) const
{
    const auto shown = std::find_if(programHeadList.cbegin(), programHeadList.cend(),
                                    [](const supermodule* head) { return head->isVisible(); });
    return codeassembly::programCode(shown == programHeadList.cend() ? nullptr : *shown,
                                     taskHeadList, mode);
}

QString KTProgramView::fullProgramCode(int mode) const
{
    return codeassembly::fullProgramCode(programHeadList, taskHeadList, mode);
}

int KTProgramView::taskCount() const
{
    // Entry 0 of the task heads is the main program, not a task.
    return int(taskHeadList.size()) - 1;
}

void KTProgramView::OnDownload(QString name)
{
    emit downloadRequested(name, fullProgramCode(CodeModeC), taskCount());
}

QString KTProgramView::variableDeclarations()
{
    return codeassembly::variableDeclarations();
}

void KTProgramView::indentCode(QString& text)
{
    codeassembly::indentCode(text);
}

void KTProgramView::forgetModule(supermodule* module)
{
    if (!module)
        return;
    if (m_selectModule == module)
    {
        m_selectModule = nullptr;
        m_dragging = false;
    }
    if (m_copyModule == module)
        m_copyModule = nullptr;
    if (m_dropPreview.m_target == module)
        m_dropPreview = DropCandidate();
    m_dropCandidates.erase(std::remove_if(m_dropCandidates.begin(), m_dropCandidates.end(),
                                          [module](const DropCandidate& candidate) {
                                              return candidate.m_target == module;
                                          }),
                           m_dropCandidates.end());
    programHeadList.removeAll(module);
    taskHeadList.removeAll(module);
    // Every block carries the key it was entered under, so teardown stays
    // linear; only the main start block sits under a key it does not carry.
    const auto entry = moduleMap.find(module->m_moduleKey);
    if (entry != moduleMap.end() && entry.value() == module)
        moduleMap.erase(entry);
    if (module == m_mainModule)
    {
        for (auto it = moduleMap.begin(); it != moduleMap.end();)
        {
            if (it.value() == module)
                it = moduleMap.erase(it);
            else
                ++it;
        }
    }
    if (m_mainModule == module)
        m_mainModule = nullptr;
    if (m_feedbackModule == module)
        m_feedbackModule = nullptr;
}

void KTProgramView::OnNewSub() {}

void KTProgramView::OnNewTask() {}

void KTProgramView::OnSwitchProgram(modulesId id)
{
    const int shown = int(id);
    // Each head decides for its own tree, whatever the order.
    QList<supermodule*> blocks = sceneBlocks(UnorderedItems);
    blocks.removeAll(m_feedbackModule);
    // A chain head decides for its whole tree; walking the tree from every
    // block in it would grow with the square of the chain.
    for (supermodule* module : blocks)
    {
        if (module->m_parent && module->m_parent != m_feedbackModule)
            continue;
        const int owner = programHeadList.contains(module) ? module->m_id : module->m_ownId;
        module->setTreeVisible(owner == shown);
    }
    for (supermodule* head : qAsConst(taskHeadList))
        head->setTreeVisible(shown == 0);

    for (supermodule* head : qAsConst(programHeadList))
    {
        if (head->isVisible())
        {
            centerOn(head);
            break;
        }
    }
    emit moduleUpdateSignal();
}

void KTProgramView::OnDelSub()
{
    if (!m_mainModule || m_mainModule->isVisible())
    {
        QMessageBox::information(this, tr("提示"), tr("主程序不能删除"), QMessageBox::Ok);
        return;
    }

    supermodule* head = nullptr;
    for (int i = 1; i < programHeadList.size(); ++i)
    {
        if (programHeadList.at(i)->isVisible())
        {
            head = programHeadList.at(i);
            break;
        }
    }
    if (head)
    {
        const int id = head->m_id;
        for (auto& entry : subProgramNames)
        {
            if (entry.first == id)
                entry.second = defaultSubProgramName(id);
        }
        programHeadList.removeAll(head);
        supermodule::deleteTree(head);
        const QList<supermodule*> heads = chainHeads();
        for (supermodule* chain : heads)
        {
            if (chain->m_ownId == id && chain != m_mainModule)
                supermodule::deleteTree(chain);
        }
    }
    OnSwitchProgram(modulesId(0));
}

void KTProgramView::OnSelectNumberSignal(int n)
{
    if (!currentModule)
        return;
    currentModule->OnSelectNumber(n);
    noteParameterEdited();
}

void KTProgramView::onEditParamSignal(int p_paramId, int p_value)
{
    if (!currentModule)
        return;
    currentModule->onEditParam(p_paramId, p_value);
    noteParameterEdited();
}

void KTProgramView::noteParameterEdited()
{
    projectModified = true;
    emit moduleUpdateSignal();
}

void KTProgramView::onWheelReactAreaHide()
{
    m_wheelReactArea->hide();
}

void KTProgramView::zoomView(int scale)
{
    if (scale == 0)
    {
        m_zoom = 1.0;
        applyZoom(1.0);
        if (m_mainModule)
            centerOn(m_mainModule);
        return;
    }
    const double step = qAbs(scale * CanvasZoomStep);
    m_zoom += scale > 0 ? step : -step;
    applyZoom(m_zoom);
}

void KTProgramView::applyZoom(double v)
{
    m_zoom = v;
    // A step that reaches a limit stores it and leaves the picture as it was.
    if (v >= MaxCanvasZoom)
    {
        m_zoom = MaxCanvasZoom;
        return;
    }
    if (v <= MinCanvasZoom)
    {
        m_zoom = MinCanvasZoom;
        return;
    }
    const QTransform current = transform();
    setTransform(QTransform::fromTranslate(current.dx(), current.dy()));
    const double viewScale = canvasViewScale(m_zoom);
    scale(viewScale, viewScale);
}

double KTProgramView::mapRangeClamped(double x, double x0, double x1, double y0, double y1)
{
    return ::mapRangeClamped(x, x0, x1, y0, y1);
}

void KTProgramView::mousePressEvent(QMouseEvent* event)
{
    if (selectedButton)
        selectedButton->setSelected(false);

    // Items first, so a press on a face button or a pop-up button reaches it.
    QGraphicsView::mousePressEvent(event);

    m_lastScenePos = mapToScene(event->pos());
    m_selectModule = nullptr;
    m_pressGlobalPos = event->globalPos();

    // The logo is background: a press on it is a press on empty canvas.
    QList<QGraphicsItem*> under = items(event->pos());
    under.removeAll(const_cast<QGraphicsPixmapItem*>(&m_scene->logo()));
    qreal nearest = kPickReach;
    for (QGraphicsItem* item : under)
    {
        auto* module = dynamic_cast<supermodule*>(item);
        if (!module)
            continue;
        const qreal offset = m_lastScenePos.x() - module->scenePos().x();
        if (offset < nearest)
        {
            nearest = offset;
            m_selectModule = module;
        }
    }

    if (under.isEmpty())
    {
        emit mouseSignal(kMousePressOnEmpty);
        currentModule = nullptr;
    }
    else
    {
        emit mouseSignal(kMousePressOnItem);
    }

    m_dragging = m_selectModule != nullptr;
    m_chainMoved = false;
    if (m_selectModule)
        m_pressModulePos = m_selectModule->scenePos();

    if (event->button() == Qt::RightButton)
    {
        emit mouseSignal(kMouseRelease);
        runContextMenu(event->globalPos());
    }
    else if (event->button() == Qt::LeftButton)
    {
        if (!m_selectModule || !isSubProgramId(m_selectModule->m_id))
            OnUndoCopy();
    }

    if (paramItem && !under.contains(paramItem))
        paramItem->hide();
}

void KTProgramView::runContextMenu(const QPoint& globalPos)
{
    const bool pickedBlock = m_selectModule && m_selectModule != m_mainModule;
    const bool canPaste = ClipBoard::hasFormat(QString::fromLatin1(ModulesMimeType));
    qDebug() << "canPaste " << canPaste;
    m_copyAction->setEnabled(pickedBlock);
    m_copyPasteAction->setEnabled(pickedBlock);
    m_pasteAction->setEnabled(canPaste);
    m_undoCopyAction->setEnabled(canPaste);
    m_deleteAction->setEnabled(pickedBlock);
    m_menuGlobalPos = globalPos;
    m_undoAction->setEnabled(m_undoStack.canUndo());
    m_redoAction->setEnabled(m_undoStack.canRedo());
    // The menu runs its own loop; the press that opened it gets no release.
    m_dragging = false;
    m_menu.exec(globalPos);
}

void KTProgramView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !m_selectModule)
    {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }

    supermodule* dragged = m_selectModule;
    const QPointF p = mapToScene(event->pos());
    dragged->setPos(p + (dragged->scenePos() - m_lastScenePos));
    m_lastScenePos = p;
    m_chainMoved = true;

    dragged->layoutChain();
    dragged->setTreeZValue(kDraggedZ);
    if (dragged->m_parent)
        dragged->m_parent->removeChildModule(dragged);

    snapToNeighbour(dragged, m_dropCandidates);
    updateDropPreview();

    m_scene->update();
    projectModified = true;

    if (dragged != m_mainModule)
        emit mouseSignal(isBelowCanvas(dragged) ? kMouseOverTrash : kMouseDragOnCanvas);
}

bool KTProgramView::isBelowCanvas(const supermodule* module) const
{
    const QPointF bottomLeft = module->mapToScene(module->boundingRect().bottomLeft());
    return mapFromScene(bottomLeft).y() > viewport()->height();
}

void KTProgramView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a real drag docks a block or throws it away; a click just picks it.
    if (m_dragging && m_chainMoved && m_selectModule)
    {
        supermodule* dragged = m_selectModule;
        hideDropPreview();
        if (dragged != m_mainModule && isBelowCanvas(dragged))
        {
            deleteModule(dragged);
        }
        else
        {
            moduleDrop(dragged, DropCandidate());
            dragged->updateTree();
            // The program changed: its code and the title's mark follow.
            emit moduleUpdateSignal();
        }
    }
    if (m_selectModule)
        m_selectModule->setTreeZValue(0);
    m_chainMoved = false;

    QGraphicsView::mouseReleaseEvent(event);
    emit mouseSignal(kMouseRelease);
    m_dragging = false;
    if (m_copyModule)
        m_copyModule->setTreeSelected(true);
    // Blocks show a value chosen in the pop-up only after this repaint.
    m_scene->update();
    m_dropCandidates.clear();
}

SelectableButton* KTProgramView::numberButtonTakingKeys() const
{
    // Keys go to the scene's focus item; a block's number button sits in a
    // proxy widget there.
    auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(m_scene->focusItem());
    QWidget* widget = proxy ? proxy->widget() : nullptr;
    if (widget && widget->focusWidget())
        widget = widget->focusWidget();
    if (auto* button = qobject_cast<SelectableButton*>(widget))
        return button;
    return selectedButton;
}

void KTProgramView::keyPressEvent(QKeyEvent* event)
{
    // The scene first, so a focused face button gets its digits.
    const QPointer<SelectableButton> typedInto = numberButtonTakingKeys();
    const QString textBefore = typedInto ? typedInto->text() : QString();
    QGraphicsView::keyPressEvent(event);
    if (typedInto && typedInto->text() != textBefore)
        noteParameterEdited();

    if (event->key() == Qt::Key_Delete && m_selectModule && m_selectModule != m_mainModule)
        deleteModule(m_selectModule);

    if (event->modifiers() == Qt::ControlModifier)
    {
        switch (event->key())
        {
        case Qt::Key_V:
        {
            const QPointF cursor = mapToScene(mapFromGlobal(QCursor::pos()));
            pasteAt(int(cursor.x()), int(cursor.y()));
            break;
        }
        case Qt::Key_C:
            OnCopy();
            break;
        case Qt::Key_Y:
            m_undoStack.redo();
            break;
        case Qt::Key_Z:
            m_undoStack.undo();
            break;
        default:
            break;
        }
    }
}

void KTProgramView::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int w = width();
    const int h = height();
    if (at.y() >= h - kWheelStripHeight && at.x() < w - kWheelStripRightGap)
    {
        QScrollBar* sideways = horizontalScrollBar();
        sideways->setValue(sideways->value() + int(event->angleDelta().y() * kWheelSidewaysFactor));
        m_wheelReactArea->setGeometry(0, h - kWheelStripHeight, w - kWheelStripRightGap,
                                      kWheelStripHeight);
        m_wheelReactArea->show();
        m_wheelReactTimer->start(kWheelReactMs);
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void KTProgramView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    setBackground(Qt::KeepAspectRatio);
    placeUntouchedStartBlock();
}

void KTProgramView::showEvent(QShowEvent* event)
{
    // Showing scrolls the view back to its last centre, after the resize.
    QGraphicsView::showEvent(event);
    placeUntouchedStartBlock();
}

bool KTProgramView::viewportEvent(QEvent* event)
{
    const bool handled = QGraphicsView::viewportEvent(event);
    centerLogo();
    return handled;
}

void KTProgramView::centerLogo()
{
    if (m_scene)
        m_scene->centerLogo(mapToScene(QPoint(width() / 2, height() / 2)));
}

// ---------------------------------------------------------------------------
// palette drops

void KTProgramView::addModule(QPointF pos, int type)
{
    const int key = nextModuleKey++;
    m_undoStack.push(new moduleUndoCommand::addCommand(m_scene.get(), pos, type, key));
}

void KTProgramView::dragEnterEvent(QDragEnterEvent* event)
{
    QGraphicsView::dragEnterEvent(event);
    m_selectModule = nullptr;
    if (!event->mimeData()->hasFormat(QString::fromLatin1(PaletteDragMimeType)))
        return;

    // Another program may use the same format: take only a clean payload
    // that names a block of the palette.
    const PaletteBlock* row = paletteRowOfDrag(event->mimeData());
    supermodule* block = row ? createModuleById(row->type) : nullptr;
    if (!block)
    {
        event->ignore();
        return;
    }
    block->m_moduleKey = nextModuleKey++;
    moduleMap.insert(block->m_moduleKey, block);
    m_scene->addItem(block);
    block->hide();
    m_selectModule = block;
}

void KTProgramView::dragMoveEvent(QDragMoveEvent* event)
{
    QGraphicsView::dragMoveEvent(event);
    supermodule* block = m_selectModule;
    if (block)
    {
        // The cursor holds the middle of the block's top edge.
        const int w = int(block->boundingRect().width());
        const QPointF cursor = mapToScene(event->pos());
        block->setPos(int(cursor.x()) - w / 2, int(cursor.y()));
        snapToNeighbour(block, m_dropCandidates);
    }
    else
    {
        m_dropCandidates.clear();
    }
    updateDropPreview();
    m_scene->update();
}

void KTProgramView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QGraphicsView::dragLeaveEvent(event);
    qDebug() << "dragLeaveEvent" << event;
    supermodule* block = m_selectModule;
    m_selectModule = nullptr;
    if (!block)
        return;
    hideDropPreview();
    if (block->m_next)
        block->removeChildModule(block->m_next);
    if (block->m_parent)
        block->m_parent->removeChildModule(block);
    m_scene->removeItem(block);
    delete block;
    m_dropCandidates.clear();
}

void KTProgramView::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(PaletteDragMimeType)))
    {
        if (!m_selectModule)
        {
            event->ignore();
            return;
        }
        dropDraggedModule();
        event->acceptProposedAction();
        return;
    }

    const QString project = firstProjectFilePath(event->mimeData()->urls());
    if (project.isEmpty())
        return;
    event->acceptProposedAction();
    emit projectFileDropped(project);
}

void KTProgramView::dropDraggedModule()
{
    supermodule* block = m_selectModule;
    if (block)
    {
        block->show();
        hideDropPreview();
        moduleDrop(block, DropCandidate());
        block->updateTree();
    }
    m_dropCandidates.clear();
    emit moduleUpdateSignal();
    if (m_copyModule)
        m_copyModule->setTreeSelected(true);
    emit mouseSignal(kMouseBlockDropped);
    projectModified = true;
}

// ---------------------------------------------------------------------------
// docking and the insertion preview

void KTProgramView::snapToNeighbour(supermodule* p_module, QList<DropCandidate>& out)
{
    out = collectDropCandidates(p_module, m_mainModule, m_feedbackModule);
}

DropCandidate KTProgramView::bestDropCandidate() const
{
    return nearestDropCandidate(m_dropCandidates);
}

bool KTProgramView::moduleDrop(supermodule* p_module, DropCandidate target)
{
    if (!target.m_target)
        target = bestDropCandidate();
    return dockAtCandidate(p_module, target);
}

void KTProgramView::showDropPreview(DropCandidate target)
{
    if (!m_feedbackModule)
        return;
    if (target.m_target == m_dropPreview.m_target && target.m_type == m_dropPreview.m_type)
        return;
    if (m_feedbackModule->isVisible())
        hideDropPreview();
    m_feedbackModule->show();
    m_dropPreview = target;
    moduleDrop(m_feedbackModule, DropCandidate());
}

void KTProgramView::updateDropPreview()
{
    const DropCandidate best = bestDropCandidate();
    if (best.isNone())
        hideDropPreview();
    else
        showDropPreview(best);
}

void KTProgramView::hideDropPreview()
{
    if (!m_feedbackModule || !m_feedbackModule->isVisible())
        return;
    if (m_feedbackModule->m_parent)
        m_feedbackModule->m_parent->removeChildModule(m_feedbackModule);
    // The chain the placeholder pushed aside goes back where it stood.
    supermodule* displaced = m_feedbackModule->m_next;
    if (displaced)
    {
        m_feedbackModule->removeChildModule(displaced);
        dockAtCandidate(displaced, m_dropPreview);
    }
    m_dropPreview = DropCandidate();
    m_feedbackModule->hide();
}

int KTProgramView::connectorDistance(QGraphicsItem* a, QGraphicsItem* b)
{
    return ::connectorDistance(a, b);
}

// ---------------------------------------------------------------------------
// cancelling a copy and deleting

void KTProgramView::OnUndoCopy()
{
    if (m_copyModule)
        m_copyModule->setTreeSelected(false);
    m_copyModule = nullptr;
    // Only our own blocks: whatever another program put there stays.
    ClipBoard::clearOwnData();
}

void KTProgramView::OnDelItem()
{
    deleteModule(m_selectModule);
}

void KTProgramView::deleteModule(supermodule* p_module)
{
    if (!p_module || p_module == m_mainModule)
        return;
    // A chain dragged into the trash comes back where the drag began.
    const bool dragged = p_module == m_selectModule && m_chainMoved;
    pushDeleteCommand(p_module, dragged ? m_pressModulePos : p_module->scenePos());
    currentModule = nullptr;
    viewport()->update();
}

void KTProgramView::removeModuleTree(supermodule* p_module)
{
    if (p_module)
    {
        // The placeholder must not die inside a deleted tree.
        if (m_feedbackModule && p_module->containsModule(m_feedbackModule))
            hideDropPreview();
        if (supermodule* previous = p_module->m_parent)
        {
            previous->removeChildModule(p_module);
            previous->updateTree();
        }
        if (m_copyModule && p_module->containsModule(m_copyModule))
        {
            m_copyModule = nullptr;
            ClipBoard::clearOwnData();
        }
        if (currentModule && p_module->containsModule(currentModule))
            currentModule = nullptr;
        supermodule::deleteTree(p_module);
    }
    m_dragging = false;
    emit moduleUpdateSignal();
    m_selectModule = nullptr;
}
