/*
 * The eye-animation block. m_n picks an animation from 1 to 12 through the pop-up button for icon
 * set 5. It is painted as two shrunk pictures over the group background and emitted as a
 * disp_emoji call. The pop-up's choice arrives in OnSelectNumber as a zero-based index. loadXml
 * takes m_n unchecked, so paint skips numbers outside 1 to 12 and getCode remaps them.
 */
#include "expressiontwomodule.h"

#include "blockpattern.h"
#include "expressionface.h"
#include "modulexml.h"

#include <QPainter>
#include <QPixmap>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral("disp_emoji(2,3,%1);");
const QString AnimationAttribute = QStringLiteral("n");
constexpr int AnimationIconSet = 5;
constexpr int FirstAnimation = 1;
constexpr int LastAnimation = 12;
// Each eye: picture n - 1 of icon set 5, shrunk to 35 x 35.
const QSize EyeSize(35, 35);
constexpr int LeftEyeX = 25;
constexpr int RightEyeX = 70;
constexpr int EyeAboveMiddle = 30;

// Picture files are zero-based: animation 1 is file 0 of set 5, and animation 12 is
// ":/expression/5/11.png".
QString eyePicturePath(int n)
{
    return QStringLiteral(":/expression/%1/%2.png").arg(AnimationIconSet).arg(n - 1);
}
} // namespace

expressionTwoModule::expressionTwoModule(int type, const QString& iconPath,
                                         const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

expressionTwoModule::expressionTwoModule(const expressionTwoModule& other)
    : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void expressionTwoModule::initUi()
{
    m_button = newPopupButton(this, OneButtonRect,
                              expressionface::wideButtonStyle(StyleText::Plain), false);
    // The click passes icon set 5 to OnSetExpression, the same set eyePicturePath draws from.
    connectClick(m_button, [this] { OnSetExpression(AnimationIconSet); });
}

int expressionTwoModule::emittedAnimation(int n)
{
    // For example, 7 stays 7, while 0 or 13 from a file emits animation 1.
    return n >= FirstAnimation && n <= LastAnimation ? n : FirstAnimation;
}

void expressionTwoModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, expressionface::Background);
    // Only the twelve animations have pictures.
    if (m_n < FirstAnimation || m_n > LastAnimation)
        return;
    const QPixmap picture(eyePicturePath(m_n));
    // If the resource is missing, only the background shows.
    if (picture.isNull())
        return;
    const QPixmap eye = picture.scaled(EyeSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // One scaled picture is drawn twice, at x 25 and x 70. y puts its top 30 pixels above the
    // vertical middle, so a block 120 high gives y 30.
    for (const int x : {LeftEyeX, RightEyeX})
    {
        const int y = int(boundingRect().height() / 2 - EyeAboveMiddle);
        painter->drawPixmap(x, y, eye);
    }
}

QString expressionTwoModule::getCode() const
{
    return CodeTemplate.arg(emittedAnimation(m_n));
}

QString expressionTwoModule::getPythonCode() const
{
    return QString();
}

void expressionTwoModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    // No range check here: a file may set any integer, and paint and getCode then deal with it.
    m_n = modulexml::readInt(element, AnimationAttribute);
}

void expressionTwoModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* expressionTwoModule::clone() const
{
    return new expressionTwoModule(*this);
}

QDomElement expressionTwoModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void expressionTwoModule::writeParams(QDomElement& element) const
{
    // m_n is written as it stands, so an out-of-range number from a file is saved back unchanged.
    element.setAttribute(AnimationAttribute, m_n);
}

void expressionTwoModule::OnSelectNumber(int index)
{
    // Pop-up index 0 is animation 1, so index 11 gives 12.
    m_n = index + 1;
}
