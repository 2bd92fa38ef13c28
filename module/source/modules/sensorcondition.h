#pragma once

// The sensor condition shared by the sensor loops and the sensor wait blocks:
// a sensor port chosen on the port pop-up and a condition flag chosen on the
// condition pop-up. Each class keeps the fields itself (port button, condition
// button, port, flag); these helpers give them one behaviour.

#include <QRect>
#include <QString>

class QDomElement;
class FaceButton;
class supermodule;

namespace sensorcondition
{
inline const QString PortAttribute = QStringLiteral("port");
inline const QString FlagAttribute = QStringLiteral("bInfread");
constexpr int PortPopupKind = 3;
// What the condition pop-ups pass for their first and second picture.
constexpr int FlagTrueIndex = 5;
constexpr int FlagFalseIndex = 6;

struct Sensor
{
    int defaultPort;
    int flagPopupKind;
    const char* truePicture;  // 32 x 32, the first button of the condition pop-up
    const char* falsePicture; // 32 x 32, the second button
    const char* trueOperator;
    const char* falseOperator;
};

// KT_AI(port) against 500.
inline constexpr Sensor Infrared{4, 2, ":/infread_body.png", ":/infread_nobody.png", ">", "<"};
// switch_state(port) against 0.
inline constexpr Sensor Touch{5,    4,   ":/until_touch_down_icon.png", ":/until_touch_up_icon.png",
                              "==", "!="};

// The two face buttons, condition button first, each embedded in its own
// proxy at its rectangle; their clicks open the condition and the port
// pop-ups centred under them.
void buildFace(supermodule* block, const Sensor& sensor, int port, const QRect& conditionRect,
               const QRect& portRect, FaceButton*& conditionButton, FaceButton*& portButton);

// Index 5 and 6 set the flag; any other index sets the port to index + 1.
void applyParamIndex(int index, int& port, bool& flag, FaceButton* portButton);

// The template's %1 filled with the port and %2 with the flag's operator.
QString code(const QString& codeTemplate, const Sensor& sensor, int port, bool flag);

QString conditionPicture(const Sensor& sensor, bool flag);

// "port" as a decimal integer and "bInfread" as 1 or 0.
void writeParams(QDomElement& element, int port, bool flag);
// The flag is true only for a "bInfread" that reads as the integer 1; the port
// button then shows the port read.
void readParams(const QDomElement& element, int& port, bool& flag, FaceButton* portButton);
// paramElement names the port only.
QDomElement paramElement(int port);
} // namespace sensorcondition
