#pragma once

// What the four symbol display blocks share: a symbol button that opens the
// class's expression icon set, a display port button, their attributes
// ("port" and "n") and their painting.

#include <QString>

class QDomElement;
class QPainter;
class FaceButton;
class supermodule;

namespace symbolface
{
inline const QString SymbolAttribute = QStringLiteral("n");
constexpr int SymbolCount = 53;
// The question mark: what a symbol index without a symbol falls back to.
constexpr int QuestionMarkCode = 0;

// The symbol button (first) and the port button, each in its own proxy.
void buildFace(supermodule* block, int expressionSet, int port, FaceButton*& symbolButton,
               FaceButton*& portButton);

// The port pop-up's index 0 is port 2; the button shows the new port.
void applyPortIndex(int index, int& port, FaceButton* portButton);

// The template's %1 filled with the emitted port, then %2 with the code.
QString code(const QString& codeTemplate, int port, int symbolCode);

// Picture n of the expression icon set (":/expression/<set>/<n>.png").
QString picturePath(int expressionSet, int n);
// The expression background, then picture n centred; an index without a
// picture leaves the background alone.
void paintChoice(QPainter* painter, int expressionSet, int n);

void writeParams(QDomElement& element, int port, int n);
// The port button then shows the port read.
void readParams(const QDomElement& element, int& port, int& n, FaceButton* portButton);
QDomElement paramElement(int port, int n);
} // namespace symbolface
