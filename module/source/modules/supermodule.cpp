/*
 * The base of every program block, a graphics item linked to other blocks through m_parent,
 * m_next, m_left and m_right. m_next forms a chain, m_left and m_right hold inner chains, and
 * m_parent points to the block before, or to the container for the first block of an inner chain.
 * The class provides default painting and bounds, the shared XML attributes and reading of chains,
 * connectors for snapping, and layout of chains and containers. Its slots open pop-ups or panels
 * through blockHost and set currentModule so the answer reaches the right block. moduleMap,
 * currentModule and the shared paramItem pop-up are shared between blocks, and the destructor
 * clears its own entries in them.
 */
#include "supermodule.h"

#include "blockhost.h"
#include "blockpattern.h"
#include "blocktrace.h"
#include "collisionitem.h"
#include "graphicsitem_param.h"
#include "modulefactory.h"
#include "modulexml.h"
#include "programheads.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStaticText>

#include <algorithm>

// Keyed by m_moduleKey; the destructor removes an entry only when it still points to this block.
QMap<int, supermodule*> moduleMap;
// The block that the next keypad or panel answer belongs to; the OnSet slots set it before showing
// their panel.
supermodule* currentModule = nullptr;

namespace
{
constexpr int DefaultWidth = 120;
constexpr int DefaultHeight = 140;
constexpr int CaptionPixelSize = 12;
constexpr int CaptionLeftMargin = 40;
constexpr int CaptionTop = 2;
constexpr int PopupGap = 10;
constexpr int SelectionZ = 0;
constexpr qreal PathItemZ = -10;
constexpr qreal DimmedOpacity = 0.5;

// Container geometry, in pixels.
constexpr int ContainerHeight = 140;
constexpr int EmptyContainerWidth = 260;
constexpr int TopBarHeight = 20;
constexpr int HeadInnerX = 120;
constexpr int TailInnerX = 40;
constexpr int HeadClosingWidth = 40;
constexpr int TailClosingWidth = 120;
constexpr int ContainerNextConnectorX = 280;
constexpr int HeadLeftConnectorX = 100;
constexpr int TailLeftConnectorX = 40;
constexpr int FaceItemY = 100;
constexpr int FirstFaceItemFromRight = 120;
constexpr int SecondFaceItemFromRight = 60;
// The top at -20 leaves room for the 20-pixel top bar above the item's origin.
const QRectF InitialContainerRect(0, -20, 280, 140);
const QRectF EmptyContainerRect(0, -20, 260, 140);

// A block with this type stops the chainBounds walk.
constexpr int UnusedType607 = 607;

// Example: id 410 gives select2 and id 0 gives an empty path, so init sets no frame picture.
QString selectionFramePath(int id)
{
    const auto in = [id](int low, int high) { return id >= low && id <= high; };
    if (in(100, 120) || in(304, 305) || in(500, 503) || in(600, 612) || in(700, 707))
        return QStringLiteral(":/select1.png");
    if (in(401, 433))
        return QStringLiteral(":/select2.png");
    if (in(200, 215))
        return QStringLiteral(":/select3.png");
    if (in(300, 309))
        return QStringLiteral(":/select4.png");
    // Sound and expression blocks take the plain action frame; the start
    // block and the insertion marker (id 0) are never shown selected.
    if (in(800, 804) || in(900, 906))
        return QStringLiteral(":/select1.png");
    return QString();
}

// Grows a box edge by edge, as every unionBounds does.
void growBox(double x, double y, double w, double h, int& left, int& top, int& right, int& bottom)
{
    // Edges only ever move outward, and they are truncated to int. Example: left 50 and a block at
    // x 30 make left 30, while right 200 with a block running from 30 to 150 stays 200.
    if (!(x > left))
        left = int(x);
    if (!(y > top))
        top = int(y);
    if (!(right > x + w))
        right = int(x + w);
    if (!(bottom > y + h))
        bottom = int(y + h);
}

QRect boxRect(int left, int top, int right, int bottom)
{
    // QRect built from two corners counts the bottom-right point as inside, so the width is right
    // - left + 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

qreal connectorY(qreal blockHeight)
{
    // The connector is centred in the height that remains after its own size, then raised 10
    // pixels.
    return (blockHeight - collisionItem::Size) / 2 - 10;
}

// Centred on centreX, under bottom; kept in the part of the canvas the user
// sees: above the block when there is no room below, and not past either side.
void placePopup(QGraphicsItem* popup, const QGraphicsItem* block, qreal centreX, qreal bottom)
{
    const QSizeF size = popup->boundingRect().size();
    QPointF place(centreX - size.width() / 2, bottom + PopupGap);
    const QList<QGraphicsView*> views =
        block->scene() ? block->scene()->views() : QList<QGraphicsView*>();
    if (!views.isEmpty())
    {
        const QGraphicsView* view = views.first();
        // The viewport of the first view, expressed in scene coordinates; other views are not
        // taken into account.
        const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
        const qreal above = block->y() - PopupGap - size.height();
        // The pop-up is moved above the block only if it overflows at the bottom and fits above;
        // otherwise it stays below, even if it is cut off.
        if (place.y() + size.height() > visible.bottom() && above >= visible.top())
            place.setY(above);
        // std::clamp needs low <= high, which only holds when the pop-up is no wider than the
        // visible area. Example: visible 0..800, width 200, centre 750 gives x 650, which is
        // clamped to 600.
        if (size.width() <= visible.width())
            place.setX(std::clamp(place.x(), visible.left(), visible.right() - size.width()));
    }
    popup->setPos(place);
}

} // namespace

// ---------------------------------------------------------------------------
// construction

supermodule::supermodule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : m_iconPath(iconPath), m_imagePath(imagePath), m_id(type), m_caption(caption)
{
    init();
}

supermodule::supermodule(const supermodule& other)
    : QObject(), QGraphicsItem(), m_iconPath(other.m_iconPath), m_imagePath(other.m_imagePath),
      m_id(other.m_id), m_caption(other.m_caption), m_ownId(other.m_ownId)
{
    init();
}

supermodule::supermodule(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    init();
}

void supermodule::init()
{
    // Links start empty, so a new block or a copy belongs to no chain.
    m_parent = m_next = m_left = m_right = nullptr;
    // The path item is a child at z -10, so it is drawn behind the block.
    m_pathItem.setParentItem(this);
    m_pathItem.setZValue(PathItemZ);
    setData(ItemRoleKey, QStringLiteral("module"));
    // The host keeps the scrollable scene around every block from these.
    setFlag(ItemSendsGeometryChanges);
    m_selectItem.setParentItem(this);
    m_pixmap = blockpattern::picture(m_imagePath);
    const QString framePath = selectionFramePath(m_id);
    if (!framePath.isEmpty())
        m_selectItem.setPixmap(blockpattern::picture(framePath));
    m_selectItem.setPos(0, 0);
    m_selectItem.setZValue(SelectionZ);
    // The frame stays hidden until setTreeSelected shows it.
    m_selectItem.hide();
    setToolTip(m_caption);
    m_moduleKey = 0;
}

supermodule::~supermodule()
{
    // Only our own entry: a stale key may have been handed to another block.
    const auto entry = moduleMap.find(m_moduleKey);
    if (entry != moduleMap.end() && entry.value() == this)
        moduleMap.erase(entry);

    // Nothing that arrives later (a palette answer, a pop-up click) may reach
    // a deleted block.
    if (currentModule == this)
        currentModule = nullptr;
    // The shared pop-up must not keep a pointer to a deleted block.
    if (paramItem && paramItem->module() == this)
    {
        paramItem->setModule(nullptr);
        paramItem->hide();
    }
    if (blockHost)
        blockHost->blockDestroyed(this);

    // Deleting a child item removes it from this item first, so the base destructor does not
    // delete it a second time.
    delete m_nextItem;
    delete m_leftItem;
    delete m_rightItem;
}

// ---------------------------------------------------------------------------
// virtual defaults

QRectF supermodule::boundingRect() const
{
    return QRectF(0, 0, DefaultWidth, DefaultHeight);
}

void supermodule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_pixmap);

    // One font for every caption: painting makes no font of its own.
    static const QFont font = [] {
        QFont f;
        f.setPixelSize(CaptionPixelSize);
        return f;
    }();
    const int captionWidth = QFontMetrics(font).horizontalAdvance(m_caption);
    painter->setFont(font);
    painter->setPen(Qt::white);
    // The caption is centred in the part of the pixmap to the right of the 40-pixel margin.
    // Example: pixmap 120 wide and caption 40 wide gives x = 40 + (120 - 40 - 40) / 2 = 60.
    const int x = CaptionLeftMargin + (m_pixmap.width() - CaptionLeftMargin - captionWidth) / 2;
    painter->drawStaticText(x, CaptionTop, QStaticText(m_caption));
}

