/* The ten software I2C channels of the sensor ports: one record per channel. */
#ifndef I2C_BUS_H
#define I2C_BUS_H

#include <stdint.h>

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    GPIO_TypeDef *sda_port;
    uint32_t sda_clock; /* RCC_APB2Periph_GPIOx of the SDA port */
    uint32_t sda_pin;
    GPIO_TypeDef *scl_port;
    uint32_t scl_clock;
    uint32_t scl_pin;
} I2cChannel;

enum { kI2cChannels = 10 };

extern const I2cChannel tI2cResource[kI2cChannels];

/* Every channel's pins, then each bus to idle (SCL low, SDA high, SCL high).
 * A null table does nothing. */
void i2c_inteface_init(const I2cChannel *table);

#ifdef __cplusplus
}
#endif

#endif /* I2C_BUS_H */
