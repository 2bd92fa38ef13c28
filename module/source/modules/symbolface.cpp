/*
 * Builds and serves the parts common to symbol display blocks: two face buttons wired to the
 * owning block's slots, the port mapping from the pop-up index, code text, painting and the port
 * and n attributes. The block keeps the port and index, and these functions read or write them
 * through the references passed in. The XML writer and paramElement use the same attribute names,
 * so both produce one format.
 */
#include "symbolface.h"

#include "blockpattern.h"
#include "displayport.h"
#include "expressionface.h"
#include "modulexml.h"
#include "supermodule.h"

#include <QDomElement>

using namespace blockpattern;

namespace symbolface
{
namespace
{
// Built once, and shared by the buttons of every block.
const QString& symbolButtonStyle()
{
    // A function-local static is built on first use and then reused for every later button.
    static const QString style =
        buttonStyle(QStringLiteral(":/expression/expression_down_nol_60x40.png"),
                    QStringLiteral(":/expression/expression_down_pre_60x40.png"),
                    StyleImage::Border, StyleText::Plain, StyleGap::Blanks29);
    return style;
}

const QString& portButtonStyle()
{
    static const QString style =
        buttonStyle(QStringLiteral(":/expression/expression_down_r_nol_60x40.png"),
                    QStringLiteral(":/expression/expression_down_r_pre_60x40.png"),
                    StyleImage::Border, StyleText::White, StyleGap::Blanks29);
    return style;
}
} // namespace

void buildFace(supermodule* block, int expressionSet, int port, FaceButton*& symbolButton,
               FaceButton*& portButton)
{
    symbolButton = newPopupButton(block, FirstOfTwoButtonRect, symbolButtonStyle(), false);
    // A click asks the block to open the expression icon set that was passed in.
    connectClick(symbolButton, [block, expressionSet] { block->OnSetExpression(expressionSet); });

    portButton =
        newValueButton(block, SecondOfTwoButtonRect, portButtonStyle(), QString::number(port));
    // The lambda keeps its own copy of the pointer, not the caller's reference parameter.
    FaceButton* portHolder = portButton;
    connectClick(portButton, [block, portHolder] {
        // The pop-up is placed by the button's horizontal centre.
        block->OnSetParamByPos(displayport::PortPopupKind, buttonCentreX(portHolder));
    });
}

void applyPortIndex(int index, int& port, FaceButton* portButton)
{
    // Index 0 maps to FirstPopupPort and each later index to the next port; the button text then
    // follows the stored port.
    port = index + displayport::FirstPopupPort;
    portButton->setText(QString::number(port));
}

QString code(const QString& codeTemplate, int port, int symbolCode)
{
    // The first arg fills %1, the second %2: "disp_symble(%1, %2);" with code 5 reads
    // "disp_symble(<emitted port>, 5);".
    return codeTemplate.arg(displayport::emittedPort(port)).arg(symbolCode);
}

QString picturePath(int expressionSet, int n)
{
    // Set 2 and n 3 give ":/expression/2/3.png".
    return QStringLiteral(":/expression/%1/%2.png").arg(expressionSet).arg(n);
}

void paintChoice(QPainter* painter, int expressionSet, int n)
{
    // The background goes down first, so the picture is drawn over it.
    drawPicture(painter, expressionface::Background);
    drawCentredPicture(painter, picturePath(expressionSet, n));
}

void writeParams(QDomElement& element, int port, int n)
{
    element.setAttribute(displayport::PortAttribute, port);
    element.setAttribute(SymbolAttribute, n);
}

void readParams(const QDomElement& element, int& port, int& n, FaceButton* portButton)
{
    port = modulexml::readInt(element, displayport::PortAttribute);
    n = modulexml::readInt(element, SymbolAttribute);
    // The button was built with the earlier port, so its text is set again here.
    portButton->setText(QString::number(port));
}

QDomElement paramElement(int port, int n)
{
    QDomElement element = modulexml::createParamElement();
    // The same two attributes as a saved block, on a fresh param element.
    writeParams(element, port, n);
    return element;
}
} // namespace symbolface
