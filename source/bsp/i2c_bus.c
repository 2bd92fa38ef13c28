/* Software I2C on the sensor ports: the channel table, bus set-up, the bit
 * level and register transactions. */
#include "i2c_bus.h"

#include <stddef.h>

#include "gpio_setup.h"

#define E RCC_APB2Periph_GPIOE
#define G RCC_APB2Periph_GPIOG

/* One record per channel: a data line and a clock line, each with its port, that port's APB2 clock
   and its pin. The last record's lines are on GPIOG and GPIOE, so both clocks are enabled for it. */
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

/* Record index of each user port from kI2cFirstUserPort up: the first user port uses record 8, the
   last record 1. */
const uint8_t c_chI2cChannel[kI2cLastUserPort - kI2cFirstUserPort + 1] = {8, 9, 5, 6, 7,
                                                                          2, 3, 4, 0, 1};

enum
{
    kDelayLoops = 80,
    kReadBit = 1,
};

/* NULL for ports outside the user range; every bus routine below returns 0 for a NULL record, so
   an invalid port fails without touching any pin. */
const I2cChannel* i2c_user_port_channel(uint8_t port)
{
    if (port < kI2cFirstUserPort || port > kI2cLastUserPort)
    {
        return NULL;
    }
    return &tI2cResource[c_chI2cChannel[port - kI2cFirstUserPort]];
}

