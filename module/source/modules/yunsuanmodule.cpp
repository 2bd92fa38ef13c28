#include "yunsuanmodule.h"

#include "displayport.h"
#include "symbolface.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

#include <iterator>

namespace
{
const QString CodeTemplate = QStringLiteral("disp_symble(%1, %2);");
constexpr int ExpressionSet = 2;
// Picture i of expression icon set 2 shows the LED symbol of code
// SymbolCodes[i]; one table shared by every block.
constexpr int SymbolCodes[] = {5, 6, 7, 8, 4};
constexpr int ChoiceCount = int(std::size(SymbolCodes));
constexpr int FallbackCode = 5; // plus
} // namespace

int yunsuanModule::symbolCode(int index)
{
    return index >= 0 && index < ChoiceCount ? SymbolCodes[index] : FallbackCode;
}

yunsuanModule::yunsuanModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(displayport::DefaultPort)
{
    initUi();
}

yunsuanModule::yunsuanModule(const yunsuanModule& other)
    : supermodule(other), m_port(other.m_port), m_n(other.m_n)
{
    initUi();
}

void yunsuanModule::initUi()
{
    symbolface::buildFace(this, ExpressionSet, m_port, m_symbolProxy, m_symbolButton, m_portProxy,
                          m_portButton);
}

void yunsuanModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbolface::paintChoice(painter, ExpressionSet, m_n);
}

QString yunsuanModule::getCode() const
{
    return symbolface::code(CodeTemplate, m_port, symbolCode(m_n));
}

QString yunsuanModule::getPythonCode() const
{
    return QString();
}

void yunsuanModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    symbolface::readParams(element, m_port, m_n, m_portButton);
}

void yunsuanModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    symbolface::writeParams(element, m_port, m_n);
}

supermodule* yunsuanModule::clone() const
{
    return new yunsuanModule(*this);
}

QDomElement yunsuanModule::paramElement() const
{
    return symbolface::paramElement(m_port, m_n);
}

void yunsuanModule::setParamIndex(int index)
{
    symbolface::applyPortIndex(index, m_port, m_portButton);
}

void yunsuanModule::OnSelectNumber(int index)
{
    m_n = index;
}
