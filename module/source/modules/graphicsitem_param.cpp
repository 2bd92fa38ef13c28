/*
 * Builds and runs the one parameter pop-up that blocks open to pick a value. setKind looks up a
 * row of the kind table, sizes the item from that kind's background picture, and makes one push
 * button per value, each wrapped in a proxy widget child and placed by the kind's place function.
 * A click goes through OnSelectParam or OnSelectParam1 to deliverIndexOfSender, which passes the
 * button's index to the module set by setModule and then hides the item. The condition kinds add
 * an offset to that index. setModule must come before a click, or the click is ignored.
 */
#include "graphicsitem_param.h"

#include "blockhost.h"
#include "supermodule.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

// Shared by every block; the destructor sets it back to null when the pop-up it points to goes
// away.
graphicsItem_Param* paramItem = nullptr;

const QStringList paramSpeedIcons = {QStringLiteral(":/speed_slow.png"),
                                     QStringLiteral(":/speed_mid.png"),
                                     QStringLiteral(":/speed_fast.png")};
const QStringList paramMotorPorts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D")};
const QStringList paramInfraredIcons = {QStringLiteral(":/infread_body.png"),
                                        QStringLiteral(":/infread_nobody.png")};
const QStringList paramSensorPorts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5")};
const QStringList paramTouchIcons = {QStringLiteral(":/until_touch_down_icon.png"),
                                     QStringLiteral(":/until_touch_up_icon.png")};
const QStringList paramNotes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7")};
const QStringList paramDisplayPorts = {QStringLiteral("2"), QStringLiteral("3")};

namespace
{
// Stacking order of the pop-up, so it draws above scene items with a lower z value.
constexpr qreal PopupZ = 10;
// Side of each square choice button in pixels, used for both the widget and its proxy geometry.
constexpr int ButtonSize = 60;

enum class Delivery
{
    Index,          // OnSelectParam
    ConditionIndex, // OnSelectParam1
};

// One row of the kind table: what the buttons show, how they look, where they go and which slot
// hears their clicks.
struct PopupKind
{
    const QStringList* values;
    const char* background;
    QSize iconSize; // empty for text buttons
    const char* normalPicture;
    const char* pressedPicture;
    bool whiteText;
    // Maps button index i to its top-left corner in item coordinates.
    QPoint (*place)(int i);
    Delivery delivery;
};

// Example: button 2 lands at (155, 20).
QPoint rowStep75(int i)
{
    return QPoint(75 * i + 5, 20);
}

QPoint rowStep70(int i)
{
    return QPoint(70 * i + 5, 20);
}

// Three buttons to a row at 70-pixel steps; button 4 lands at (75, 90), the middle of the second
// row.
QPoint threeColumns(int i)
{
    return QPoint(70 * (i % 3) + 5, 70 * (i / 3) + 20);
}

QPoint fourColumns(int i)
{
    return QPoint(70 * (i % 4) + 5, 70 * (i / 4) + 20);
}

// The display-port buttons step down one pixel each.
QPoint displayPortRow(int i)
{
    return QPoint(70 * i + 5, i + 15);
}

// The index is not checked here; setKind checks it against KindCount. The row order is the kind
// numbering of the value lists.
const PopupKind& popupKind(int kind)
{
    static const PopupKind kinds[] = {
        {&paramSpeedIcons, ":/param_item_bg_220x92.png", QSize(40, 40),
         ":/select_speed_nol_60x60.png", ":/select_speed_pre_60x60.png", false, rowStep75,
         Delivery::Index},
        {&paramMotorPorts, ":/param_item_bg_290x92.png", QSize(), ":/motor_port_nol.png",
         ":/motor_port_pre.png", true, rowStep70, Delivery::Index},
        {&paramInfraredIcons, ":/bg_150x92.png", QSize(32, 32), ":/port_nol_60x60.png",
         ":/port_nol_60x60.png", true, rowStep70, Delivery::ConditionIndex},
        {&paramSensorPorts, ":/bg_220x162.png", QSize(), ":/touch_port_nol.png",
         ":/touch_port_pre.png", true, threeColumns, Delivery::Index},
        {&paramTouchIcons, ":/bg_150x92.png", QSize(32, 32), ":/port_nol_60x60.png",
         ":/port_nol_60x60.png", true, rowStep70, Delivery::ConditionIndex},
        {&paramNotes, ":/voice/voice_bg_290x22.png", QSize(), ":/voice/select_voice_nol_60x60.png",
         ":/voice/select_voice_pre_60x60.png", true, fourColumns, Delivery::Index},
        {&paramDisplayPorts, ":/expression/expression_bg_140x80.png", QSize(),
         ":/fuhao_port_nol.png", ":/fuhao_port_pre.png", true, displayPortRow, Delivery::Index},
    };
    return kinds[kind];
}

// Must equal the number of rows in the table above.
constexpr int KindCount = 7;

// Both states draw a border image with no background; %3 adds white text for the kinds that ask
// for it.
QString buttonStyleSheet(const PopupKind& kind)
{
    const QString colour = kind.whiteText ? QStringLiteral("color:white;") : QString();
    return QStringLiteral(
               "QPushButton{border-image:url(%1);background-color:transparent;%3}"
               "                                "
               "QPushButton:pressed{border-image:url(%2);background-color:transparent;%3}")
        .arg(QLatin1String(kind.normalPicture), QLatin1String(kind.pressedPicture), colour);
}
} // namespace

