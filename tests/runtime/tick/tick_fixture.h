// A controller with the tick's own drivers (keys, power, LCD) on the
// simulated chip, and recording fakes for the drivers the tick calls into.
#ifndef TICK_FIXTURE_H
#define TICK_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime_api.h"

#include "host_kernel.h"
#include "periph_sim.h"

// The fake wait() in driver_fakes.c hands each call here.
extern "C" void tick_fake_on_wait(float seconds);

// What the fakes saw, in order.
extern std::vector<std::string> g_events;
extern int32_t g_battery;
extern uint8_t g_motionRunning;
// Runs inside the fake wait(), e.g. to let a key bounce.
extern std::function<void()> g_onWait;

class TickTest : public ::testing::Test
{
public:
    static bool powerHeld() { return periph_sim_pin_output('F', 11) != 0; }
    static bool backlightOn() { return periph_sim_pin_output('A', 10) != 0; }

protected:
    void SetUp() override;
    void TearDown() override;

    static void pressEnter(bool down) { periph_sim_pin_drive('F', 13, down ? 0 : 1); }
    static void pressStop(bool down) { periph_sim_pin_drive('D', 11, down ? 1 : 0); }
    static void plugUsb(bool in) { periph_sim_pin_drive('F', 3, in ? 1 : 0); }
    static bool screenBlank();
};

#endif
