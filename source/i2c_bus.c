/*
 * Holds the SDA and SCL pins of the ten software I2C channels and sets every pin up in one pass,
 * clocking each pin's port before configuring it. Channel 10 takes SDA and SCL from two different
 * ports, so every pin carries its own clock bit.
 */
#include "i2c_bus.h"

#include "gpio_setup.h"

/* Short names for the table only; they are undefined right after it. */
#define E RCC_APB2Periph_GPIOE
#define G RCC_APB2Periph_GPIOG

const I2cChannel tI2cResource[kI2cChannels] = {
    {GPIOE, E, GPIO_Pin_4, GPIOE, E, GPIO_Pin_3},
    {GPIOE, E, GPIO_Pin_6, GPIOE, E, GPIO_Pin_5},
    {GPIOG, G, GPIO_Pin_9, GPIOG, G, GPIO_Pin_10},
    {GPIOG, G, GPIO_Pin_11, GPIOG, G, GPIO_Pin_12},
    {GPIOG, G, GPIO_Pin_13, GPIOG, G, GPIO_Pin_14},
    {GPIOE, E, GPIO_Pin_14, GPIOE, E, GPIO_Pin_15},
    {GPIOG, G, GPIO_Pin_5, GPIOG, G, GPIO_Pin_2},
    {GPIOG, G, GPIO_Pin_3, GPIOG, G, GPIO_Pin_4},
    {GPIOE, E, GPIO_Pin_13, GPIOE, E, GPIO_Pin_12},
    {GPIOG, G, GPIO_Pin_1, GPIOE, E, GPIO_Pin_11}, /* SDA and SCL on two ports */
};

#undef E
#undef G

void i2c_inteface_init(const I2cChannel *table)
{
    if (table == 0) {
        return;
    }
    for (int i = 0; i < kI2cChannels; ++i) {
        const I2cChannel *ch = &table[i];
        RCC_APB2PeriphClockCmd(ch->sda_clock, ENABLE);
        /* SDA is open-drain, so setting its bit releases the line rather than driving it; SCL is
           push-pull. */
        gpio_setup(ch->sda_port, (uint16_t)ch->sda_pin, GPIO_Mode_Out_OD, GPIO_Speed_2MHz);
        RCC_APB2PeriphClockCmd(ch->scl_clock, ENABLE);
        gpio_setup(ch->scl_port, (uint16_t)ch->scl_pin, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
        /* SCL goes low before SDA goes high, so SDA never changes while SCL is high, which I2C
           reads as a start or stop. */
        GPIO_ResetBits(ch->scl_port, (uint16_t)ch->scl_pin);
        GPIO_SetBits(ch->sda_port, (uint16_t)ch->sda_pin);
        GPIO_SetBits(ch->scl_port, (uint16_t)ch->scl_pin);
    }
}
