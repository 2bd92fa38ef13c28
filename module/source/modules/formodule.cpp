/*
 * The counted loop. An integer count m_n, typed on one number button, becomes the bound of the for
 * head and is saved as the n attribute. initUi runs in both constructors after m_n is set, so a
 * copy's button shows the copied count.
 */
#include "formodule.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// Every counted loop declares its own i, so a nested one hides the outer i.
const QString CodeHead = QStringLiteral("for(int i = 0;i < %1; ++i)\n{\n");
const QString CountAttribute = QStringLiteral("n");
} // namespace

forModule::forModule(int type, const QString& iconPath, const QString& imagePath,
                     const QString& caption)
    : loopBlock(type, iconPath, imagePath, caption, loopshape::CountedLoop)
{
    initUi();
}

forModule::forModule(const forModule& other) : loopBlock(other), m_n(other.m_n)
{
    initUi();
}

void forModule::initUi()
{
    // Built once, and shared by the buttons of every block.
    static const QString style =
        buttonStyle(QStringLiteral(":/select_time__nol_40x80.png"),
                    QStringLiteral(":/select_time__pre_40x80.png"), StyleImage::Border,
                    StyleText::Plain, StyleGap::Blanks29);
    // The button starts with the count in plain decimal: a count of 5 shows "5".
    m_button = newNumberButton(this, OneButtonRect, style, CountKeys, QString::number(m_n));
    connectClick(m_button, [this] { OnSetNumber(CountKeys); });
    relayTypedKeys(m_button, this, RefusedKeys::PassOn);
}

QString forModule::codeHead() const
{
    // A count of 3 gives "for(int i = 0;i < 3; ++i)" followed by the opening brace line.
    return CodeHead.arg(m_n);
}

void forModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, CountAttribute);
    // The count as the file has it, "012" included.
    m_button->setText(element.attribute(CountAttribute));
}

void forModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* forModule::clone() const
{
    return new forModule(*this);
}

QDomElement forModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void forModule::writeParams(QDomElement& element) const
{
    // m_n is written, not the button text, so the saved count is the parsed number.
    element.setAttribute(CountAttribute, m_n);
}

void forModule::OnSelectNumber(int key)
{
    // Each typed key goes to applyNumberKey together with the button and m_n, the same call the
    // timed drive blocks use.
    applyNumberKey(m_button, key, m_n);
}
