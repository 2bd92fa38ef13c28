/*
 * The canvas view where blocks are placed and chained. init builds the scene, the main start
 * block, the hidden insertion placeholder, the undo menu and the wheel overlay. The view then
 * keeps the global head lists, moduleMap and the key counter in step as blocks come and go.
 * forgetModule drops every pointer the view holds to a block that is being deleted.
 * OnSwitchProgram shows only the blocks of the chosen program. The mouse and key handlers pass
 * each event to the scene first, then pick the block under the press or run undo and redo.
 */
#include "ktprogramview.h"

#include "feedbackmodule.h"
#include "graphicsitem_param.h"
#include "ktprogramscene.h"
#include "mainmodule.h"
#include "programstate.h"
#include "selectablebutton.h"
#include "subprograms.h"
#include "supermodule.h"

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

namespace
{

// The scene is fixed at 10000 by 10000; createMainModule clamps the start block to non-negative
// coordinates so it stays inside.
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
constexpr int kMouseRelease = 2;
constexpr int kMousePressOnEmpty = 6;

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
    // Blocks report their deletion back to the view while the scene goes,
    // so the scene must die while the view is still whole.
    m_scene.reset();
    // The global pointer is cleared only when it still names this view, so a view registered later
    // is kept.
    if (programViewInstance == this)
        programViewInstance = nullptr;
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

    // The scene is owned by m_scene rather than by Qt parenting, which lets the destructor choose
    // when it dies.
    m_scene = std::make_unique<ktprogramscene>();
    m_scene->setSceneRect(kSceneRect);
    setScene(m_scene.get());

    createMainModule();

    // The main block is made first so that zoomView(0) can center on it.
    m_zoom = 1.0;
    zoomView(0);
    centerOn(m_mainModule);
    m_scene->update();

    m_undoStack.setParent(this);
    m_undoAction = m_undoStack.createUndoAction(this, QString());
    m_redoAction = m_undoStack.createRedoAction(this, QString());
    m_menu.addAction(m_undoAction);
    m_menu.addAction(m_redoAction);

    m_dragging = false;
    m_selectModule = nullptr;
    m_copyModule = nullptr;
    programViewInstance = this;

    createFeedbackModule();

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A translucent rounded overlay that lets mouse input through; the single-shot timer hides it
    // again through onWheelReactAreaHide.
    m_wheelReactArea = new QWidget(this);
    m_wheelReactArea->hide();
    m_wheelReactArea->setStyleSheet(kWheelReactStyleSheet);
    m_wheelReactArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_wheelReactTimer = new QTimer(this);
    m_wheelReactTimer->setSingleShot(true);
    connect(m_wheelReactTimer, SIGNAL(timeout()), this, SLOT(onWheelReactAreaHide()));
}

