// The tick supervises the battery and the keys on every millisecond. A test
// board brought up without the whole bring-up still needs the ADC scanning, so
// the battery reads the simulated charged pack rather than an empty buffer,
// and the counters a power-up starts with, so no low samples or idle time left
// by an earlier test switch the power off in the middle of this one.
#pragma once

#include "bsp.h"
#include "tick.h"

inline void tick_supervision_power_up()
{
    adc_init();
    hwBattRefreshTimer = 0;
    batt = 0;
    battlowtime = 0;
    nobuttontime = 0;
    PowerOffCnt = 0;
}
