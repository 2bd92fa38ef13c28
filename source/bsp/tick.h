/* The 1 ms system tick: the millisecond clock, the busy-wait delay, and the
 * count-downs that the tick decrements for other drivers. */
#ifndef TICK_H
#define TICK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Written only by the tick (and cleared by reset_time). */
extern volatile uint32_t SystemTimeCnt;
/* Count-down of Delay_ms. */
extern volatile int32_t TimingDelay;
/* Supervision state, kept for whoever reads the last battery sample. */
extern volatile uint16_t hwBattRefreshTimer;
extern volatile int32_t batt;
extern volatile int32_t battlowtime;
extern volatile int32_t nobuttontime;
extern volatile int32_t PowerOffCnt;
/* 1 lets a held power key switch the controller off; only user programs set it. */
extern volatile uint8_t powerflag;

/* Millisecond count-downs the tick decrements while not 0. Each is defined by
 * the driver that sets it: the servo bus, the motion player, and (no writer
 * in the runtime) the Bluetooth key time-out kept here. */
extern volatile uint16_t hwServoRxTimeout;
extern volatile uint16_t hwBtKeyTimeout;
extern volatile uint16_t v_hwPlayPageInterval;

void SysTick_Handler(void);

#ifdef __cplusplus
}
#endif

#endif /* TICK_H */
