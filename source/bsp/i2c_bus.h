/* The ten software I2C channels of the sensor ports: one record per channel,
 * the bus driven bit by bit on general-purpose pins. */
#ifndef I2C_BUS_H
#define I2C_BUS_H

#include <stdint.h>

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    GPIO_TypeDef* sda_port;
    uint32_t sda_clock; /* RCC_APB2Periph_GPIOx of the SDA port */
    uint32_t sda_pin;
    GPIO_TypeDef* scl_port;
    uint32_t scl_clock;
    uint32_t scl_pin;
} I2cChannel;

enum
{
    kI2cChannels = 10,
    kI2cFirstUserPort = 2,
    kI2cLastUserPort = 11,
    kI2cChunkBytes = 64, /* the most one write transaction carries */
};

extern const I2cChannel tI2cResource[kI2cChannels];

/* Bus channel of user port p (2..11) at index p - 2. */
extern const uint8_t c_chI2cChannel[kI2cLastUserPort - kI2cFirstUserPort + 1];

/* The channel record behind a user port, or NULL outside 2..11. */
const I2cChannel* i2c_user_port_channel(uint8_t port);

/* Every channel's pins, then each bus to idle (SCL low, SDA high, SCL high).
 * A null table does nothing. */
void i2c_inteface_init(const I2cChannel* table);

/* One bus phase, a busy wait. */
void i2c_delay(void);
/* Bit level: each returns 0 for a null record and touches nothing, else 1. */
uint8_t i2c_sda_direction_config(const I2cChannel* ch, uint8_t input);
uint8_t i2c_sda_output(const I2cChannel* ch, uint8_t level);
uint8_t i2c_scl_output(const I2cChannel* ch, uint8_t level);
uint8_t i2c_sda_read_pin(const I2cChannel* ch, uint8_t* out);
uint8_t i2c_trans_start(const I2cChannel* ch);
uint8_t i2c_trans_stop(const I2cChannel* ch);
uint8_t i2c_write_byte(const I2cChannel* ch, uint8_t value);
uint8_t i2c_read_byte(const I2cChannel* ch, uint8_t* out);
/* 1 when the device acknowledged (held SDA low), else 0. */
uint8_t i2c_check_ack(const I2cChannel* ch);
uint8_t i2c_send_ack(const I2cChannel* ch, uint8_t nack);

/* Register transactions with a 7-bit address; 1 on success, 0 for a null
 * record, a zero count or a byte not acknowledged (after a stop). Writes go
 * out in transactions of at most 64 bytes, each to the register 64 past the
 * one before. Nothing locks a channel: callers sharing one take turns. */
uint8_t i2c_read(const I2cChannel* ch, uint8_t address, uint8_t wide_register, uint16_t reg,
                 uint16_t count, uint8_t* out);
uint8_t i2c_write(const I2cChannel* ch, uint8_t address, uint8_t wide_register, uint16_t reg,
                  uint16_t count, const uint8_t* data);

#ifdef __cplusplus
}
#endif

#endif /* I2C_BUS_H */