void i2c_inteface_init(const I2cChannel* table)
{
    if (table == NULL)
    {
        return;
    }
    for (int i = 0; i < kI2cChannels; ++i)
    {
        const I2cChannel* ch = &table[i];
        /* Latches high first: a pin that became an output driving low would
         * pull SDA down under a high SCL, a start condition every module sees. */
        GPIO_SetBits(ch->sda_port, (uint16_t)ch->sda_pin);
        GPIO_SetBits(ch->scl_port, (uint16_t)ch->scl_pin);
        RCC_APB2PeriphClockCmd(ch->sda_clock, ENABLE);
        /* SDA is open drain: writing 1 releases it to the pull-up and lets a device pull it low.
           SCL is push-pull, always driven from this side and never read back. */
        gpio_setup(ch->sda_port, (uint16_t)ch->sda_pin, GPIO_Mode_Out_OD, GPIO_Speed_2MHz);
        RCC_APB2PeriphClockCmd(ch->scl_clock, ENABLE);
        gpio_setup(ch->scl_port, (uint16_t)ch->scl_pin, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
        /* SCL low, then SDA high, then SCL high: SCL rises with SDA already high, so no start
           condition occurs, and the channel ends idle with both lines high. */
        GPIO_ResetBits(ch->scl_port, (uint16_t)ch->scl_pin);
        GPIO_SetBits(ch->sda_port, (uint16_t)ch->sda_pin);
        GPIO_SetBits(ch->scl_port, (uint16_t)ch->scl_pin);
    }
}

/* ---- Bit level ---- */

/* One bus phase: about 5 us at 72 MHz; the count is what sets the bus speed. */
void i2c_delay(void)
{
    /* volatile keeps the compiler from removing the empty loop. */
    for (volatile uint16_t i = 0; i < kDelayLoops; ++i)
    {
    }
}

uint8_t i2c_sda_direction_config(const I2cChannel* ch, uint8_t input)
{
    if (ch == NULL)
    {
        return 0;
    }
    /* A nonzero input makes SDA a floating input for reading; zero makes it an open-drain output
       again. */
    gpio_setup(ch->sda_port, (uint16_t)ch->sda_pin,
               input ? GPIO_Mode_IN_FLOATING : GPIO_Mode_Out_OD, GPIO_Speed_2MHz);
    return 1;
}

static void drive(GPIO_TypeDef* port, uint32_t pin, uint8_t level)
{
    if (level)
    {
        GPIO_SetBits(port, (uint16_t)pin);
    }
    else
    {
        GPIO_ResetBits(port, (uint16_t)pin);
    }
}

uint8_t i2c_sda_output(const I2cChannel* ch, uint8_t level)
{
    if (ch == NULL)
    {
        return 0;
    }
    drive(ch->sda_port, ch->sda_pin, level);
    return 1;
}

uint8_t i2c_scl_output(const I2cChannel* ch, uint8_t level)
{
    if (ch == NULL)
    {
        return 0;
    }
    drive(ch->scl_port, ch->scl_pin, level);
    return 1;
}

uint8_t i2c_sda_read_pin(const I2cChannel* ch, uint8_t* out)
{
    if (ch == NULL || out == NULL)
    {
        return 0;
    }
    *out = GPIO_ReadInputDataBit(ch->sda_port, (uint16_t)ch->sda_pin);
    return 1;
}

/* The caller has checked the record; each step is followed by one delay. */
static void scl(const I2cChannel* ch, uint8_t level)
{
    drive(ch->scl_port, ch->scl_pin, level);
    i2c_delay();
}

static void sda(const I2cChannel* ch, uint8_t level)
{
    drive(ch->sda_port, ch->sda_pin, level);
    i2c_delay();
}

/* SDA changes direction only while SCL is low. */
uint8_t i2c_trans_start(const I2cChannel* ch)
{
    if (ch == NULL)
    {
        return 0;
    }
    /* SCL low, SDA high, SCL high, then SDA falls while SCL is high, which is the start condition;
       SCL goes low again so the first bit can be set. */
    scl(ch, 0);
    i2c_sda_direction_config(ch, 0);
    sda(ch, 1);
    scl(ch, 1);
    sda(ch, 0);
    scl(ch, 0);
    sda(ch, 0);
    return 1;
}

uint8_t i2c_trans_stop(const I2cChannel* ch)
{
    if (ch == NULL)
    {
        return 0;
    }
    /* SDA goes low while SCL is low, then rises while SCL is high, which is the stop condition;
       both lines end high. */
    scl(ch, 0);
    i2c_sda_direction_config(ch, 0);
    sda(ch, 0);
    scl(ch, 1);
    sda(ch, 1);
    return 1;
}

uint8_t i2c_write_byte(const I2cChannel* ch, uint8_t value)
{
    if (ch == NULL)
    {
        return 0;
    }
    /* The first SCL drop has no delay. Bits go out MSB first, SDA set while SCL is low: three
       delays per bit, about 120 us a byte. */
    drive(ch->scl_port, ch->scl_pin, 0);
    i2c_sda_direction_config(ch, 0);
    for (int bit = 7; bit >= 0; --bit)
    {
        sda(ch, (uint8_t)((value >> bit) & 1u));
        scl(ch, 1);
        scl(ch, 0);
    }
    return 1;
}

uint8_t i2c_read_byte(const I2cChannel* ch, uint8_t* out)
{
    if (ch == NULL || out == NULL)
    {
        return 0;
    }
    scl(ch, 0);
    i2c_sda_direction_config(ch, kReadBit);
    uint8_t value = 0;
    /* MSB first, each bit sampled while SCL is high: levels 1,0,1,0,0,1,0,1 assemble to 0xA5. */
    for (int bit = 0; bit < 8; ++bit)
    {
        scl(ch, 1);
        uint8_t level = 0;
        i2c_sda_read_pin(ch, &level);
        value = (uint8_t)((value << 1) | (level & 1u));
        scl(ch, 0);
    }
    *out = value;
    return 1;
}

uint8_t i2c_check_ack(const I2cChannel* ch)
{
    if (ch == NULL)
    {
        return 0;
    }
    i2c_sda_direction_config(ch, kReadBit); /* let go of SDA so the device can pull it */
    i2c_delay();
    scl(ch, 1);
    /* Returns 1 only when the device held SDA low while SCL was high on the ninth clock. */
    uint8_t level = 1;
    i2c_sda_read_pin(ch, &level);
    scl(ch, 0);
    return level == 0;
}

uint8_t i2c_send_ack(const I2cChannel* ch, uint8_t nack)
{
    if (ch == NULL)
    {
        return 0;
    }
    scl(ch, 0);
    i2c_sda_direction_config(ch, 0);
    /* A nonzero nack leaves SDA high on the ninth clock, which tells the device to stop sending. */
    sda(ch, nack ? 1 : 0);
    scl(ch, 1);
    scl(ch, 0);
    return 1;
}

/* ---- Transactions ---- */

static uint8_t send_acknowledged(const I2cChannel* ch, uint8_t value)
{
    i2c_write_byte(ch, value);
    return i2c_check_ack(ch);
}

/* Start, the address for writing and the register: the head of both kinds. */
static uint8_t select_register(const I2cChannel* ch, uint8_t address, uint8_t wide_register,
                               uint16_t reg)
{
    i2c_trans_start(ch);
    /* The 7-bit address shifts left with direction bit 0 for writing: address 0x68 with wide
       register 0x1234 sends 0xD0, 0x12 and 0x34, each needing an acknowledge. Nothing here sends a
       stop on failure; the callers do that through fail. */
    if (!send_acknowledged(ch, (uint8_t)(address << 1)))
    {
        return 0;
    }
    if (wide_register && !send_acknowledged(ch, (uint8_t)(reg >> 8)))
    {
        return 0;
    }
    return send_acknowledged(ch, (uint8_t)reg);
}

/* Ends a failed transaction with a stop, so the channel is left idle, and yields the 0 the caller
   returns. */
static uint8_t fail(const I2cChannel* ch)
{
    i2c_trans_stop(ch);
    return 0;
}

uint8_t i2c_read(const I2cChannel* ch, uint8_t address, uint8_t wide_register, uint16_t reg,
                 uint16_t count, uint8_t* out)
{
    /* A zero count is refused before any bus activity. */
    if (ch == NULL || count == 0 || out == NULL)
    {
        return 0;
    }
    if (!select_register(ch, address, wide_register, reg))
    {
        return fail(ch);
    }
    /* The register pointer is now set; the read address goes out without a stop in between, so
       0x68 sends 0xD1. */
    i2c_trans_start(ch); /* repeated start, now reading */
    if (!send_acknowledged(ch, (uint8_t)((address << 1) | kReadBit)))
    {
        return fail(ch);
    }
    /* For count 3 the first two bytes are acknowledged and the third is not. */
    for (uint16_t i = 0; i < count; ++i)
    {
        if (!i2c_read_byte(ch, &out[i]))
        {
            return fail(ch);
        }
        i2c_send_ack(ch, i + 1u == count); /* the last byte is not acknowledged */
    }
    i2c_trans_stop(ch);
    return 1;
}

uint8_t i2c_write(const I2cChannel* ch, uint8_t address, uint8_t wide_register, uint16_t reg,
                  uint16_t count, const uint8_t* data)
{
    if (ch == NULL || count == 0 || data == NULL)
    {
        return 0;
    }
    /* Each chunk of at most kI2cChunkBytes is its own transaction, with the register advanced by
       the bytes already sent. A count of 2 * kI2cChunkBytes + 1 gives three transactions, at reg,
       reg + kI2cChunkBytes and reg + 2 * kI2cChunkBytes, the last carrying one byte. A failure
       stops at once, and chunks already sent stay written. */
    for (uint16_t done = 0; done < count;)
    {
        uint16_t chunk = (uint16_t)(count - done);
        if (chunk > kI2cChunkBytes)
        {
            chunk = kI2cChunkBytes;
        }
        if (!select_register(ch, address, wide_register, (uint16_t)(reg + done)))
        {
            return fail(ch);
        }
        for (uint16_t i = 0; i < chunk; ++i)
        {
            if (!send_acknowledged(ch, data[done + i]))
            {
                return fail(ch);
            }
        }
        i2c_trans_stop(ch);
        done = (uint16_t)(done + chunk);
    }
    return 1;
}
