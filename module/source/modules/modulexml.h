#pragma once

#include <QDomElement>
#include <QString>

// Number forms of the project file, shared by every block class.
namespace modulexml
{
// Positions: up to 16 significant digits, whole numbers without a point.
QString positionText(double value);
// Float parameters: shortest form with up to 6 significant digits (1, 2.5).
QString floatText(float value);

// Attribute readers: a missing or malformed attribute reads as 0.
int readInt(const QDomElement& element, const QString& name);
double readDouble(const QDomElement& element, const QString& name);
float readFloat(const QDomElement& element, const QString& name);

// A free "module" element for paramElement, made from one document that lives
// until exit, so the element outlives the call.
QDomElement createParamElement();
} // namespace modulexml
