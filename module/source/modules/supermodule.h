#pragma once

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

#include "collisionitem.h"
#include "fonts.h"
#include "modulesid.h"

class FaceButton;

// Item data key that tells blocks ("module") and connectors ("Next", "Left",
// "Right") apart.
constexpr int ItemRoleKey = 256;

// Connector kinds reported by CollisionDetection.
constexpr int NextConnectorKind = 0;
constexpr int LeftConnectorKind = 2;
constexpr int RightConnectorKind = 3;

// Base of every flowchart block: a graphics item with links to the block it
// hangs on, the block after it and up to two inner chains, plus the slots its
// face controls call. Blocks are top-level items of one scene; links between
// them are plain, non-owning pointers kept two-way.
class supermodule : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum
    {
        Type = UserType + 1
    };

    supermodule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    supermodule(const supermodule& other);
    explicit supermodule(QGraphicsItem* parent);
    ~supermodule() override;

    supermodule& operator=(const supermodule&) = delete;

    int type() const override { return Type; }

    // --- virtual interface, in slot order ---
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    virtual QString getCode() const = 0;
    virtual QString getPythonCode() const = 0;
    // Grows the box (left, top, right, bottom; scene pixels) by this block.
    virtual QRect unionBounds(int& left, int& top, int& right, int& bottom) const;
    virtual void createCollisionItems();
    virtual void layoutChain();
    virtual void relayout();
    virtual void emptyHook();
    virtual void loadXml(const QDomElement& element) = 0;
    virtual void saveXml(QDomElement& parent, QDomDocument& doc) const = 0;
    virtual supermodule* clone() const = 0;
    virtual QDomElement paramElement() const = 0;
    virtual void setParamIndex(int index);
    virtual void OnSelectNumber(int n);
    virtual void onEditParam(int p_paramId, int p_value);

    // The controls on the face, in the order the class made them.
    QVector<FaceButton*> faceButtons() const;

    // --- links and trees ---
    void appendModule(supermodule* p_module);
    void insertModule(supermodule* p_module);
    void insertLeftModule(supermodule* p_module);
    void insertRightModule(supermodule* p_module);
    void removeChildModule(supermodule* child);

    void setTreeVisible(bool visible);
    void setTreeSelected(bool selected);
    void setTreeOpacity(bool dim);
    void forEachInTree(const std::function<void(supermodule*)>& visit);
    void setTreeZValue(int z);
    static void deleteTree(supermodule* block);
    bool containsModule(const supermodule* m) const;
    void updateTreeOpacity();
    void updateTree();

    supermodule* chainHead();
    supermodule* chainLast();
    bool isInSubProgram();
    supermodule* cloneTree(const supermodule* src);
    void writePositionAttributes(QDomElement& element) const;
    void writeInnerChains(QDomDocument& doc, QDomElement& parent) const;
    void writeLeftChain(QDomDocument& doc, QDomElement& parent) const;
    // Reads the first inner chain from the "module" elements of the node's
    // first child and the second from those of its next sibling (the form
    // writeInnerChains writes), then lays the chain out. The blocks join this
    // block's scene; without a scene nothing is read.
    void readInnerChains(const QDomNode& node);
    // The first inner chain only.
    void readLeftChain(const QDomNode& node);

    // --- connectors and snapping ---
    void createSideCollisionItems();
    bool CollisionDetection(supermodule** target, int* kind);

    // --- layout and container geometry ---
    QRect chainBounds() const;
    QRect localBounds() const;
    void innerNestingDepth(int& depth) const;

    void createHeadContainerCollisionItems();
    void createTailContainerCollisionItems();
    QRect headContainerUnionBounds(int& left, int& top, int& right, int& bottom) const;
    QRect tailContainerUnionBounds(int& left, int& top, int& right, int& bottom) const;
    void headContainerLayoutChain();
    // These place the container's inner chain and the block after it.
    // The two face items follow the closing part of a tail container.
    void tailContainerLayoutChain(QGraphicsItem* firstFaceItem, QGraphicsItem* secondFaceItem);

public slots:
    void OnSetParam(int n);
    void OnSetParamByPos(int n, int point);
    void OnSetNumber(uint32_t p_numberOption);
    void OnSetVoice(int n);
    void OnSetExpression(int n);
    void onSetPanel(int p_panelType, int p_paramId = 0);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    // Tells the host when the block enters a scene or moves.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The common part of a "module" element: creates it with x, y, id, ownid
    // and moduleKey, appends it to the parent and returns it.
    QDomElement appendModuleElement(QDomElement& parent, QDomDocument& doc) const;
    // Reads ownid, moduleKey, y and x and moves the block.
    void loadCommonXml(const QDomElement& element);

    void setContainerRect(const QRectF& rect);

    // Places this block's inner chains and the block right after it;
    // layoutChain runs it along the chain.
    virtual void layoutBlock();

public:
    QGraphicsPathItem m_pathItem;
    collisionItem* m_leftItem = nullptr;  // owned (child item)
    collisionItem* m_rightItem = nullptr; // owned (child item)
    QGraphicsPixmapItem m_selectItem;
    QRectF m_containerRect;
    supermodule* m_parent = nullptr;     // not owned: the block this one hangs on
    supermodule* m_next = nullptr;       // not owned
    supermodule* m_left = nullptr;       // not owned
    supermodule* m_right = nullptr;      // not owned
    collisionItem* m_nextItem = nullptr; // owned (child item)
    QString m_iconPath;
    QString m_imagePath;
    int m_id = 0;
    QString m_caption;
    int m_moduleKey = 0;
    int m_ownId = 0;
    QPixmap m_pixmap;

private:
    void init();
    void detachFromParent();
    // A copy of one block, without links, added to this block's scene.
    supermodule* cloneBlock(const supermodule* src);
    void insertAt(supermodule** link, supermodule* p_module);
    void readChain(const QDomNode& holder, supermodule** link);
    QRect containerUnionBounds(int closingWidth, int& left, int& top, int& right,
                               int& bottom) const;
    void containerLayoutChain(int innerX, QGraphicsItem* firstFaceItem,
                              QGraphicsItem* secondFaceItem);
    void createContainerCollisionItems(int leftConnectorX);
    collisionItem* replaceConnector(collisionItem* old, int kind, const QPointF& pos);
};

// Registry of blocks by moduleKey; the program editor fills it, a block's
// destructor takes its own entry out.
extern QMap<int, supermodule*> moduleMap;
// The block whose palette panel is open; cleared when that block is deleted.
extern supermodule* currentModule;

QDebug operator<<(QDebug debug, const supermodule* module);

// Helpers that nothing in the program calls; kept with the block base.
bool isAncestorOf(const supermodule* a, const supermodule* b);
bool isInInnerChain(const supermodule* block);
bool chainHasType607(const supermodule* block);
QRect boundsFromLastType607(const supermodule* block);
QRect makeBoundsRect(const supermodule* block, int left, int top, int right, int bottom);
QList<QGraphicsItem*> overlappingItems(const supermodule* block);
