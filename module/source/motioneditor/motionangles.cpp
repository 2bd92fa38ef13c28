/*
 * Converts servo positions to and from centidegrees, and turns angles and 10 ms times into texts
 * and back. Each function stands alone and keeps no state.
 */
#include "motionangles.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace motionangles
{
namespace
{
QString tr(const char* text)
{
    return QCoreApplication::translate("editActionWindow", text);
}
} // namespace

int positionToCentidegrees(qint16 position)
{
    // Position 400 gives 112 * 30000 / 888 = 3783, and any position above 512 gives a negative
    // angle.
    return (512 - int(position)) * 30000 / 888;
}

qint16 centidegreesToPosition(int centidegrees)
{
    // For 1500 centidegrees, -1332000 / 30000 truncates to -44, which gives position 468.
    return qint16(512 + (-888 * centidegrees) / 30000);
}

QString angleText(int centidegrees)
{
    const int magnitude = qAbs(centidegrees);
    const QString hundredths = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    // A whole part of 0 carries no sign of its own.
    if (centidegrees < 0 && centidegrees > -100)
        return tr("-%1.%2").arg(magnitude / 100).arg(hundredths);
    return tr("%1.%2").arg(centidegrees / 100).arg(hundredths);
}

int angleFromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() == 1)
        return parts[0].toInt() * 100;
    if (parts.size() != 2)
        return 0;
    const int whole = parts[0].toInt();
    // Digits past the second are dropped, so "1.234" gives 123.
    int fraction = parts[1].left(2).toInt();
    if (parts[1].size() == 1)
        fraction *= 10; // a single digit counts tenths
    // The sign comes from the text, because a whole part of "-0" reads as 0: "-0.5" gives -50.
    return text.contains(QLatin1Char('-')) ? whole * 100 - fraction : whole * 100 + fraction;
}

QString secondsText(int hundredths)
{
    return QString::number(hundredths / 100.0, 'g', 6);
}

QString secondsTwoDecimals(int hundredths)
{
    return QString::number(hundredths / 100.0, 'f', 2);
}

int hundredthsFromText(const QString& text)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return 0;
    return int(std::lround(seconds * 100));
}
} // namespace motionangles