QVector<FaceButton*> supermodule::faceButtons() const
{
    QVector<FaceButton*> buttons;
    // Only direct children are checked, and they come in childItems' order.
    for (QGraphicsItem* child : childItems())
    {
        if (auto* button = qgraphicsitem_cast<FaceButton*>(child))
            buttons.append(button);
    }
    return buttons;
}

QRect supermodule::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    const QRectF r = boundingRect();
    growBox(x(), y(), r.width(), r.height(), left, top, right, bottom);
    return boxRect(left, top, right, bottom);
}

void supermodule::createCollisionItems()
{
    const QRectF r = boundingRect();
    // The next connector sits on the block's right edge.
    m_nextItem =
        replaceConnector(m_nextItem, CollisionNext, QPointF(r.width(), connectorY(r.height())));
}

void supermodule::layoutChain()
{
    // A loop along the chain, which may be very long; only inner chains,
    // whose nesting the readers limit, recurse.
    for (supermodule* block = this; block; block = block->m_next)
        block->layoutBlock();
}

void supermodule::layoutBlock()
{
    // The default puts the next block right against this block's right side, at the same y.
    if (m_next)
        m_next->setPos(x() + boundingRect().width(), y());
}

void supermodule::relayout()
{
    // chainHead follows m_parent through both predecessors and containers, so the whole tree is
    // laid out from its topmost block.
    chainHead()->layoutChain();
}