graphicsItem_Param::graphicsItem_Param(QGraphicsScene* scene, QGraphicsItem* parent)
    : QObject(nullptr), QGraphicsItem(parent)
{
    // A child item joins its parent's scene by itself, so only a top-level pop-up is added to the
    // scene here.
    if (scene && !parent)
        scene->addItem(this);
    setZValue(PopupZ);
}

graphicsItem_Param::~graphicsItem_Param()
{
    // The pop-up dies with its scene; a later block makes a new one.
    if (paramItem == this)
        paramItem = nullptr;
}

void graphicsItem_Param::setModule(supermodule* module)
{
    m_module = module;
}

void graphicsItem_Param::setKind(int kind)
{
    // Deleting the proxy children also deletes their buttons, so the old pointers are dropped from
    // m_buttons at once.
    qDeleteAll(childItems());
    m_buttons.clear();

    // An unknown kind leaves the pop-up with no buttons and its previous background, yet it is
    // still shown.
    if (kind >= 0 && kind < KindCount)
    {
        const PopupKind& k = popupKind(kind);
        const QString background = QString::fromLatin1(k.background);
        if (background != m_backgroundPath)
        {
            // boundingRect is the background size, so the scene must be told before that size
            // changes.
            prepareGeometryChange();
            m_backgroundPath = background;
            m_backgroundSize = QPixmap(m_backgroundPath).size();
        }
        const QString styleSheet = buttonStyleSheet(k);
        for (int i = 0; i < k.values->size(); ++i)
        {
            auto* proxy = new QGraphicsProxyWidget(this);
            auto* button = new QPushButton;
            button->setGeometry(0, 0, ButtonSize, ButtonSize);
            button->setStyleSheet(styleSheet);
            // Kinds with an empty icon size show their value as text; the others load it as an
            // icon picture.
            if (k.iconSize.isEmpty())
            {
                button->setText(k.values->at(i));
            }
            else
            {
                button->setIcon(QIcon(k.values->at(i)));
                button->setIconSize(k.iconSize);
            }
            proxy->setWidget(button);
            proxy->setGeometry(QRectF(k.place(i), QSizeF(ButtonSize, ButtonSize)));
            // Condition kinds go to OnSelectParam1, so their index arrives shifted by
            // ConditionIndexOffset.
            if (k.delivery == Delivery::Index)
                connect(button, SIGNAL(clicked()), this, SLOT(OnSelectParam()));
            else
                connect(button, SIGNAL(clicked()), this, SLOT(OnSelectParam1()));
            m_buttons.append(button);
        }
    }
    show();
}

QRectF graphicsItem_Param::boundingRect() const
{
    return QRectF(QPointF(0, 0), QSizeF(m_backgroundSize));
}

void graphicsItem_Param::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_backgroundPath.isEmpty())
        painter->drawPixmap(0, 0, QPixmap(m_backgroundPath));
}

void graphicsItem_Param::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
}

void graphicsItem_Param::deliverIndexOfSender(int offset)
{
    // sender is null when this is called other than from a signal, and then nothing is delivered.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !m_module)
        return;
    // A button's place in m_buttons is its choice index, which is also its position in the value
    // list.
    const int index = m_buttons.indexOf(button);
    // Example: the second button of touch kind 4 delivers 1 + 5 = 6, while the second motor port
    // delivers 1.
    m_module->setParamIndex(index + offset);
    if (blockHost)
        blockHost->blockParameterEdited();
    // Hidden, not deleted, so the same item is reused for the next block.
    hide();
}

void graphicsItem_Param::OnSelectParam()
{
    deliverIndexOfSender(0);
}

void graphicsItem_Param::OnSelectParam1()
{
    deliverIndexOfSender(ConditionIndexOffset);
}

void graphicsItem_Param::OnSelectParam2() {}
