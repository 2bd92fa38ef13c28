/* Fixed facts of the controller board and the image's place in flash. */
#ifndef BOARD_H
#define BOARD_H

#include <stdbool.h>
#include <stdint.h>

#include "image_layout.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kCoreClockHz = 72000000,    /* 8 MHz crystal x 9 */
    kInternalClockHz = 8000000, /* fallback when the crystal does not start */
    kSysclkSourcePll = 0x08,    /* RCC_GetSYSCLKSource() while the PLL drives the core */
};

/* Core clock after SystemInit, in Hz. */
extern uint32_t SystemCoreClock;

/* Clock and vector table set-up, run by the reset entry before main. */
void SystemInit(void);

/* Stops the controller for good: on the board an endless loop (the watchdog
 * resets the chip once the tick no longer reloads it); in the host simulation
 * it returns so that the test regains control. */
void board_halt(void);

/* The tick handler's end after switching the power off: an endless loop,
 * reloading the watchdog or not, until power falls or the watchdog resets the
 * chip. The host simulation records the parked core and returns. */
void board_park(bool reload_watchdog);

/* Leaves the runtime for the image whose vector table is at `vector_table`:
 * clears the first 32 KB of RAM (all runtime data, the kernel heap and every
 * task stack, this caller's included), then hands over as board_jump does to
 * the entry in word 1. Interrupts must be masked. The host simulation records
 * the jump and returns. */
void board_enter_image(uint32_t vector_table);

/* Hands the chip to `entry`, the reset entry of the image at `vector_table`,
 * as a reset would: the main stack pointer from word 0 and the core onto it
 * (CONTROL = 0), the vector table there; should the entry return, loops
 * forever. RAM is left as it is. Interrupts must be masked. The host
 * simulation records the jump and returns. */
void board_jump(uint32_t vector_table, void (*entry)(void));

#ifdef __cplusplus
}
#endif

#endif /* BOARD_H */