void supermodule::emptyHook() {}

void supermodule::setParamIndex(int) {}

void supermodule::OnSelectNumber(int) {}

void supermodule::onEditParam(int, int) {}

void supermodule::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
}

void supermodule::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void supermodule::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
}

void supermodule::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) {}

QVariant supermodule::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The host is only told while the block is in a scene.
    if ((change == ItemPositionHasChanged || change == ItemSceneHasChanged) && blockHost && scene())
        blockHost->blockGeometryChanged(this);
    return QGraphicsItem::itemChange(change, value);
}

// ---------------------------------------------------------------------------
// project file, common part

QDomElement supermodule::appendModuleElement(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("module"));
    // The position is saved in scene coordinates.
    element.setAttribute(QStringLiteral("x"), modulexml::positionText(scenePos().x()));
    element.setAttribute(QStringLiteral("y"), modulexml::positionText(scenePos().y()));
    element.setAttribute(QStringLiteral("id"), m_id);
    element.setAttribute(QStringLiteral("ownid"), m_ownId);
    element.setAttribute(QStringLiteral("moduleKey"), m_moduleKey);
    parent.appendChild(element);
    return element;
}

void supermodule::loadCommonXml(const QDomElement& element)
{
    // ownid and moduleKey are read before the position; y is read before x, and setPos applies
    // both at once.
    m_ownId = modulexml::readInt(element, QStringLiteral("ownid"));
    m_moduleKey = modulexml::readInt(element, QStringLiteral("moduleKey"));
    const double y = modulexml::readDouble(element, QStringLiteral("y"));
    const double x = modulexml::readDouble(element, QStringLiteral("x"));
    setPos(x, y);
}

// Writes only x, y and id, without the ownid and moduleKey that appendModuleElement adds.
void supermodule::writePositionAttributes(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("x"), modulexml::positionText(scenePos().x()));
    element.setAttribute(QStringLiteral("y"), modulexml::positionText(scenePos().y()));
    element.setAttribute(QStringLiteral("id"), m_id);
}

void supermodule::writeLeftChain(QDomDocument& doc, QDomElement& parent) const
{
    QDomElement left = doc.createElement(QStringLiteral("left"));
    // Every inner chain is saved inside a holder element with id -1. readInnerChains expects the
    // holders in this order, left then right.
    left.setAttribute(QStringLiteral("id"), -1);
    parent.appendChild(left);
    if (m_left)
        m_left->saveXml(left, doc);
}

void supermodule::writeInnerChains(QDomDocument& doc, QDomElement& parent) const
{
    writeLeftChain(doc, parent);
    QDomElement right = doc.createElement(QStringLiteral("right"));
    right.setAttribute(QStringLiteral("id"), -1);
    parent.appendChild(right);
    if (m_right)
        m_right->saveXml(right, doc);
}

