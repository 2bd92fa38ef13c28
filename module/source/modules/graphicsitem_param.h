#pragma once

#include <QGraphicsItem>
#include <QObject>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QGraphicsScene;
class supermodule;

// Value lists of the seven pop-up kinds (pictures or texts, in button order).
extern const QStringList paramSpeedIcons;    // kind 0
extern const QStringList paramMotorPorts;    // kind 1
extern const QStringList paramInfraredIcons; // kind 2
extern const QStringList paramSensorPorts;   // kind 3
extern const QStringList paramTouchIcons;    // kind 4
extern const QStringList paramNotes;         // kind 5
extern const QStringList paramDisplayPorts;  // kind 6

// The one parameter pop-up: a row of choice buttons shown under a block. A
// click hands the button's index to the owner's setParamIndex and hides it.
class graphicsItem_Param : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum
    {
        Type = UserType + 3
    };
    // The condition kinds (2 and 4) deliver their index plus this offset.
    static constexpr int ConditionIndexOffset = 5;

    graphicsItem_Param(QGraphicsScene* scene, QGraphicsItem* parent = nullptr);
    ~graphicsItem_Param() override;

    int type() const override { return Type; }

    void setModule(supermodule* module);
    supermodule* module() const { return m_module; }
    void setKind(int kind);
    const QVector<QPushButton*>& buttons() const { return m_buttons; }
    QString backgroundPath() const { return m_backgroundPath; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void OnSelectParam();
    void OnSelectParam1();
    void OnSelectParam2();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void deliverIndexOfSender(int offset);

    QString m_backgroundPath;
    QSize m_backgroundSize{0, 0};
    supermodule* m_module = nullptr; // not owned; cleared when the owner dies
    QVector<QPushButton*> m_buttons; // not owned: each belongs to its proxy item
};

// The one pop-up of the program; null until a block first opens it.
extern graphicsItem_Param* paramItem;
