#pragma once

#include <QByteArray>
#include <QList>

#include "motion_file.h"

// Payloads of the controller's servo commands, as one command packet each
// carries them from its offset 4, and the angle reply they are answered with.
namespace devicecommands
{
// 02 00 00 id 01 00 00 00 00 00 00
QByteArray readAngle(int servoId);
// 02 00 01 id 02 on 00 00
QByteArray torque(int servoId, bool on);
// 00 00, the step's first 48 bytes (times, positions, mask), 00 00 00 00.
QByteArray setMotors(const ActionStep& step);

struct AngleReply
{
    int servoId = 0;
    float degrees = 0;
};

// Byte 4 the servo id, bytes 5..8 the angle in degrees as a little-endian
// single. False for a reply too short, for an id outside 1..20 and for an
// angle that is no finite number; others are clamped to the servo's range.
bool parseAngleReply(const QByteArray& reply, AngleReply& out);
} // namespace devicecommands
