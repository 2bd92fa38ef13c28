/*
 * Implements what every symbol display block shares, driven by the SymbolKind each subclass passes
 * in: its icon set for the face and painting, its code template, and its rule from picture index
 * to LED symbol code. The block's own state is the chosen picture index m_n and the display port
 * m_port. Face building, painting, XML and code text all go through symbolface, so every symbol
 * block stores and emits the same way.
 */
#include "symbolblock.h"

#include "displayport.h"
#include "symbolface.h"

symbolBlock::symbolBlock(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption, const SymbolKind& kind)
    : supermodule(type, iconPath, imagePath, caption), m_port(displayport::DefaultPort),
      m_kind(&kind)
{
    initUi();
}

symbolBlock::symbolBlock(const symbolBlock& other)
    : supermodule(other), m_port(other.m_port), m_n(other.m_n), m_kind(other.m_kind)
{
    // The copy gets its own new buttons here, and the port button shows the copied port.
    initUi();
}

void symbolBlock::initUi()
{
    symbolface::buildFace(this, m_kind->expressionSet, m_port, m_symbolButton, m_portButton);
}

void symbolBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    symbolface::paintChoice(painter, m_kind->expressionSet, m_n);
}

QString symbolBlock::getCode() const
{
    // The kind's symbolCode maps m_n, including an index read from a file, to the code that fills
    // the template's %2.
    return symbolface::code(QString::fromLatin1(m_kind->codeTemplate), m_port,
                            m_kind->symbolCode(m_n));
}

QString symbolBlock::getPythonCode() const
{
    return QString();
}

void symbolBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    // The common attributes come first, then port and n; the port button's text is updated because
    // the button was built with the old port.
    symbolface::readParams(element, m_port, m_n, m_portButton);
}

void symbolBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    symbolface::writeParams(element, m_port, m_n);
}

QDomElement symbolBlock::paramElement() const
{
    return symbolface::paramElement(m_port, m_n);
}

void symbolBlock::setParamIndex(int index)
{
    // The port pop-up's choice arrives here as an index and becomes the port.
    symbolface::applyPortIndex(index, m_port, m_portButton);
}

void symbolBlock::OnSelectNumber(int index)
{
    m_n = index;
}
