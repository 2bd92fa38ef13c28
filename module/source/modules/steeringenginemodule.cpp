/*
 * Turns one bus servo to an angle. The servo id comes from the servo-number panel through
 * onEditParam and setParamIndex. The angle is typed on the keypad or keyboard into OnSelectNumber,
 * which refuses any key that would leave the range -150 to 150. positionOfAngle maps the angle to
 * a goal position for getCode. The block paints cached pictures and a shared font with its "ID-nn"
 * text, and saves both the id and the angle as attributes.
 */
#include "steeringenginemodule.h"

#include "blockpattern.h"
#include "modulexml.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QFont>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral("servo_ctrl(%1, %2, %3, 0);\n");
const QString ServoIdAttribute = QStringLiteral("servoId");
const QString AngleAttribute = QStringLiteral("angle");
const QString ServoPicture = QStringLiteral(":/serve_icon.png");
const QString RangeTip = QStringLiteral("-150 ~ 150");
const QChar DegreeSign(0x00B0);

// These two numbers set the scale: 888 position units span 300 degrees.
constexpr int PositionUnits = 888;
constexpr int PositionSpanDegrees = 300;
constexpr int PositionMode = 0;
constexpr int IdFontPixelSize = 14;
constexpr int IdFontWeight = 75;
// Baseline of the id text in item coordinates.
const QPointF IdTextBaseline(70, 20);
// The range tip is shown this far from the editor's top-left corner, in the editor's coordinates.
const QPoint RangeTipOffset(60, -10);

// The servo-number panel answers with this parameter id.
constexpr int ServoIdParamId = 1;
// Panel type that the id button opens.
constexpr int ServoIdPanel = 2;
} // namespace

steeringenginemodule::steeringenginemodule(int type, const QString& iconPath,
                                           const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

steeringenginemodule::steeringenginemodule(const steeringenginemodule& other)
    : supermodule(other), m_servoId(other.m_servoId), m_angle(other.m_angle)
{
    initUi();
}

void steeringenginemodule::initUi()
{
    // The pictures are loaded once per block so that paint only has to draw them.
    m_bodyPicture = picture(ActionBackground);
    m_servoPicture = picture(ServoPicture);
    // Copies of one font share its data, whatever the number of blocks.
    static const QFont idFont = [] {
        QFont f;
        f.setPixelSize(IdFontPixelSize);
        f.setWeight(IdFontWeight);
        return f;
    }();
    m_idFont = idFont;

    // Built once, and shared by the buttons of every block.
    static const QString angleStyle =
        buttonStyle(QStringLiteral(":/single_time_nol_60x40.png"),
                    QStringLiteral(":/single_time_pre_60x40.png"), StyleImage::Border,
                    StyleText::Plain, StyleGap::None);
    static const QString idStyle =
        buttonStyle(QStringLiteral(":/single_motor_nol_60x40.png"),
                    QStringLiteral(":/single_motor_pre_60x40.png"), StyleImage::Border,
                    StyleText::White, StyleGap::None);
    // The angle button starts with empty text; updateLabel below sets the angle and the degree
    // sign.
    m_angleButton = newNumberButton(this, FirstOfTwoButtonRect, angleStyle, AngleKeys, QString());
    m_angleButton->setToolTip(RangeTip);
    // A click opens the keypad with the AngleKeys option, and currentModule makes the keypad's
    // answer come back here.
    connectClick(m_angleButton, [this] { OnSetNumber(AngleKeys); });
    // Every key typed on the button goes to OnSelectNumber, which keeps the
    // range; the button's own key handling never sees one.
    relayTypedKeys(m_angleButton, this, RefusedKeys::Swallow);

    // The id button opens the servo-number panel, whose answer comes back through onEditParam with
    // ServoIdParamId.
    m_idButton = newPopupButton(this, SecondOfTwoButtonRect, idStyle, true);
    connectClick(m_idButton, [this] { onSetPanel(ServoIdPanel, ServoIdParamId); });

    updateLabel();
}

void steeringenginemodule::updateLabel()
{
    // The displayed text always ends in the degree sign, and OnSelectNumber relies on that when it
    // removes the last character.
    m_angleButton->setText(QString::number(m_angle) + DegreeSign);
    update();
}

qint64 steeringenginemodule::positionOfAngle(int angle)
{
    // 64-bit: an angle from a hand-edited file must not overflow.
    return CentrePosition + qint64(angle) * -PositionUnits / PositionSpanDegrees;
}

void steeringenginemodule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->drawPixmap(0, 0, m_bodyPicture);
    painter->drawPixmap(0, 0, m_servoPicture);
    painter->setPen(Qt::white);
    painter->setFont(m_idFont);
    // "%02d" pads single digits: id 3 is drawn as "ID-03".
    painter->drawText(IdTextBaseline, QString::asprintf("ID-%02d", m_servoId));
    painter->restore();
}

