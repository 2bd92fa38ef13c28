/*
 * Shared behaviour of the timed drive blocks. One number button edits the float time m_n, and each
 * class's DriveTimeFace supplies the picture, button width, clock flag and C template. The time
 * leaves through getCode and writeParams and comes back through loadXml, which also resets the
 * button text.
 */
#include "drivetimeblock.h"

#include "blockpattern.h"
#include "drivetime.h"
#include "modulexml.h"

#include <tuple>

using namespace blockpattern;

driveTimeBlock::driveTimeBlock(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption, const DriveTimeFace& face)
    : supermodule(type, iconPath, imagePath, caption), m_face(&face)
{
    initUi();
}

// The copy builds its own button instead of sharing the source's child item, and m_n is already
// copied when initUi runs, so the new button shows the copied time.
driveTimeBlock::driveTimeBlock(const driveTimeBlock& other)
    : supermodule(other), m_n(other.m_n), m_face(other.m_face)
{
    initUi();
}

void driveTimeBlock::initUi()
{
    m_button = newNumberButton(this, m_face->wideButton ? WideOneButtonRect : OneButtonRect,
                               drivetime::ButtonStyle, TimeKeys, numberText(m_n));
    connectClick(m_button, [this] { OnSetNumber(TimeKeys); });
    relayTypedKeys(m_button, this, RefusedKeys::PassOn);
}

void driveTimeBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, QString::fromLatin1(m_face->picture));
    // Only faces with clock set get the time icon drawn over the picture.
    if (m_face->clock)
        drawPicture(painter, TimeIconPicture, TimeIconPos);
}

QString driveTimeBlock::getCode() const
{
    // The face's template receives the time as %1, in the same text form numberText gives the
    // button.
    return QString::fromLatin1(m_face->codeTemplate).arg(numberText(m_n));
}

QString driveTimeBlock::getPythonCode() const
{
    return QString();
}

void driveTimeBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    QString shown;
    // readTimeAttribute returns both the number and the text for the button as a pair.
    std::tie(m_n, shown) = readTimeAttribute(element, drivetime::TimeAttribute);
    m_button->setText(shown);
}

void driveTimeBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

QDomElement driveTimeBlock::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

// Both saveXml and paramElement write through here, so both elements carry the same time
// attribute.
void driveTimeBlock::writeParams(QDomElement& element) const
{
    setFloatAttribute(element, drivetime::TimeAttribute, m_n);
}

void driveTimeBlock::OnSelectNumber(int key)
{
    applyNumberKey(m_button, key, m_n);
}