// Elements that createSavedModule cannot turn into a block are skipped, and the next block joins
// the previous one. The first block goes into *link with this as its parent. Each block is added
// to the scene before loadXml, because readLeftChain and readInnerChains return without a scene.
void supermodule::readChain(const QDomNode& holder, supermodule** link)
{
    supermodule* previous = nullptr;
    for (QDomNode node = holder.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        supermodule* block = createSavedModule(element);
        if (!block)
            continue;
        scene()->addItem(block);
        block->setFlag(ItemIsMovable);
        block->setFlag(ItemIsSelectable);
        block->loadXml(element);
        if (previous)
        {
            previous->m_next = block;
            block->m_parent = previous;
        }
        else
        {
            *link = block;
            block->m_parent = this;
        }
        previous = block;
    }
}

void supermodule::readLeftChain(const QDomNode& node)
{
    if (!scene())
        return;
    // The first child of the block's element is the left holder written by writeLeftChain.
    readChain(node.firstChild(), &m_left);
    layoutChain();
}

void supermodule::readInnerChains(const QDomNode& node)
{
    if (!scene())
        return;
    const QDomNode left = node.firstChild();
    readChain(left, &m_left);
    // The right holder is the sibling that comes straight after the left one.
    readChain(left.nextSibling(), &m_right);
    layoutChain();
}

// ---------------------------------------------------------------------------
// slots of the face controls

void supermodule::OnSetParam(int n)
{
    const QRectF r = boundingRect();
    // One pop-up for all blocks, created on first use and added again if this block is in another
    // scene.
    if (!paramItem)
        paramItem = new graphicsItem_Param(scene());
    else if (scene() && paramItem->scene() != scene())
        scene()->addItem(paramItem);
    paramItem->setModule(this);
    paramItem->setKind(n);
    // Centred under the middle of the block.
    placePopup(paramItem, this, x() + r.width() / 2, y() + r.height());
}

void supermodule::OnSetParamByPos(int n, int point)
{
    if (!paramItem)
        paramItem = new graphicsItem_Param(scene());
    else if (scene() && paramItem->scene() != scene())
        scene()->addItem(paramItem);
    paramItem->setModule(this);
    paramItem->setKind(n);
    // The caller gives the centre x, usually a button's; the bottom is the fixed 140, not
    // boundingRect, so containers with a different height still use it.
    placePopup(paramItem, this, point, y() + DefaultHeight);
}

void supermodule::OnSetNumber(uint32_t p_numberOption)
{
    // currentModule has to be set before the keypad is shown so that its answer comes to this
    // block.
    currentModule = this;
    if (blockHost)
        blockHost->showNumberKeypad(p_numberOption);
}

void supermodule::OnSetVoice(int n)
{
    currentModule = this;
    if (blockHost)
        blockHost->showVoicePanel(n);
}

void supermodule::OnSetExpression(int n)
{
    currentModule = this;
    if (blockHost)
        blockHost->showExpressionPanel(n);
}

void supermodule::onSetPanel(int p_panelType, int p_paramId)
{
    currentModule = this;
    if (blockHost)
        blockHost->showParameterPanel(p_panelType, p_paramId);
}

// ---------------------------------------------------------------------------
// debug output and helpers nothing calls

QDebug operator<<(QDebug debug, const supermodule* module)
{
    debug << static_cast<const QGraphicsItem*>(module);
    if (module)
        debug << " Id " << module->m_id << "key " << module->m_moduleKey;
    return debug;
}

bool isAncestorOf(const supermodule* a, const supermodule* b)
{
    if (!a || !b)
        return false;
    // m_parent covers both chain predecessors and containers, so this is true when a comes before
    // b in its chain or holds b in an inner chain, at any depth.
    for (const supermodule* up = b->m_parent; up; up = up->m_parent)
    {
        if (up == a)
            return true;
    }
    return false;
}

bool isInInnerChain(const supermodule* block)
{
    if (!block)
        return false;
    for (const supermodule* child = block; child->m_parent; child = child->m_parent)
    {
        const supermodule* parent = child->m_parent;
        // True as soon as some step on the way up is a container's m_left or m_right.
        if (parent->m_left == child || parent->m_right == child)
            return true;
    }
    return false;
}

bool chainHasType607(const supermodule* block)
{
    for (; block; block = block->m_next)
    {
        if (block->m_id == UnusedType607)
            return true;
    }
    return false;
}

