/*
 * Builds the byte payloads of the servo commands and reads the controller's angle reply. Each
 * builder returns a fresh buffer with fixed offsets. setMotors copies the step's memory directly,
 * so the bytes sent are ActionStep's in-memory layout. parseAngleReply writes into out only when
 * it returns true.
 */
#include "devicecommands.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace devicecommands
{
namespace
{
constexpr char ServoCommand = 2;
constexpr int StepPoseBytes = 48; // executionTime .. servoMask
constexpr float MaxDegrees = 150.0f;
} // namespace

QByteArray readAngle(int servoId)
{
    QByteArray payload(11, '\0');
    payload[0] = ServoCommand;
    payload[3] = char(servoId);
    payload[4] = 1;
    return payload;
}

QByteArray torque(int servoId, bool on)
{
    QByteArray payload(8, '\0');
    payload[0] = ServoCommand;
    payload[2] = 1;
    payload[3] = char(servoId);
    payload[4] = 2;
    payload[5] = on ? 1 : 0;
    return payload;
}

QByteArray setMotors(const ActionStep& step)
{
    QByteArray payload(2, '\0');
    payload.append(reinterpret_cast<const char*>(&step), StepPoseBytes);
    payload.append(4, '\0');
    return payload;
}

bool parseAngleReply(const QByteArray& reply, AngleReply& out)
{
    if (reply.size() < 9)
        return false;
    const int id = quint8(reply[4]);
    if (id < 1 || id > int(MOTION_SERVO_COUNT))
        return false;
    // The four bytes are read as a little-endian integer and copied into a float, which works
    // whatever the host byte order or alignment.
    const quint32 bits = qFromLittleEndian<quint32>(reply.constData() + 5);
    float angle = 0;
    std::memcpy(&angle, &bits, sizeof angle);
    // A garbled reply must not become a pose the servo cannot take.
    if (!std::isfinite(angle))
        return false;
    out.servoId = id;
    // E.g. a finite 170.0 is stored as 150.0.
    out.degrees = qBound(-MaxDegrees, angle, MaxDegrees);
    return true;
}
} // namespace devicecommands
