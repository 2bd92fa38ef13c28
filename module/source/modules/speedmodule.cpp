/*
 * Sets the four motor speed variables to one of three steps. The step m_n is chosen on the speed
 * pop-up, passed in through setParamIndex, and saved as attribute "n". SpeedSteps links each step
 * to a percentage for the code and to a picture for the face. speedOfStep and paint both check the
 * step against the table, so a step read from a file that lies outside the table gives speed 0 and
 * only the background.
 */
#include "speedmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

#include <QPainter>

#include <iterator>

using namespace blockpattern;

namespace
{
// All four %1 markers are replaced by the same value, so every motor gets one speed.
const QString CodeTemplate =
    QStringLiteral("speed1 = %1;\nspeed2 = %1;\nspeed3 = %1;\nspeed4 = %1;\n");
const QString StepAttribute = QStringLiteral("n");
constexpr int SpeedPopupKind = 0;

struct SpeedStep
{
    int percent;
    const char* picture; // 64 x 48
};
constexpr SpeedStep SpeedSteps[] = {
    {30, ":/speed_slow.png"},
    {50, ":/speed_mid.png"},
    {80, ":/speed_fast.png"},
};
// StepCount is 3, which makes the valid steps 0, 1 and 2.
constexpr int StepCount = int(std::size(SpeedSteps));
} // namespace

speedmodule::speedmodule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

speedmodule::speedmodule(const speedmodule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void speedmodule::initUi()
{
    // Built once, and shared by the buttons of every block.
    static const QString style =
        buttonStyle(QStringLiteral(":/item_pulldown_nol_40x80.png"),
                    QStringLiteral(":/item_pulldown__pre_40x80.png"), StyleImage::Border,
                    StyleText::Plain, StyleGap::Blanks29);
    m_button = newPopupButton(this, OneButtonRect, style, true);
    // The click opens the shared parameter pop-up of kind 0 centred under the block.
    connectClick(m_button, [this] { OnSetParam(SpeedPopupKind); });
}

int speedmodule::speedOfStep(int step)
{
    // Step 1 gives 50, step 2 gives 80, and step 3 or -1 gives 0.
    return step >= 0 && step < StepCount ? SpeedSteps[step].percent : 0;
}

void speedmodule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    // A step outside the table draws no picture, so only the background appears.
    if (m_n >= 0 && m_n < StepCount)
        drawCentredPicture(painter, QString::fromLatin1(SpeedSteps[m_n].picture));
}

QString speedmodule::getCode() const
{
    // With m_n 2 the code is "speed1 = 80;" and the same line for speed2 to speed4.
    return CodeTemplate.arg(speedOfStep(m_n));
}

QString speedmodule::getPythonCode() const
{
    return QString();
}

void speedmodule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    // The loaded step is not clamped; speedOfStep and paint take care of out-of-range values.
    m_n = modulexml::readInt(element, StepAttribute);
}

void speedmodule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* speedmodule::clone() const
{
    return new speedmodule(*this);
}

QDomElement speedmodule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void speedmodule::writeParams(QDomElement& element) const
{
    element.setAttribute(StepAttribute, m_n);
}

void speedmodule::setParamIndex(int index)
{
    // The pop-up's index is stored directly as the step, with no +1 offset, unlike the sound and
    // servo blocks.
    m_n = index;
}

void speedmodule::OnSetSpeed()
{
    // Does the same as a click on the face button.
    OnSetParam(SpeedPopupKind);
}