QString steeringenginemodule::getCode() const
{
    // The placeholders are filled in order: the servo id, the fixed moving speed 716, then the
    // position.
    return CodeTemplate.arg(m_servoId).arg(MovingSpeed).arg(positionOfAngle(m_angle));
}

QString steeringenginemodule::getPythonCode() const
{
    return QString();
}

void steeringenginemodule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    // The id read from the file is not checked against any range.
    m_servoId = modulexml::readInt(element, ServoIdAttribute);
    // The keypad never lets an angle outside the range through; one from a
    // file is brought into it.
    m_angle = std::clamp(modulexml::readInt(element, AngleAttribute), MinAngle, MaxAngle);
    updateLabel();
}

void steeringenginemodule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* steeringenginemodule::clone() const
{
    return new steeringenginemodule(*this);
}

QDomElement steeringenginemodule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void steeringenginemodule::writeParams(QDomElement& element) const
{
    element.setAttribute(ServoIdAttribute, m_servoId);
    element.setAttribute(AngleAttribute, m_angle);
}

void steeringenginemodule::setParamIndex(int index)
{
    // The index is stored as the id as it is; onEditParam is where the panel's 0-based value gets
    // its +1.
    m_servoId = index;
    updateLabel();
}

void steeringenginemodule::onEditParam(int p_paramId, int p_value)
{
    // The panel's value 0 becomes servo id 1; answers carrying any other parameter id are ignored.
    if (p_paramId == ServoIdParamId)
        setParamIndex(p_value + 1);
}

void steeringenginemodule::OnSelectNumber(int key)
{
    // A key the button refuses leaves both the text and m_angle unchanged.
    if (!m_angleButton->acceptsKey(key))
        return;

    // The button shows the number followed by the degree sign; edit the
    // number alone.
    QString number = m_angleButton->text();
    number.chop(1);
    m_angleButton->setText(number);
    m_angleButton->inputKey(key);

    // If the key takes the number outside -150..150, the text from before the key comes back and
    // the tip appears, so m_angle is only ever taken from an in-range text.
    const int entered = textToInt(m_angleButton->text());
    if (entered < MinAngle || entered > MaxAngle)
    {
        m_angleButton->setText(number);
        showRangeTip();
    }
    // This reads the text after any restore, so the stored angle matches what the button shows.
    m_angle = textToInt(m_angleButton->text());
    // Empty text stays empty, without the degree sign, so the next key is not followed by a stray
    // sign.
    if (!m_angleButton->text().isEmpty())
        m_angleButton->setText(m_angleButton->text() + DegreeSign);
}

void steeringenginemodule::showRangeTip()
{
    // The tip belongs to the editing button, which the typing made.
    QPushButton* editor = m_angleButton->editor();
    // A tooltip help event is posted to the editor, so the tip appears after the event loop
    // delivers it, at the offset mapped to global coordinates.
    QCoreApplication::postEvent(editor, new QHelpEvent(QEvent::ToolTip, RangeTipOffset,
                                                       editor->mapToGlobal(RangeTipOffset)));
}
