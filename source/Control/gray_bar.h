/* The five-sensor gray bar on UART5 (PC12 transmit, PD2 receive), which also
 * carries the dance-control frame of a second device. get_Gray is in vantrel.h. */
#ifndef GRAY_BAR_H
#define GRAY_BAR_H

#include <stdint.h>

#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kGrayBaudRate = 115200,
    kGrayIrqPreemption = 3,
    kGrayIrqSubPriority = 3,
};

extern volatile uint8_t Uart5RxFrameState;

void uart5_init(void);
void UART5_IRQHandler(void);

#ifdef __cplusplus
}
#endif

#endif /* GRAY_BAR_H */
