/*
 * Behaviour for the test block classes. Plain blocks return fixed code text and persist one number
 * attribute through the shared XML helpers. The number block wires a button so that a click asks
 * for a number and a chosen digit updates both the button and the value. The containers forward
 * bounds, collision items and layout to supermodule's head-container or tail-container routines,
 * and their code wraps the chain hanging off m_left.
 */
#include "testblocks.h"

#include "modulexml.h"
#include "selectablebutton.h"

#include <QGraphicsScene>

QString chainCode(const supermodule* first)
{
    QString code;
    // Concatenates getCode along the next links; a null first gives an empty string.
    for (const supermodule* block = first; block; block = block->m_next)
        code += block->getCode();
    return code;
}

TestBlock::TestBlock(const QString& code, int type)
    : supermodule(type, QStringLiteral(":/move/moveForward.png"),
                  QStringLiteral(":/move/moveForward.png"), QStringLiteral("test")),
      m_code(code)
{
}

TestBlock::TestBlock(const TestBlock& other)
    : supermodule(other), m_code(other.m_code), m_n(other.m_n)
{
}

void TestBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, QStringLiteral("n"));
}

void TestBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc).setAttribute(QStringLiteral("n"), m_n);
}

QDomElement TestBlock::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    element.setAttribute(QStringLiteral("n"), m_n);
    return element;
}

TestNumberBlock::TestNumberBlock()
{
    m_proxy = new QGraphicsProxyWidget(this);
    m_button = new SelectableButton;
    m_button->setNumberOption(KeyOption);
    m_button->setText(QString::number(m_n));
    m_proxy->setWidget(m_button);
    m_proxy->setGeometry(QRectF(20, 100, 80, 40));
    // The click passes KeyOption, the same option the button was given above.
    QObject::connect(m_button, &QPushButton::clicked, this, [this] { OnSetNumber(KeyOption); });
}

void TestNumberBlock::OnSelectNumber(int n)
{
    // The base records n first. The button then takes it as a key press, and m_n follows the
    // button's text, so the value always matches what the button shows.
    TestBlock::OnSelectNumber(n);
    m_button->inputKey(n);
    m_n = m_button->text().toInt();
}

void TestContainer::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

QDomElement TestContainer::paramElement() const
{
    return modulexml::createParamElement();
}

TestHeadContainer::TestHeadContainer(int type)
    : TestContainer(type, QStringLiteral(":/condition/forModule.png"),
                    QStringLiteral(":/condition/forModule.png"), QStringLiteral("loop"))
{
}

QString TestHeadContainer::getCode() const
{
    // The loop body's chain sits between "loop{" and "}"; an empty body gives "loop{\n}".
    return QStringLiteral("loop{\n") + chainCode(m_left) + QStringLiteral("}");
}

QRect TestHeadContainer::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return headContainerUnionBounds(left, top, right, bottom);
}

void TestHeadContainer::createCollisionItems()
{
    createHeadContainerCollisionItems();
}

void TestHeadContainer::layoutBlock()
{
    headContainerLayoutChain();
}

TestEndlessContainer::TestEndlessContainer() : TestHeadContainer(ForeverModuleId) {}

void TestEndlessContainer::createCollisionItems()
{
    createHeadContainerCollisionItems();
    // The shared routine also makes a next connector. Deleting it and nulling the pointer leaves
    // only the left connector.
    delete m_nextItem;
    m_nextItem = nullptr;
}

TestTailContainer::TestTailContainer()
    : TestContainer(LoopUntilInfraredModuleId, QStringLiteral(":/condition/loopuntiinfrared.png"),
                    QStringLiteral(":/condition/loopuntiinfrared.png"), QStringLiteral("until")),
      m_conditionFace(new QGraphicsRectItem(0, 0, 60, 40, this)),
      m_portFace(new QGraphicsRectItem(0, 0, 60, 40, this))
{
    // The faces sit side by side: the condition face at x 140 and the 60-wide port face right
    // after it at x 200.
    m_conditionFace->setPos(140, 100);
    m_portFace->setPos(200, 100);
}

QString TestTailContainer::getCode() const
{
    return QStringLiteral("until{\n") + chainCode(m_left) + QStringLiteral("\n}\n");
}

QRect TestTailContainer::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return tailContainerUnionBounds(left, top, right, bottom);
}

void TestTailContainer::createCollisionItems()
{
    createTailContainerCollisionItems();
}

void TestTailContainer::layoutBlock()
{
    tailContainerLayoutChain(m_conditionFace, m_portFace);
}
