/* The plug-in modules on the I2C sensor ports: temperature and humidity,
 * ultrasonic distance, RGB LED, image recogniser, digital display. Every
 * transaction uses 8-bit register addresses. */
#include <stddef.h>
#include <string.h>

#include "FreeRTOS.h"

#include "GUI.h"
#include "i2c_bus.h"
#include "led_symbols.h"
#include "tick.h"
#include "vantrel.h"

enum
{
    kClimateAddress = 0x43,
    kDistanceAddress = 0x55,
    kRgbAddress = 0x30,
    kCameraAddress = 0x54,
    kDisplayAddress = 0x52,

    kCameraResultRegister = 0,
    kCameraQueryRegister = 1,
    kCameraAnswerRegister = 2,
    kCameraNotReady = 0xFF,
    kCameraNoPort = 255,
    kCameraNoAnswer = 18, /* what a failed read of the result gives */
    /* The recogniser answers a query within a few seconds or not at all. */
    kCameraVerifyTimeoutMs = 3000,
    kCameraPollIntervalMs = 10,

    kClimateBytes = 4,
    kDistanceBytes = 2,
    kRgbBytes = 5,
    kNumberBytes = 4,
    kScoreBytes = 6,
};

static uint8_t read_registers(const I2cChannel* ch, uint8_t address, uint8_t reg, uint16_t count,
                              uint8_t* out)
{
    return i2c_read(ch, address, 0, reg, count, out);
}

static uint8_t write_registers(const I2cChannel* ch, uint8_t address, uint16_t count,
                               const uint8_t* data)
{
    return i2c_write(ch, address, 0, 0, count, data);
}

/* A module that does not answer leaves the buffer cleared, so it reads 0. */
static void read_climate(uint8_t port, uint8_t out[kClimateBytes])
{
    memset(out, 0, kClimateBytes);
    read_registers(i2c_user_port_channel(port), kClimateAddress, 0, kClimateBytes, out);
}

float get_temperature(uint8_t port)
{
    uint8_t b[kClimateBytes];
    read_climate(port, b);
    return (float)b[2] + (float)b[3] / 10.0f;
}

float get_humidity(uint8_t port)
{
    uint8_t b[kClimateBytes];
    read_climate(port, b);
    return (float)b[0] + (float)b[1] / 10.0f;
}

uint16_t get_ultra_distance(uint8_t port)
{
    uint8_t b[kDistanceBytes] = {0, 0};
    read_registers(i2c_user_port_channel(port), kDistanceAddress, 0, kDistanceBytes, b);
    return (uint16_t)(b[0] + 256u * b[1]);
}

uint8_t Set_Rgb_Color(uint8_t port, uint8_t red, uint8_t green, uint8_t blue)
{
    const uint8_t data[kRgbBytes] = {8, 1, red, green, blue};
    return write_registers(i2c_user_port_channel(port), kRgbAddress, kRgbBytes, data);
}

uint8_t get_image(uint8_t port)
{
    const I2cChannel* ch = i2c_user_port_channel(port);
    if (ch == NULL)
    {
        return kCameraNoPort;
    }
    uint8_t result = kCameraNoAnswer;
    read_registers(ch, kCameraAddress, kCameraResultRegister, 1, &result);
    return result;
}

/* Busy-waits on the millisecond clock (the task is not blocked). */
static void busy_wait_ms(uint32_t ms)
{
    const uint32_t start = SystemTimeCnt;
    while (SystemTimeCnt - start < ms)
    {
        portBUSY_WAIT();
    }
}

uint8_t camera_EL_verification(uint8_t port)
{
    const I2cChannel* ch = i2c_user_port_channel(port);
    uint8_t value = 0;
    if (!read_registers(ch, kCameraAddress, kCameraQueryRegister, 1, &value))
    {
        return 0;
    }
    const uint32_t start = SystemTimeCnt;
    for (;;)
    {
        if (!read_registers(ch, kCameraAddress, kCameraAnswerRegister, 1, &value))
        {
            return 0;
        }
        if (value != kCameraNotReady)
        {
            return value;
        }
        if (SystemTimeCnt - start >= kCameraVerifyTimeoutMs)
        {
            return 0;
        }
        busy_wait_ms(kCameraPollIntervalMs);
    }
}

uint8_t set_disp_normal(uint8_t port, uint16_t value)
{
    const uint8_t data[kNumberBytes] = {7, 2, (uint8_t)value, (uint8_t)(value >> 8)};
    return write_registers(i2c_user_port_channel(port), kDisplayAddress, kNumberBytes, data);
}

uint8_t set_disp_score(uint8_t port, uint8_t left, uint8_t right)
{
    const uint8_t data[kScoreBytes] = {7, 1, 1, left, 1, right};
    return write_registers(i2c_user_port_channel(port), kDisplayAddress, kScoreBytes, data);
}

/* The symbol type 2 shows next; it runs through the 53 symbol codes. */
static uint8_t s_next_symbol;

/* Host tests only (host/host_runtime.h): on the controller, power-on alone gives this state. */
void sensor_operation_restart(void)
{
    s_next_symbol = 0;
}

uint8_t sensor_operation(uint8_t channel, uint8_t type, uint8_t* data)
{
    if (data == NULL || channel >= kI2cChannels)
    {
        return 0;
    }
    const I2cChannel* ch = &tI2cResource[channel];
    switch (type)
    {
    case 1:
        return read_registers(ch, kDistanceAddress, 0, kDistanceBytes, data);
    case 2:
        DisplayScreen((uint8_t)(channel + 1), s_next_symbol);
        s_next_symbol = (uint8_t)((s_next_symbol + 1u) % LED_SYMBOL_COUNT);
        return 1;
    case 3:
        return write_registers(ch, kDisplayAddress, kNumberBytes, data);
    case 4:
        return read_registers(ch, kCameraAddress, 0, 1, data);
    case 5:
        return write_registers(ch, kRgbAddress, kRgbBytes, data);
    case 6:
        return read_registers(ch, kClimateAddress, 0, kClimateBytes, data);
    default:
        return 0;
    }
}