QRect boundsFromLastType607(const supermodule* block)
{
    // If the chain has no 607 block, the start block is used.
    const supermodule* last = block;
    for (const supermodule* b = block; b; b = b->m_next)
    {
        if (b->m_id == UnusedType607)
            last = b;
    }
    return last->chainBounds();
}

QRect makeBoundsRect(const supermodule*, int left, int top, int right, int bottom)
{
    return boxRect(left, top, right, bottom);
}

QList<QGraphicsItem*> overlappingItems(const supermodule* block)
{
    QList<QGraphicsItem*> result;
    if (!block->scene())
        return result;
    // The corners include their own pixel, so position (10, 20) with size 120 x 140 gives (10, 20)
    // to (129, 159), with coordinates truncated to int.
    const auto integerRect = [](const QGraphicsItem* item) {
        const QRectF r = item->boundingRect();
        const QPointF p = item->scenePos();
        return QRect(QPoint(int(p.x()), int(p.y())),
                     QPoint(int(p.x()) + int(r.width()) - 1, int(p.y()) + int(r.height()) - 1));
    };
    const QRect own = integerRect(block);
    // The search covers every item in the scene, including this block and its own children.
    for (QGraphicsItem* item : block->scene()->items(Qt::DescendingOrder))
    {
        if (integerRect(item).intersects(own))
            result.append(item);
    }
    return result;
}

// ---------------------------------------------------------------------------
// links and trees

supermodule* supermodule::chainHead()
{
    supermodule* head = this;
    // Stops at the first block that has no parent, which is the top of the whole tree.
    while (head->m_parent)
        head = head->m_parent;
    return head;
}

supermodule* supermodule::chainLast()
{
    supermodule* last = this;
    while (last->m_next)
        last = last->m_next;
    return last;
}

void supermodule::appendModule(supermodule* p_module)
{
    supermodule* last = chainLast();
    // No layout happens here; insertAt relayouts once everything is done.
    last->m_next = p_module;
    p_module->m_parent = last;
    qCDebug(blockTrace) << " supermodule::appendModule "
                        << "p_module " << p_module << "last " << last;
}

void supermodule::insertAt(supermodule** link, supermodule* p_module)
{
    // Whatever the link held before is displaced by the insert.
    supermodule* old = *link;
    *link = p_module;
    p_module->m_parent = this;
    if (link == &m_next)
        qCDebug(blockTrace) << " supermodule::insertModule "
                            << "p_module " << p_module << "this " << this;
    // Inserting the block that is already there leaves it alone, instead of appending it to
    // itself.
    if (old && old != p_module)
    {
        old->m_parent = nullptr;
        // If the end of the inserted chain has a next connector, the displaced chain is joined
        // after it.
        if (p_module->chainLast()->m_nextItem)
        {
            p_module->appendModule(old);
        }
        else
        {
            // The inserted chain cannot take a next block: set the displaced
            // chain aside below where it stood.
            const qreal h = old->boundingRect().height();
            // Example: a displaced block 140 high moves to its own local point (20, 160), mapped
            // to the scene.
            old->setPos(old->mapToScene(QPointF(20, h + 20)));
            old->relayout();
        }
    }
    relayout();
}

void supermodule::insertModule(supermodule* p_module)
{
    insertAt(&m_next, p_module);
}

void supermodule::insertLeftModule(supermodule* p_module)
{
    insertAt(&m_left, p_module);
}

void supermodule::insertRightModule(supermodule* p_module)
{
    insertAt(&m_right, p_module);
}

void supermodule::removeChildModule(supermodule* child)
{
    // Every link that points to child is cleared; a null child clears nothing, but the layout
    // still runs again.
    for (supermodule** link : {&m_next, &m_left, &m_right})
    {
        if (child && *link == child)
        {
            *link = nullptr;
            child->m_parent = nullptr;
        }
    }
    relayout();
}

void supermodule::setTreeVisible(bool visible)
{
    forEachInTree([visible](supermodule* block) { block->setVisible(visible); });
}

void supermodule::setTreeSelected(bool selected)
{
    forEachInTree([selected](supermodule* block) { block->m_selectItem.setVisible(selected); });
}

void supermodule::setTreeOpacity(bool dim)
{
    const qreal opacity = dim ? DimmedOpacity : 1.0;
    forEachInTree([opacity](supermodule* block) { block->setOpacity(opacity); });
}

