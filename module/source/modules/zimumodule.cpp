#include "zimumodule.h"

#include "displayport.h"
#include "symbolface.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

namespace
{
const QString CodeTemplate = QStringLiteral("disp_symble(%1, %2);");
constexpr int ExpressionSet = 4;
constexpr int ChoiceCount = 26;
constexpr int FirstLetterCode = 19;
} // namespace

int zimuModule::symbolCode(int index)
{
    // An index from a file outside the letters would name a code past the
    // runtime's table, or another symbol.
    return index >= 0 && index < ChoiceCount ? FirstLetterCode + index
                                             : symbolface::QuestionMarkCode;
}

zimuModule::zimuModule(int type, const QString& iconPath, const QString& imagePath,
                       const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(displayport::DefaultPort)
{
    initUi();
}

zimuModule::zimuModule(const zimuModule& other)
    : supermodule(other), m_port(other.m_port), m_n(other.m_n)
{
    initUi();
}

void zimuModule::initUi()
{
    symbolface::buildFace(this, ExpressionSet, m_port, m_symbolProxy, m_symbolButton, m_portProxy,
                          m_portButton);
}

void zimuModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbolface::paintChoice(painter, ExpressionSet, m_n);
}

QString zimuModule::getCode() const
{
    return symbolface::code(CodeTemplate, m_port, symbolCode(m_n));
}

QString zimuModule::getPythonCode() const
{
    return QString();
}

void zimuModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    symbolface::readParams(element, m_port, m_n, m_portButton);
}

void zimuModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    symbolface::writeParams(element, m_port, m_n);
}

supermodule* zimuModule::clone() const
{
    return new zimuModule(*this);
}

QDomElement zimuModule::paramElement() const
{
    return symbolface::paramElement(m_port, m_n);
}

void zimuModule::setParamIndex(int index)
{
    symbolface::applyPortIndex(index, m_port, m_portButton);
}

void zimuModule::OnSelectNumber(int index)
{
    m_n = index;
}
