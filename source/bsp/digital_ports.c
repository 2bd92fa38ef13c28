/* The twelve digital outputs and the two direct key readers. */
#include "FreeRTOS.h"

#include "board_pins.h"
#include "vantrel.h"

void _SetDSO(int32_t index, int32_t level)
{
    if (index < 0 || index >= kDigitalOutputs)
    {
        return;
    }
    const BoardPin* out = &kDigitalOutputPins[index];
    /* Set and reset registers: a write never disturbs the other pins. */
    if (level)
    {
        GPIO_SetBits(out->port, out->pin);
    }
    else
    {
        GPIO_ResetBits(out->port, out->pin);
    }
}

void setDO(int32_t mask, int32_t level)
{
    for (int32_t i = 0; i < kDigitalOutputs; ++i)
    {
        if (mask & (1 << i))
        {
            _SetDSO(i, level);
        }
    }
}

static int enter_pressed(void)
{
    return GPIO_ReadInputDataBit(KEY_ENTER_PORT, KEY_ENTER_PIN) == 0;
}

int32_t button_state(int32_t button)
{
    switch (button)
    {
    case 1:
        return enter_pressed();
    case 2:
        return GPIO_ReadInputDataBit(KEY_LEFT_PORT, KEY_LEFT_PIN) != 0;
    case 3:
        return GPIO_ReadInputDataBit(KEY_RIGHT_PORT, KEY_RIGHT_PIN) != 0;
    default:
        return 0;
    }
}

/* Spins without yielding until Enter is down. */
void wait_button(uint8_t unused)
{
    (void)unused;
    while (!enter_pressed())
    {
        portBUSY_WAIT();
    }
}