void supermodule::forEachInTree(const std::function<void(supermodule*)>& visit)
{
    // Depth first: each block, then its whole left tree, then its right tree, then the next block.
    for (supermodule* block = this; block; block = block->m_next)
    {
        visit(block);
        if (block->m_left)
            block->m_left->forEachInTree(visit);
        if (block->m_right)
            block->m_right->forEachInTree(visit);
    }
}

void supermodule::setTreeZValue(int z)
{
    forEachInTree([z](supermodule* block) { block->setZValue(z); });
}

void supermodule::deleteTree(supermodule* block)
{
    // Along the chain in a loop; only inner chains recurse. Inner chains go
    // first, then the blocks from the last one back.
    QList<supermodule*> chain;
    // Each block's inner trees are deleted before the block itself, and the chain is deleted from
    // its last block back. Every block is removed from its scene before it is deleted.
    for (; block; block = block->m_next)
    {
        chain.append(block);
        deleteTree(block->m_left);
        deleteTree(block->m_right);
    }
    for (auto it = chain.crbegin(); it != chain.crend(); ++it)
    {
        supermodule* doomed = *it;
        if (doomed->scene())
            doomed->scene()->removeItem(doomed);
        delete doomed;
    }
}

bool supermodule::containsModule(const supermodule* m) const
{
    if (!m)
        return false;
    for (const supermodule* block = this; block; block = block->m_next)
    {
        if (block == m)
            return true;
        // Searches the inner trees of every block in the chain.
        if (block->m_left && block->m_left->containsModule(m))
            return true;
        if (block->m_right && block->m_right->containsModule(m))
            return true;
    }
    return false;
}

void supermodule::updateTreeOpacity()
{
    supermodule* head = chainHead();
    // The tree is dimmed unless its head is in the program or task head lists.
    const bool onProgramHead = programHeadList.contains(head) || taskHeadList.contains(head);
    head->setTreeOpacity(!onProgramHead);
}

void supermodule::updateTree()
{
    relayout();
    updateTreeOpacity();
}

bool supermodule::isInSubProgram()
{
    const int index = programHeadList.indexOf(chainHead());
    // Only heads past index 0 count; a head not in the list gives -1 and so false.
    return index > 0;
}

supermodule* supermodule::cloneBlock(const supermodule* src)
{
    supermodule* copy = src->clone();
    if (!copy)
        return nullptr;
    copy->createCollisionItems();
    copy->setFlag(ItemIsMovable);
    copy->setFlag(ItemIsSelectable);
    // The copy's ownId is the type of the first visible program head, if there is one.
    const auto visibleHead =
        std::find_if(programHeadList.cbegin(), programHeadList.cend(),
                     [](const supermodule* head) { return head->isVisible(); });
    if (visibleHead != programHeadList.cend())
        copy->m_ownId = (*visibleHead)->m_id;
    // The copy is added to this block's scene, which may not be the source's.
    if (scene())
        scene()->addItem(copy);
    return copy;
}

supermodule* supermodule::cloneTree(const supermodule* src)
{
    // The chain is copied in a loop, then the inner chains from the last
    // block back: the order the copies are made in stays the same.
    QList<QPair<const supermodule*, supermodule*>> copies;
    supermodule* last = nullptr;
    for (const supermodule* source = src; source; source = source->m_next)
    {
        supermodule* copy = cloneBlock(source);
        // A clone that fails ends the copied chain at that point.
        if (!copy)
            break;
        if (last)
        {
            last->m_next = copy;
            copy->m_parent = last;
        }
        copies.append({source, copy});
        last = copy;
    }
    for (auto it = copies.crbegin(); it != copies.crend(); ++it)
    {
        supermodule* copy = it->second;
        // Each copy's inner trees are copied from its source's and hang from the copy.
        for (auto [source, link] : {std::pair(it->first->m_left, &copy->m_left),
                                    std::pair(it->first->m_right, &copy->m_right)})
        {
            *link = cloneTree(source);
            if (*link)
                (*link)->m_parent = copy;
        }
    }
    // Null when even the first block could not be cloned.
    return copies.isEmpty() ? nullptr : copies.first().second;
}

// ---------------------------------------------------------------------------
// connectors and snapping

collisionItem* supermodule::replaceConnector(collisionItem* old, int kind, const QPointF& pos)
{
    // Creating the set twice must not leave a ghost connector behind.
    delete old;
    auto* connector = new collisionItem(kind, this);
    connector->setPos(pos);
    return connector;
}

