/* One call per pin group: the mode and speed of GPIO_Init in a line. */
#ifndef GPIO_SETUP_H
#define GPIO_SETUP_H

#include "stm32f10x.h"

static inline void gpio_setup(GPIO_TypeDef* port, uint16_t pins, GPIOMode_TypeDef mode,
                              GPIOSpeed_TypeDef speed)
{
    GPIO_InitTypeDef init;
    init.GPIO_Pin = pins;
    init.GPIO_Mode = mode;
    init.GPIO_Speed = speed;
    GPIO_Init(port, &init);
}

#endif /* GPIO_SETUP_H */
