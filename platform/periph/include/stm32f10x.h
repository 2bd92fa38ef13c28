/*
 * Everything runtime code needs of the microcontroller: the register map,
 * the core functions and the peripheral library. Include only this header.
 */
#ifndef STM32F10X_H
#define STM32F10X_H

#include "periph_access.h"
#include "periph_bits.h"
#include "periph_regs.h"
#include "periph_types.h"

#include "periph_core.h"
#include "periph_misc.h"

#include "periph_adc.h"
#include "periph_dac.h"
#include "periph_dma.h"
#include "periph_flash.h"
#include "periph_fsmc.h"
#include "periph_gpio.h"
#include "periph_iwdg.h"
#include "periph_rcc.h"
#include "periph_spi.h"
#include "periph_tim.h"
#include "periph_usart.h"

#endif /* STM32F10X_H */
