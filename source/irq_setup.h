/* An interrupt's NVIC entry, priorities and enable, in a line. */
#ifndef IRQ_SETUP_H
#define IRQ_SETUP_H

#include "stm32f10x.h"

static inline void irq_setup(uint8_t irq, uint8_t preemption, uint8_t sub_priority)
{
    NVIC_InitTypeDef init;
    init.NVIC_IRQChannel = irq;
    init.NVIC_IRQChannelPreemptionPriority = preemption;
    init.NVIC_IRQChannelSubPriority = sub_priority;
    init.NVIC_IRQChannelCmd = ENABLE;
    NVIC_Init(&init);
}

#endif /* IRQ_SETUP_H */
