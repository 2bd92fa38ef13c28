#pragma once

#include "loopshape.h"
#include "supermodule.h"

// A loop drawn as a head container: its inner chain hangs off "Left" and its
// C text is a head, the inner chain's text and a closing brace.
class loopBlock : public supermodule
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    QRect unionBounds(int& left, int& top, int& right, int& bottom) const override;
    void createCollisionItems() override;
    void layoutBlock() override;

protected:
    loopBlock(int type, const QString& iconPath, const QString& imagePath, const QString& caption,
              const loopshape::Shape& shape);
    loopBlock(const loopBlock& other);

    // The loop's head up to and including its opening brace.
    virtual QString codeHead() const = 0;

private:
    const loopshape::Shape* m_shape; // not owned: the class's constant
};
