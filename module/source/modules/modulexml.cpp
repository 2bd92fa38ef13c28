/*
 * Converts numbers to and from attribute text for the project file, with fixed precision, and
 * builds detached "module" elements. Every reader parses with QString's own conversions, which
 * give 0 on failure.
 */
#include "modulexml.h"

#include <QDomDocument>

namespace modulexml
{
namespace
{
constexpr int PositionDigits = 16;
constexpr int FloatDigits = 6;
} // namespace

QString positionText(double value)
{
    // For example, 100.0 gives "100" and 12.5 gives "12.5".
    return QString::number(value, 'g', PositionDigits);
}

QString floatText(float value)
{
    // Widened to double first. Six significant digits keep, for example, 0.1f as "0.1" instead of
    // its long double expansion.
    return QString::number(double(value), 'g', FloatDigits);
}

int readInt(const QDomElement& element, const QString& name)
{
    // Parses as decimal only, so "0x10" reads as 0.
    return element.attribute(name).toInt(nullptr, 10);
}

double readDouble(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toDouble();
}

float readFloat(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toFloat();
}
QDomElement createParamElement()
{
    // The element belongs to this static document, which is never destroyed, so the returned
    // handle stays valid.
    static QDomDocument paramDocument;
    return paramDocument.createElement(QStringLiteral("module"));
}
} // namespace modulexml
