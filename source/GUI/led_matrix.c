/* The 8x8 LED matrix modules: symbols, custom pictures and starting the eyes.
 * User ports 2..11 map to bus channels; the Display* calls take channel + 1. */
#include "FreeRTOS.h"
#include "task.h"

#include "GUI.h"
#include "i2c_bus.h"
#include "led_symbols.h"

volatile uint8_t ScreenMode = kScreenIdle;
volatile int16_t DisplayId;
volatile uint8_t LeftPort, RightPort;

/* Register byte then the picture: what one matrix write carries. */
static uint8_t DrawBuf[1 + LED_SYMBOL_ROWS];

void led_matrix_send(uint8_t channel, const uint8_t rows[8])
{
    if (channel >= kI2cChannels)
    {
        return;
    }
    /* The user task and the screen task both draw: one frame at a time. */
    vTaskSuspendAll();
    DrawBuf[0] = kLedMatrixRegister;
    for (int i = 0; i < LED_SYMBOL_ROWS; ++i)
    {
        DrawBuf[1 + i] = rows[i];
    }
    i2c_write(&tI2cResource[channel], kLedMatrixAddress, 0, DrawBuf[0], LED_SYMBOL_ROWS,
              &DrawBuf[1]);
    (void)xTaskResumeAll();
}

static int channel_ok(uint8_t channel_plus_one)
{
    return channel_plus_one >= 1 && channel_plus_one <= kI2cChannels;
}

void DisplayScreen(uint8_t channel_plus_one, uint16_t code)
{
    if (!channel_ok(channel_plus_one) || code >= LED_SYMBOL_COUNT)
    {
        return;
    }
    ScreenMode = kScreenSymbol;
    led_matrix_send((uint8_t)(channel_plus_one - 1), DicPictrue[code]);
}

void DisplayCustom(uint8_t channel_plus_one, LedMaritx pattern)
{
    if (!channel_ok(channel_plus_one))
    {
        return;
    }
    ScreenMode = kScreenCustom;
    led_matrix_send((uint8_t)(channel_plus_one - 1), pattern.row);
}

/* The screen task picks the eyes up at its next pass. */
void DisplayEye(uint8_t left_plus_one, uint8_t right_plus_one, int16_t id)
{
    if (!channel_ok(left_plus_one) || !channel_ok(right_plus_one))
    {
        return;
    }
    LeftPort = (uint8_t)(left_plus_one - 1);
    RightPort = (uint8_t)(right_plus_one - 1);
    DisplayId = id;
    ScreenMode = kScreenEyes;
}

static int user_port_ok(uint8_t port)
{
    return port >= kI2cFirstUserPort && port <= kI2cLastUserPort;
}

static uint8_t channel_plus_one(uint8_t port)
{
    return (uint8_t)(c_chI2cChannel[port - kI2cFirstUserPort] + 1);
}

/* Project files can carry any port, code or id: what lies outside the
 * tables changes nothing. */
void disp_symble(uint8_t port, uint8_t code)
{
    if (user_port_ok(port) && code < LED_SYMBOL_COUNT)
    {
        DisplayScreen(channel_plus_one(port), code);
    }
}

void disp_custom(uint8_t port, LedMaritx pattern)
{
    if (user_port_ok(port))
    {
        DisplayCustom(channel_plus_one(port), pattern);
    }
}

void disp_emoji(uint8_t left_port, uint8_t right_port, uint8_t id)
{
    if (user_port_ok(left_port) && user_port_ok(right_port) && id >= 1 && id <= kEyeAnimations)
    {
        DisplayEye(channel_plus_one(left_port), channel_plus_one(right_port), id);
    }
}
