#include "shuzimodule.h"

#include "displayport.h"
#include "symbolface.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

namespace
{
const QString CodeTemplate = QStringLiteral("disp_symble(%1,%2);");
constexpr int ExpressionSet = 3;
constexpr int ChoiceCount = 10;
constexpr int FirstDigitCode = 9;
} // namespace

int shuziModule::symbolCode(int index)
{
    // An index from a file outside the digits would name a code past the
    // runtime's table, or another symbol.
    return index >= 0 && index < ChoiceCount ? FirstDigitCode + index
                                             : symbolface::QuestionMarkCode;
}

shuziModule::shuziModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(displayport::DefaultPort)
{
    initUi();
}

shuziModule::shuziModule(const shuziModule& other)
    : supermodule(other), m_port(other.m_port), m_n(other.m_n)
{
    initUi();
}

void shuziModule::initUi()
{
    symbolface::buildFace(this, ExpressionSet, m_port, m_symbolProxy, m_symbolButton, m_portProxy,
                          m_portButton);
}

void shuziModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbolface::paintChoice(painter, ExpressionSet, m_n);
}

QString shuziModule::getCode() const
{
    return symbolface::code(CodeTemplate, m_port, symbolCode(m_n));
}

QString shuziModule::getPythonCode() const
{
    return QString();
}

void shuziModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    symbolface::readParams(element, m_port, m_n, m_portButton);
}

void shuziModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    symbolface::writeParams(element, m_port, m_n);
}

supermodule* shuziModule::clone() const
{
    return new shuziModule(*this);
}

QDomElement shuziModule::paramElement() const
{
    return symbolface::paramElement(m_port, m_n);
}

void shuziModule::setParamIndex(int index)
{
    symbolface::applyPortIndex(index, m_port, m_portButton);
}

void shuziModule::OnSelectNumber(int index)
{
    m_n = index;
}
