#pragma once

#include <QString>

// Angles in the motion editor are centidegrees (-15000..15000, 100 per
// degree); the block holds servo positions (0..1023, 512 = centre, 888 units
// per 300 degrees). Every division truncates toward zero.
namespace motionangles
{
constexpr int MinAngle = -15000;
constexpr int MaxAngle = 15000;
constexpr int AngleStep = 100; // one degree

int positionToCentidegrees(qint16 position);
qint16 centidegreesToPosition(int centidegrees);

// "15.05", "-0.50", "0.00".
QString angleText(int centidegrees);
// "-0.5" gives -50, "15.05" gives 1505, "7" gives 700; other shapes give 0.
int angleFromText(const QString& text);

// Seconds of a 10 ms time with up to 6 significant digits ("1", "0.5").
QString secondsText(int hundredths);
// Seconds with two decimals ("1.00").
QString secondsTwoDecimals(int hundredths);
// A seconds text to 10 ms units, rounded; text that is no number gives 0.
int hundredthsFromText(const QString& text);
} // namespace motionangles
