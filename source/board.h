/* Fixed facts of the controller board and the image's place in flash. */
#ifndef BOARD_H
#define BOARD_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    kCoreClockHz = 72000000,     /* 8 MHz crystal x 9 */
    kInternalClockHz = 8000000,  /* fallback when the crystal does not start */
    kSysclkSourcePll = 0x08,     /* RCC_GetSYSCLKSource() while the PLL drives the core */
};

#define kImageBase 0x08050000u   /* vector table of this image */
#define kImageOffset 0x00050000u /* the same, relative to the start of flash */
#define kImageMaxBytes (96u * 2048u)
#define kResidentBase 0x08004000u

/* Core clock after SystemInit, in Hz. */
extern uint32_t SystemCoreClock;

/* Clock and vector table set-up, run by the reset entry before main. */
void SystemInit(void);

/* Stops the controller for good: on the board an endless loop (the watchdog
 * resets the chip once the tick no longer reloads it); in the host simulation
 * it returns so that the test regains control. */
void board_halt(void);

#ifdef __cplusplus
}
#endif

#endif /* BOARD_H */
