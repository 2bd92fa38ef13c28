/*
 * Implements the single-motor block that runs for a time. It has two buttons: a number button for
 * the time, which opens the time keypad, and a value button for the port, which opens pop-up kind
 * 1. The port follows the same path as in the port-only block. Time keys arrive through
 * OnSelectNumber, which edits m_time with applyNumberKey. getCode fills %1 with the motor number
 * and %2 with the time text. saveXml and paramElement both use writeParams, so both carry the port
 * and the time.
 */
#include "motortimeblock.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

motorTimeBlock::motorTimeBlock(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption, const MotorFace& face)
    : supermodule(type, iconPath, imagePath, caption), m_face(&face)
{
    initUi();
}

// The copy shares the face pointer and takes the port and the time, but builds fresh buttons with
// initUi instead of sharing the other block's child items.
motorTimeBlock::motorTimeBlock(const motorTimeBlock& other)
    : supermodule(other), m_n(other.m_n), m_time(other.m_time), m_face(other.m_face)
{
    initUi();
}

void motorTimeBlock::initUi()
{
    // The time button comes first, left of the port button.
    m_timeButton = newNumberButton(this, FirstOfTwoButtonRect, motorport::TimeButtonStyle, TimeKeys,
                                   QString());
    connectClick(m_timeButton, [this] { OnSetNumber(TimeKeys); });
    relayTypedKeys(m_timeButton, this, RefusedKeys::PassOn);

    m_portButton =
        newValueButton(this, SecondOfTwoButtonRect, motorport::SmallPortButtonStyle, QString());
    connectClick(m_portButton, [this] { OnSetParam(motorport::PortPopupKind); });
    // Sets both labels, so a copy shows its copied port and time straight away.
    updateLabel();
}

void motorTimeBlock::updateLabel()
{
    m_portButton->setText(motorport::portLetter(m_n));
    m_timeButton->setText(numberText(m_time));
}

void motorTimeBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, QString::fromLatin1(m_face->picture));
    drawPicture(painter, TimeIconPicture, TimeIconPos);
}

QString motorTimeBlock::getCode() const
{
    // The chained arg calls fill %1 and then %2. Example: port index 0 gives motor 1, and %2
    // becomes the same text the time button shows.
    return QString::fromLatin1(m_face->codeTemplate)
        .arg(motorport::motorNumber(m_n))
        .arg(numberText(m_time));
}

QString motorTimeBlock::getPythonCode() const
{
    return QString();
}

void motorTimeBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = motorport::portIndex(modulexml::readInt(element, motorport::PortAttribute));
    // readTimeAttribute returns a pair, and the block keeps only its first member as the time in
    // seconds.
    m_time = readTimeAttribute(element, motorport::TimeAttribute).first;
    updateLabel();
}

void motorTimeBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

QDomElement motorTimeBlock::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void motorTimeBlock::writeParams(QDomElement& element) const
{
    element.setAttribute(motorport::PortAttribute, m_n);
    // The time is saved as a float attribute, beside the port index.
    setFloatAttribute(element, motorport::TimeAttribute, m_time);
}

void motorTimeBlock::setParamIndex(int index)
{
    // The pop-up only chooses the port; the time stays as it was.
    m_n = motorport::portIndex(index);
    updateLabel();
}

void motorTimeBlock::OnSelectNumber(int key)
{
    // The time button and m_time both go to applyNumberKey, which applies the key to the stored
    // time.
    applyNumberKey(m_timeButton, key, m_time);
}
