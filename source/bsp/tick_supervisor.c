/*
 * Decides, once per millisecond, the one action the tick handler takes, from the counters carried
 * between ticks and this tick's inputs. tick_step checks in a fixed order (Stop key, USB cable,
 * battery, inactivity, power key) and returns at the first that fires, so the checks after it
 * leave their counters untouched on that tick. The caller asks tick_battery_due first and reads
 * the battery only then, because sample_battery takes the reading exactly when the refresh timer
 * is 0.
 */
#include "tick_supervisor.h"

bool tick_battery_due(const TickSupervision* state)
{
    return state->hwBattRefreshTimer == 0;
}

static void sample_battery(TickSupervision* state, int32_t reading)
{
    if (state->hwBattRefreshTimer == 0)
    {
        state->hwBattRefreshTimer = kBatterySamplePeriod;
        state->batt = reading;
        /* A run of low readings counts up, and any reading at or above kBatteryLowLevel restarts
           it. The timer is reloaded to 300 and sampling happens at 0, so samples come 301 ticks
           apart and power goes off on the seventh low sample in a row. */
        state->battlowtime = reading < kBatteryLowLevel ? state->battlowtime + 1 : 0;
    }
    else
    {
        --state->hwBattRefreshTimer;
    }
}

static void watch_keys(TickSupervision* state, uint8_t keys, bool motionRunning)
{
    if (keys == 0)
    {
        ++state->nobuttontime;
        state->PowerOffCnt = 0;
    }
    else
    {
        /* Any key word other than power alone (power pressed with another key, say) neither counts
           nor clears PowerOffCnt, and the count resumes from where it was. */
        if (keys == kKeyPowerAlone)
        {
            ++state->PowerOffCnt;
        }
        state->nobuttontime = 0;
    }
    if (motionRunning)
    {
        state->nobuttontime = 0; /* a playing motion counts as activity */
    }
}

TickAction tick_step(TickSupervision* state, const TickInputs* in)
{
    if (in->schedulerStarted && in->stopKey)
    {
        state->PowerOffCnt = 0;
        return TICK_STOP_AND_RESET;
    }
    if (in->usbConnected)
    {
        return TICK_RESET;
    }
    sample_battery(state, in->battery);
    if (state->battlowtime > kBatteryLowSamples)
    {
        return TICK_POWER_OFF;
    }
    watch_keys(state, in->keys, in->motionRunning);
    if (state->nobuttontime > kInactivityLimitMs)
    {
        return TICK_POWER_OFF;
    }
    /* With kPowerKeyHoldMs at 1000, this fires on the 1001st tick that power alone is held, and
       only while powerflag is exactly 1. */
    if (in->powerflag == 1 && state->PowerOffCnt > kPowerKeyHoldMs)
    {
        state->PowerOffCnt = 0; /* the stop sequence clears it */
        return TICK_POWER_KEY_OFF;
    }
    return TICK_CARRY_ON;
}
