/*
 * Implements the single-motor block that has a port and no time. The constructor stores the
 * class's MotorFace and builds one value button, which opens pop-up kind 1 when clicked. Loading
 * and the pop-up's choice both pass the port through portIndex, so m_n stays within 0 to 3, and
 * then refresh the button letter. getCode fills the face's template with the motor number. saveXml
 * and paramElement both go through writeParams, so they carry the same "n" attribute.
 */
#include "motorportblock.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

motorPortBlock::motorPortBlock(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption, const MotorFace& face)
    : supermodule(type, iconPath, imagePath, caption), m_face(&face)
{
    initUi();
}

// The copy shares the face pointer, since a face is one constant per class, and builds its own
// button with initUi instead of taking the other block's child item.
motorPortBlock::motorPortBlock(const motorPortBlock& other)
    : supermodule(other), m_n(other.m_n), m_face(other.m_face)
{
    initUi();
}

void motorPortBlock::initUi()
{
    m_button = newValueButton(this, WideOneButtonRect, motorport::PortButtonStyle, QString());
    connectClick(m_button, [this] { OnSetParam(motorport::PortPopupKind); });
    // Shows the starting port at once: C for a new block, the copied port for a copy.
    updateLabel();
}

void motorPortBlock::updateLabel()
{
    m_button->setText(motorport::portLetter(m_n));
}

void motorPortBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, QString::fromLatin1(m_face->picture));
}

QString motorPortBlock::getCode() const
{
    // Example: port index 2 gives motor 3, so %1 in the template becomes 3.
    return QString::fromLatin1(m_face->codeTemplate).arg(motorport::motorNumber(m_n));
}

QString motorPortBlock::getPythonCode() const
{
    return QString();
}

void motorPortBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    // Clamped like the pop-up's choice: a stored value of 7 or -1 reads as port A (0).
    m_n = motorport::portIndex(modulexml::readInt(element, motorport::PortAttribute));
    // Needed because initUi drew the label before the file's port was known.
    updateLabel();
}

void motorPortBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

QDomElement motorPortBlock::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void motorPortBlock::writeParams(QDomElement& element) const
{
    // The attribute holds the index 0 to 3, not the letter.
    element.setAttribute(motorport::PortAttribute, m_n);
}

void motorPortBlock::setParamIndex(int index)
{
    m_n = motorport::portIndex(index);
    updateLabel();
}
