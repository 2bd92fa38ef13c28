/*
 * Fakes for the runtime calls GoLine makes, all acting on the single global robot. Motor commands
 * and screen texts are appended to its lists, and analog reads come from its sensor script at the
 * current virtual time. Virtual time moves 1 ms per read, by each wait, and by distance/1000 per
 * distance move. reset gives a default robot between tests.
 */
#include "scripted_robot.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "eeprom.h"
#include "vantrel.h"

ScriptedRobot robot;

void ScriptedRobot::reset()
{
    *this = ScriptedRobot();
}

extern "C" {

void set_motor(int32_t motor, int32_t speed)
{
    robot.motors.push_back({motor, speed});
}

// Only motors whose bit is set in mask are recorded, numbered from 1; bit 0 is motor 1.
void set_motor_ad(int32_t mask, int32_t distance, int32_t s1, int32_t s2, int32_t s3, int32_t s4)
{
    const int32_t speeds[4] = {s1, s2, s3, s4};
    for (int i = 0; i < 4; ++i)
    {
        if (mask & (1 << i))
        {
            robot.motors.push_back({i + 1, speeds[i]});
        }
    }
    robot.time += distance / 1000.0;
}

int32_t KT_AI(int32_t port)
{
    // Aborts the whole run once the read cap is passed, so a loop that never ends fails instead of
    // hanging.
    if (++robot.sensorReads > robot.maxSensorReads)
    {
        std::fprintf(stderr, "the library never stopped reading sensors\n");
        std::abort();
    }
    robot.time += 0.001;
    return robot.sensors(port, robot.time);
}

int32_t button_state(int32_t button)
{
    if (button != 1)
    {
        return 0;
    }
    // Toggles on each look, so successive reads of Enter give 1, 0, 1 and so on; any other button
    // reads 0.
    robot.enterHeld = !robot.enterHeld;
    return robot.enterHeld ? 1 : 0;
}

void wait(float seconds)
{
    robot.waits.push_back(seconds);
    robot.time += seconds;
}

float seconds(void)
{
    return float(robot.time);
}

void Printf(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    // Texts longer than 255 characters are cut to fit the buffer.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    robot.screen.push_back(text);
}

uint16_t ReadEEPROM(uint8_t slot)
{
    // Stored values of 4096 or more read back as 4095.
    return robot.eeprom[slot] >= 4096 ? 4095 : robot.eeprom[slot];
}
void WriteEEPROM(uint8_t slot, uint16_t value)
{
    robot.eeprom[slot] = value;
}

} // extern "C"