void supermodule::createSideCollisionItems()
{
    const QRectF r = boundingRect();
    // Both side connectors are centred vertically, one just outside each side.
    const qreal y = (r.height() - collisionItem::Size) / 2;
    m_leftItem = replaceConnector(m_leftItem, CollisionSideLeft, QPointF(-collisionItem::Size, y));
    m_rightItem = replaceConnector(m_rightItem, CollisionSideRight, QPointF(r.width(), y));
}

void supermodule::detachFromParent()
{
    supermodule* parent = m_parent;
    if (!parent)
        return;
    // Every link of the parent that points here is cleared. m_parent itself is left as it is;
    // CollisionDetection sets it afterwards.
    for (supermodule** link : {&parent->m_next, &parent->m_left, &parent->m_right})
    {
        if (*link == this)
            *link = nullptr;
    }
    parent->relayout();
}

bool supermodule::CollisionDetection(supermodule** target, int* kind)
{
    const QList<QGraphicsItem*> colliding =
        scene() ? scene()->collidingItems(this, Qt::IntersectsItemShape) : QList<QGraphicsItem*>();
    for (QGraphicsItem* item : colliding)
    {
        if (!qgraphicsitem_cast<collisionItem*>(item))
            continue;
        supermodule* owner = qgraphicsitem_cast<supermodule*>(item->parentItem());
        // Connectors of this block and of blocks below it are skipped, so a block cannot join its
        // own tree.
        if (!owner || owner == this || ::isAncestorOf(this, owner))
            continue;

        // The connector's role text decides the link: "Left", "Right" or "Next".
        const QString place = item->data(ItemRoleKey).toString();
        const auto linkTo = [&](supermodule** link, int linkKind) {
            detachFromParent();
            if (target)
                *target = owner;
            if (kind)
                *kind = linkKind;
            *link = this;
            if (linkKind == NextConnectorKind)
                qCDebug(blockTrace) << " supermodule::CollisionDetection "
                                    << "spuer " << static_cast<QGraphicsItem*>(owner) << "this "
                                    << static_cast<QGraphicsItem*>(this);
            m_parent = owner;
            return true;
        };

        if (place == QLatin1String("Left") && !owner->m_left)
            return linkTo(&owner->m_left, LeftConnectorKind);
        if (place == QLatin1String("Right") && !owner->m_right)
            return linkTo(&owner->m_right, RightConnectorKind);
        // A block already linked to this owner keeps the link and returns true, without writing
        // target or kind.
        if (owner->m_next == this || owner->m_left == this || owner->m_right == this)
            return true;
        if (place == QLatin1String("Next") && !owner->m_next)
            return linkTo(&owner->m_next, NextConnectorKind);
    }
    // With no free connector under it, the block ends up unlinked.
    detachFromParent();
    m_parent = nullptr;
    return false;
}

// ---------------------------------------------------------------------------
// layout and container geometry

QRect supermodule::chainBounds() const
{
    const QRectF r = boundingRect();
    int left = int(x());
    int top = int(y());
    int right = int(x() + r.width());
    int bottom = int(y() + r.height());
    for (const supermodule* block = this; block; block = block->m_next)
    {
        if (block->m_id == UnusedType607)
            break;
        block->unionBounds(left, top, right, bottom);
    }
    return boxRect(left, top, right, bottom);
}

// The block's bounds, including whatever it holds, relative to its own position.
QRect supermodule::localBounds() const
{
    const QRectF r = boundingRect();
    int left = int(x());
    int top = int(y());
    int right = int(x() + r.width());
    int bottom = int(y() + r.height());
    unionBounds(left, top, right, bottom);
    return boxRect(int(left - x()), int(top - y()), int(right - x()), int(bottom - y()));
}

// Only blocks in the left chain that have a left connector add a level. Example: a container
// holding a container that holds a plain block, starting from 0, gives 1.
void supermodule::innerNestingDepth(int& depth) const
{
    const int start = depth;
    for (const supermodule* block = m_left; block; block = block->m_next)
    {
        if (!block->m_leftItem)
            continue;
        int inner = start + 1;
        block->innerNestingDepth(inner);
        depth = std::max(depth, inner);
    }
}

void supermodule::setContainerRect(const QRectF& rect)
{
    // Qt needs prepareGeometryChange before the bounding rect changes; an equal rect skips both
    // that and the host notice.
    if (rect == m_containerRect)
        return;
    prepareGeometryChange();
    m_containerRect = rect;
    if (blockHost && scene())
        blockHost->blockGeometryChanged(this);
}

