/* Power hold, backlight, USB cable sense and the ways out of the runtime. */
#ifndef POWER_H
#define POWER_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Entry of the image Run started (word 1 of its vector table). */
extern void (*RunProgram)(void);

/* Resets ADC1 and USART1, turns ADC1's DMA requests off, stops TIM4 and TIM8. */
void DisableDevice(void);

#ifdef __cplusplus
}
#endif

#endif /* POWER_H */
