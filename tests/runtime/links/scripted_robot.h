// A scripted two-wheeled robot for the line-following library: the runtime
// calls GoLine makes are replaced by fakes that read a sensor script, keep
// virtual time (each sensor read takes 1 ms, wait() moves it on) and record
// the motor commands and screen texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <cstdint>

struct MotorCall
{
    int32_t motor;
    int32_t speed;
    bool operator==(const MotorCall& o) const { return motor == o.motor && speed == o.speed; }
};

struct ScriptedRobot
{
    // Reading of an analog port at a virtual time.
    std::function<int32_t(int32_t port, double time)> sensors = [](int32_t, double) { return 0; };
    double time = 0.0;
    std::vector<MotorCall> motors;
    std::vector<float> waits;
    std::vector<std::string> screen;
    uint16_t eeprom[200] = {};
    bool enterHeld = false; // the Enter key alternates pressed and released at each look
    long sensorReads = 0;
    long maxSensorReads = 2000000; // a runaway loop fails the test instead of hanging

    void reset();
};

extern ScriptedRobot robot;