void supermodule::createContainerCollisionItems(int leftConnectorX)
{
    const qreal y = connectorY(ContainerHeight);
    m_nextItem = replaceConnector(m_nextItem, CollisionNext, QPointF(ContainerNextConnectorX, y));
    m_leftItem = replaceConnector(m_leftItem, CollisionContainerLeft, QPointF(leftConnectorX, y));
    // Containers have no right connector.
    delete m_rightItem;
    m_rightItem = nullptr;
    setContainerRect(InitialContainerRect);
}

void supermodule::createHeadContainerCollisionItems()
{
    createContainerCollisionItems(HeadLeftConnectorX);
}

void supermodule::createTailContainerCollisionItems()
{
    createContainerCollisionItems(TailLeftConnectorX);
}

QRect supermodule::containerUnionBounds(int closingWidth, int& left, int& top, int& right,
                                        int& bottom) const
{
    // Each inner block is measured from the same starting box, and the results are merged by min
    // and max.
    const int startLeft = left, startTop = top, startRight = right, startBottom = bottom;
    if (!m_left)
    {
        if (!(x() > left))
            left = int(x());
        if (!(y() > top))
            top = int(y());
        // An empty container is 260 wide and 140 high from its position.
        right = std::max(right, int(x() + EmptyContainerWidth));
        bottom = std::max(bottom, int(y() + ContainerHeight));
    }
    else
    {
        for (const supermodule* block = m_left; block; block = block->m_next)
        {
            int l = startLeft, t = startTop, r = startRight, b = startBottom;
            block->unionBounds(l, t, r, b);
            left = std::min(left, l);
            top = std::min(top, t);
            right = std::max(right, r);
            bottom = std::max(bottom, b);
        }
        // The closing part (40 for a head, 120 for a tail) is added to the right of the inner
        // chain.
        right += closingWidth;
    }
    // The 20-pixel top bar sits above everything.
    top -= TopBarHeight;
    return boxRect(left, top, right, bottom);
}

QRect supermodule::headContainerUnionBounds(int& left, int& top, int& right, int& bottom) const
{
    return containerUnionBounds(HeadClosingWidth, left, top, right, bottom);
}

QRect supermodule::tailContainerUnionBounds(int& left, int& top, int& right, int& bottom) const
{
    return containerUnionBounds(TailClosingWidth, left, top, right, bottom);
}

void supermodule::containerLayoutChain(int innerX, QGraphicsItem* firstFaceItem,
                                       QGraphicsItem* secondFaceItem)
{
    const qreal x0 = x();
    const qreal y0 = y();
    if (m_left)
    {
        // The inner chain starts innerX to the right (head 120, tail 40) at the same y, and is
        // laid out before it is measured.
        m_left->setPos(x0 + innerX, y0);
        m_left->layoutChain();
    }

    int left = int(x0);
    int top = int(y0);
    // right starts at x0, so after the union right - x0 is the container's width.
    int right = int(x0);
    int bottom = int(y0 + ContainerHeight);

    int width = EmptyContainerWidth;
    QRectF rect = EmptyContainerRect;
    if (m_left)
    {
        unionBounds(left, top, right, bottom);
        const int l = int(left - x0);
        const int t = int(top - y0);
        // Example of a tail container at x 0 holding one 120-wide block at x 40: right is 160 +
        // 120 = 280, which puts the face items at 160 and 220.
        width = int(right - x0);
        const int b = int(bottom - y0);
        rect = QRectF(l, t, width - l, b - t);
    }

    // The next connector follows the right edge.
    if (m_nextItem)
        m_nextItem->setPos(width, m_nextItem->y());
    // layoutChain goes on from there.
    if (m_next)
        m_next->setPos(x0 + width, y0);
    if (firstFaceItem)
        firstFaceItem->setPos(width - FirstFaceItemFromRight, FaceItemY);
    if (secondFaceItem)
        secondFaceItem->setPos(width - SecondFaceItemFromRight, FaceItemY);
    // Containers report their size through m_containerRect, and the host is told when it changes.
    setContainerRect(rect);
}

void supermodule::headContainerLayoutChain()
{
    containerLayoutChain(HeadInnerX, nullptr, nullptr);
}

void supermodule::tailContainerLayoutChain(QGraphicsItem* firstFaceItem,
                                           QGraphicsItem* secondFaceItem)
{
    containerLayoutChain(TailInnerX, firstFaceItem, secondFaceItem);
}
