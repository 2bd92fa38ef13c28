/* The decisions of the 1 ms tick, as a pure step: the supervision counters
 * and this tick's inputs go in, the one thing the handler must do comes out.
 * Both builds' SysTick_Handler call it, so its rules are tested on the host. */
#ifndef TICK_SUPERVISOR_H
#define TICK_SUPERVISOR_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kBatterySamplePeriod = 300,  /* ticks between samples, less one */
    kBatteryLowLevel = 1918,     /* readings below this count as low */
    kBatteryLowSamples = 6,      /* more than this many low samples in a row: off */
    kInactivityLimitMs = 600000, /* more than ten minutes without a key: off */
    kPowerKeyHoldMs = 1000,      /* power key held longer than this: off */
    kKeyPowerAlone = 0x1,        /* key word with only Enter, the power key */
};

/* The counters the tick keeps from one millisecond to the next. */
typedef struct
{
    uint16_t hwBattRefreshTimer;
    int32_t batt;
    int32_t battlowtime;
    int32_t nobuttontime;
    int32_t PowerOffCnt;
} TickSupervision;

typedef struct
{
    bool schedulerStarted;
    bool stopKey; /* PD11 high, read once without debounce */
    bool usbConnected;
    int32_t battery;    /* read only when tick_battery_due() said so */
    uint8_t keys;       /* get_Button_Fast() */
    bool motionRunning; /* a motion page is playing */
    uint8_t powerflag;
} TickInputs;

typedef enum
{
    TICK_CARRY_ON,       /* count time, reload the watchdog, count down */
    TICK_STOP_AND_RESET, /* Stop key: stop the outputs, then reset (before counting time) */
    TICK_RESET,          /* USB cable: reset at once (after counting time) */
    TICK_POWER_OFF,      /* battery or inactivity: torque off, power off, starve the watchdog */
    TICK_POWER_KEY_OFF,  /* power key: stop the outputs, power off, keep the watchdog fed */
} TickAction;

/* Whether this tick takes a battery sample (the caller then reads it into
 * TickInputs.battery). */
bool tick_battery_due(const TickSupervision* state);

/* One millisecond of supervision, in the handler's order; stops at the first
 * action that ends the tick. */
TickAction tick_step(TickSupervision* state, const TickInputs* in);

#ifdef __cplusplus
}
#endif

#endif /* TICK_SUPERVISOR_H */
