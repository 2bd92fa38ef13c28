#pragma once

// Small block classes for the block-model tests, built on supermodule the way
// the real block classes are: a plain block, a block with a number button, a
// head container (like the counted loop), an endless head container without a
// "Next" connector, and a tail container with two face items.

#include "supermodule.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsRectItem>
#include <QList>

class SelectableButton;

// Text of a chain, following next links from first.
QString chainCode(const supermodule* first);

class TestBlock : public supermodule
{
public:
    explicit TestBlock(const QString& code = QStringLiteral("step;\n"), int type = ForwardModuleId);
    TestBlock(const TestBlock& other);

    QString getCode() const override { return m_code; }
    QString getPythonCode() const override { return QString(); }
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override { return new TestBlock(*this); }
    QDomElement paramElement() const override;
    void setParamIndex(int index) override { m_paramIndexes.append(index); }
    void OnSelectNumber(int n) override { m_selectedNumbers.append(n); }

    QString m_code;
    int m_n = 0;
    QList<int> m_paramIndexes;
    QList<int> m_selectedNumbers;
};

// A one-parameter block whose number button takes digits and delete.
class TestNumberBlock : public TestBlock
{
public:
    static constexpr uint32_t KeyOption = 9;

    TestNumberBlock();
    void OnSelectNumber(int n) override;

    QGraphicsProxyWidget* m_proxy = nullptr; // child item, owns the button
    SelectableButton* m_button = nullptr;    // owned by m_proxy
};

// What both container kinds share: the outline is the container's whole
// area, and only the common attributes are saved.
class TestContainer : public supermodule
{
public:
    using supermodule::supermodule;

    QRectF boundingRect() const override { return m_containerRect; }
    QString getPythonCode() const override { return QString(); }
    void loadXml(const QDomElement& element) override { loadCommonXml(element); }
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;
};

class TestHeadContainer : public TestContainer
{
public:
    explicit TestHeadContainer(int type = ForModuleId);

    QString getCode() const override;
    QRect unionBounds(int& left, int& top, int& right, int& bottom) const override;
    void createCollisionItems() override;
    void layoutBlock() override;
    supermodule* clone() const override { return new TestHeadContainer(*this); }
};

// Like the endless loop: one "Left" connector and no "Next" connector.
class TestEndlessContainer : public TestHeadContainer
{
public:
    TestEndlessContainer();
    void createCollisionItems() override;
};

class TestTailContainer : public TestContainer
{
public:
    TestTailContainer();

    QString getCode() const override;
    QRect unionBounds(int& left, int& top, int& right, int& bottom) const override;
    void createCollisionItems() override;
    void layoutBlock() override;
    supermodule* clone() const override { return new TestTailContainer; }

    QGraphicsRectItem* m_conditionFace; // child item
    QGraphicsRectItem* m_portFace;      // child item
};

// Makes a block with its connectors, adds it to the scene at pos.
template <typename Block, typename... Args>
Block* addBlock(QGraphicsScene& scene, QPointF pos, Args&&... args)
{
    auto* block = new Block(std::forward<Args>(args)...);
    block->createCollisionItems();
    scene.addItem(block);
    block->setPos(pos);
    return block;
}
