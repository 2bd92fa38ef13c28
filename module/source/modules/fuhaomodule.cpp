#include "fuhaomodule.h"

#include "displayport.h"
#include "symbolface.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

#include <iterator>

namespace
{
const QString CodeTemplate = QStringLiteral("disp_symble(%1, %2);");
constexpr int ExpressionSet = 1;
// Picture i of expression icon set 1 shows the LED symbol of code
// SymbolCodes[i]: the big heart first, the question mark sixth.
constexpr int SymbolCodes[] = {45, 1, 2, 3, 4, 0, 46, 47, 48, 49, 50, 51, 52};
constexpr int ChoiceCount = int(std::size(SymbolCodes));
} // namespace

int fuhaoModule::symbolCode(int index)
{
    return index >= 0 && index < ChoiceCount ? SymbolCodes[index] : symbolface::QuestionMarkCode;
}

fuhaoModule::fuhaoModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(displayport::DefaultPort)
{
    initUi();
}

fuhaoModule::fuhaoModule(const fuhaoModule& other)
    : supermodule(other), m_port(other.m_port), m_n(other.m_n)
{
    initUi();
}

void fuhaoModule::initUi()
{
    symbolface::buildFace(this, ExpressionSet, m_port, m_symbolProxy, m_symbolButton, m_portProxy,
                          m_portButton);
}

void fuhaoModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbolface::paintChoice(painter, ExpressionSet, m_n);
}

QString fuhaoModule::getCode() const
{
    return symbolface::code(CodeTemplate, m_port, symbolCode(m_n));
}

QString fuhaoModule::getPythonCode() const
{
    return QString();
}

void fuhaoModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    symbolface::readParams(element, m_port, m_n, m_portButton);
}

void fuhaoModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    symbolface::writeParams(element, m_port, m_n);
}

supermodule* fuhaoModule::clone() const
{
    return new fuhaoModule(*this);
}

QDomElement fuhaoModule::paramElement() const
{
    return symbolface::paramElement(m_port, m_n);
}

void fuhaoModule::setParamIndex(int index)
{
    symbolface::applyPortIndex(index, m_port, m_portButton);
}

void fuhaoModule::OnSelectNumber(int index)
{
    m_n = index;
}