void KTProgramView::setBackground()
{
    // A missing resource leaves the palette untouched.
    const QPixmap image(kBackgroundImage);
    if (image.isNull())
        return;
    QPalette background = palette();
    // The image is scaled to the view's current size, expanding to cover the view while keeping
    // its aspect ratio.
    background.setBrush(
        QPalette::All, backgroundRole(),
        QBrush(image.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
    setPalette(background);
    setAutoFillBackground(true);
}

void KTProgramView::createMainModule()
{
    m_mainModule = new mainModule(0, kMainModuleImage, kMainModuleImage, tr("主程序"));
    m_mainModule->createCollisionItems();

    const int blockHeight = int(m_mainModule->boundingRect().height());
    // The block is centred vertically at a fixed left margin, then converted to scene coordinates;
    // e.g. a view height of 600 and a block height of 80 give a view y of 260.
    const QPointF place = mapToScene(QPoint(kMainModuleViewX, height() / 2 - blockHeight / 2));
    // A view still smaller than the block (a child not yet laid out) would put
    // it above the scene, where no scrolling reaches it.
    m_mainModule->setPos(qMax(int(place.x()), 0), qMax(int(place.y()), 0));
    m_scene->addItem(m_mainModule);

    // The main block sits at index 0 of the program list, which OnDelSub relies on when it starts
    // its search at 1.
    programHeadList.append(m_mainModule);
    taskHeadList.append(m_mainModule);
    // Entered under a key of its own, although its m_moduleKey stays 0.
    moduleMap.insert(nextModuleKey, m_mainModule);
    ++nextModuleKey;
}

void KTProgramView::createFeedbackModule()
{
    // The placeholder starts hidden; chainHeads and OnSwitchProgram skip it, so it never counts as
    // a chain and is never shown by a program switch.
    m_feedbackModule = new FeedbackModule(0, kFeedbackImage, kFeedbackImage, QString());
    m_feedbackModule->createCollisionItems();
    m_feedbackModule->hide();
    m_scene->addItem(m_feedbackModule);
}

void KTProgramView::resetProgram()
{
    // The main block, if it still exists, goes back in as the sole head of both lists. The undo
    // history, moduleMap and the key counter restart from empty.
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
    // Type 0 blocks survive clearModules, so the main block and the placeholder stay in the scene,
    // and their links to deleted blocks are cut here.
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
    // Any drop preview aimed at a block that is now gone.
    m_dropPreview = DropCandidate();
}

void KTProgramView::renameSubProgram(const int& id, const QString& name)
{
    // The stored name is updated, and so are the caption and tooltip of every block that shows
    // this sub-program's id.
    for (auto& entry : subProgramNames)
    {
        if (entry.first == id)
            entry.second = name;
    }
    const QList<QGraphicsItem*> all = m_scene->items();
    for (QGraphicsItem* item : all)
    {
        auto* module = dynamic_cast<supermodule*>(item);
        if (module && module->m_id == id)
        {
            module->m_caption = name;
            module->setToolTip(name);
        }
    }
    m_scene->update();
}

QList<supermodule*> KTProgramView::chainHeads() const
{
    QList<supermodule*> heads;
    const QList<QGraphicsItem*> all = m_scene->items();
    for (QGraphicsItem* item : all)
    {
        auto* module = dynamic_cast<supermodule*>(item);
        // A chain head is any block other than the placeholder that has no parent, including
        // hidden blocks of other programs.
        if (module && module != m_feedbackModule && !module->m_parent)
            heads.append(module);
    }
    return heads;
}

void KTProgramView::forgetModule(supermodule* module)
{
    if (!module)
        return;
    // Each place the view holds the block is cleared, so no later event or drag reaches the freed
    // item.
    if (m_selectModule == module)
    {
        m_selectModule = nullptr;
        m_dragging = false;
    }
    if (m_copyModule == module)
        m_copyModule = nullptr;
    if (m_dropPreview.m_target == module)
        m_dropPreview = DropCandidate();
    // Erase-remove drops every pending candidate aimed at this block, not only the first.
    m_dropCandidates.erase(std::remove_if(m_dropCandidates.begin(), m_dropCandidates.end(),
                                          [module](const DropCandidate& candidate)
                                          { return candidate.m_target == module; }),
                           m_dropCandidates.end());
    programHeadList.removeAll(module);
    taskHeadList.removeAll(module);
    // The main start block sits in the map under a key it does not carry.
    for (auto it = moduleMap.begin(); it != moduleMap.end();)
    {
        if (it.value() == module)
            it = moduleMap.erase(it);
        else
            ++it;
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
    // Program 0 is the main program. A head in programHeadList is matched by its m_id, and every
    // other block by its m_ownId.
    const int shown = int(id);
    const QList<QGraphicsItem*> all = m_scene->items();
    QList<supermodule*> blocks;
    for (QGraphicsItem* item : all)
    {
        auto* module = dynamic_cast<supermodule*>(item);
        if (module && module != m_feedbackModule)
            blocks.append(module);
    }
    for (supermodule* module : blocks)
    {
        const int owner = programHeadList.contains(module) ? module->m_id : module->m_ownId;
        module->setTreeVisible(owner == shown);
    }
    // Task heads are shown only with the main program, which overrides what the loop above decided
    // for them.
    for (supermodule* head : qAsConst(taskHeadList))
        head->setTreeVisible(shown == 0);

    // The view centres on the first visible program head; with none visible it stays where it is.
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
    // A visible main block means program 0 is shown, which cannot be deleted; the same refusal
    // applies when the main block is gone.
    if (!m_mainModule || m_mainModule->isVisible())
    {
        QMessageBox::information(this, tr("提示"), tr("主程序不能删除"), QMessageBox::Ok);
        return;
    }

    supermodule* head = nullptr;
    // Index 0 is the main block, so the search for the shown sub-program's head starts at 1.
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
        // The heads are listed afresh after the first deletion, so no freed head is visited. Loose
        // chains owned by the deleted sub-program go too.
        const QList<supermodule*> heads = chainHeads();
        for (supermodule* chain : heads)
        {
            if (chain->m_ownId == id && chain != m_mainModule)
                supermodule::deleteTree(chain);
        }
    }
    // The view always returns to the main program, whether or not a head was found.
    OnSwitchProgram(modulesId(0));
}

void KTProgramView::OnSelectNumberSignal(int n)
{
    if (currentModule)
        currentModule->OnSelectNumber(n);
}

void KTProgramView::onEditParamSignal(int p_paramId, int p_value)
{
    if (currentModule)
        currentModule->onEditParam(p_paramId, p_value);
}

void KTProgramView::onWheelReactAreaHide()
{
    m_wheelReactArea->hide();
}

void KTProgramView::zoomView(int scale)
{
    // Stepped zoom comes with the toolbar; for now only the reset is served.
    if (scale != 0)
        return;
    m_zoom = 1.0;
    resetTransform();
    if (m_mainModule)
        centerOn(m_mainModule);
}

void KTProgramView::mousePressEvent(QMouseEvent* event)
{
    // A press on the canvas clears any selected palette button.
    if (selectedButton)
        selectedButton->setSelected(false);

    // Items first, so a press on a face button or a pop-up button reaches it.
    QGraphicsView::mousePressEvent(event);

    m_lastScenePos = mapToScene(event->pos());
    m_selectModule = nullptr;
    m_pressGlobalPos = event->globalPos();

    const QList<QGraphicsItem*> under = items(event->pos());
    // Among the blocks under the cursor, the one with the smallest offset from its left edge to
    // the press wins. For example, a press at x 520 over blocks at 100 and 480 picks the one at
    // 480 (offset 40). Offsets of 400 or more never pick a block.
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

    // currentModule is cleared only by a press over nothing; a press on any item, block or not,
    // leaves it as it was.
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
    // A right press is also reported as a release straight away.
    if (event->button() == Qt::RightButton)
        emit mouseSignal(kMouseRelease);
    // The block's position at the press is kept for the drag that may follow.
    if (m_selectModule)
        m_pressModulePos = m_selectModule->scenePos();

    // The parameter pop-up closes on any press that does not land on it.
    if (paramItem && !under.contains(paramItem))
        paramItem->hide();
}

void KTProgramView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    emit mouseSignal(kMouseRelease);
    m_dragging = false;
    // A copied chain is selected again after each release.
    if (m_copyModule)
        m_copyModule->setTreeSelected(true);
    // Blocks show a value chosen in the pop-up only after this repaint.
    m_scene->update();
    // The candidates gathered during a drag are discarded on each release.
    m_dropCandidates.clear();
}

void KTProgramView::keyPressEvent(QKeyEvent* event)
{
    // The scene first, so a focused face button gets its digits.
    QGraphicsView::keyPressEvent(event);

    // Only Ctrl on its own counts, so Ctrl+Shift+Z does nothing here.
    if (event->modifiers() == Qt::ControlModifier)
    {
        switch (event->key())
        {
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
