/*
 * Gives the sensor loop and sensor wait blocks one shared behaviour for a sensor port and a
 * condition flag, while each block keeps the port, the flag and both button pointers itself.
 * buildFace creates the two face buttons and wires each click to the block's position-based
 * pop-up. applyParamIndex turns the pop-up's answer into either a new flag or a new port. code and
 * conditionPicture choose the operator and the picture by the flag. writeParams, readParams and
 * paramElement move the pair to and from XML attributes.
 */
#include "sensorcondition.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "supermodule.h"

#include <QDomElement>

using namespace blockpattern;

namespace sensorcondition
{
namespace
{
// Built once, and shared by the buttons of every block.
const QString& conditionButtonStyle()
{
    // A function-local static is built on the first call only; every later block reuses the same
    // style string.
    static const QString style =
        buttonStyle(QStringLiteral(":/control_left_nol_60x40.png"),
                    QStringLiteral(":/control_left_pre_60x40.png"), StyleImage::Border,
                    StyleText::Plain, StyleGap::Blanks29);
    return style;
}

const QString& portButtonStyle()
{
    static const QString style =
        buttonStyle(QStringLiteral(":/control_right_nol_60x40.png"),
                    QStringLiteral(":/control_right_pre_60x40.png"), StyleImage::Border,
                    StyleText::White, StyleGap::Blanks29);
    return style;
}
} // namespace

void buildFace(supermodule* block, const Sensor& sensor, int port, const QRect& conditionRect,
               const QRect& portRect, FaceButton*& conditionButton, FaceButton*& portButton)
{
    conditionButton = newPopupButton(block, conditionRect, conditionButtonStyle(), false);
    const int flagKind = sensor.flagPopupKind;
    FaceButton* conditionHolder = conditionButton;
    // The lambda keeps its own copy of the button pointer, not the caller's reference parameter,
    // so it is still valid after buildFace returns. On each click the pop-up is centred on the
    // button's centre x at that moment.
    connectClick(conditionButton, [block, flagKind, conditionHolder] {
        block->OnSetParamByPos(flagKind, buttonCentreX(conditionHolder));
    });

    portButton = newValueButton(block, portRect, portButtonStyle(), QString::number(port));
    FaceButton* portHolder = portButton;
    connectClick(portButton, [block, portHolder] {
        block->OnSetParamByPos(PortPopupKind, buttonCentreX(portHolder));
    });
}

void applyParamIndex(int index, int& port, bool& flag, FaceButton* portButton)
{
    // The two flag indices leave the port and the port button untouched. Any other index is read
    // as a 0-based port: index 0 gives port 1 and index 3 gives port 4, and only this path updates
    // the button text.
    if (index == FlagTrueIndex)
    {
        flag = true;
        return;
    }
    if (index == FlagFalseIndex)
    {
        flag = false;
        return;
    }
    port = index + 1;
    portButton->setText(QString::number(port));
}

QString code(const QString& codeTemplate, const Sensor& sensor, int port, bool flag)
{
    // For Touch with port 2 and the flag false, %1 becomes "2" and %2 becomes "!=".
    const char* op = flag ? sensor.trueOperator : sensor.falseOperator;
    return codeTemplate.arg(QString::number(port), QString::fromLatin1(op));
}

QString conditionPicture(const Sensor& sensor, bool flag)
{
    return QString::fromLatin1(flag ? sensor.truePicture : sensor.falsePicture);
}

void writeParams(QDomElement& element, int port, bool flag)
{
    element.setAttribute(PortAttribute, port);
    // The flag is stored as 1 or 0; readParams counts only the integer 1 as true.
    element.setAttribute(FlagAttribute, flag ? 1 : 0);
}

void readParams(const QDomElement& element, int& port, bool& flag, FaceButton* portButton)
{
    port = modulexml::readInt(element, PortAttribute);
    // Any integer other than 1 gives false, so a 0 written by writeParams reads back as false.
    flag = modulexml::readInt(element, FlagAttribute) == 1;
    portButton->setText(QString::number(port));
}

QDomElement paramElement(int port)
{
    // Only the port goes into this element; the flag is left out.
    QDomElement element = modulexml::createParamElement();
    element.setAttribute(PortAttribute, port);
    return element;
}
} // namespace sensorcondition
