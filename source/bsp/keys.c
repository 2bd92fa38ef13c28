/* Key readers. Enter reads low when pressed, the others high. */
#include "keys.h"

#include "FreeRTOS.h"
#include "task.h"

#include "board_pins.h"
#include "stm32f10x.h"
#include "vantrel.h"

enum
{
    /* Delay_key(5) spins 5 x 4000 = 20000 iterations between the first and second read of a key in
       _Get_Button. */
    kDebounceDelay = 5,
    kDelayKeyLoops = 4000
};

/* pressedLevel is the pin level that means pressed (0 for Enter, 1 for the others), and bit is the
   key-word bit set when it reads so. */
typedef struct
{
    GPIO_TypeDef* port;
    uint16_t pin;
    uint8_t pressedLevel;
    uint8_t bit;
} KeyPin;

static const KeyPin kKeys[] = {
    {KEY_ENTER_PORT, KEY_ENTER_PIN, 0, kKeyEnter},
    {KEY_LEFT_PORT, KEY_LEFT_PIN, 1, kKeyLeft},
    {KEY_STOP_PORT, KEY_STOP_PIN, 1, kKeyStop},
    {KEY_RIGHT_PORT, KEY_RIGHT_PIN, 1, kKeyRight},
};
enum
{
    kKeyCount = sizeof kKeys / sizeof kKeys[0]
};

static int pressed(const KeyPin* key)
{
    return GPIO_ReadInputDataBit(key->port, key->pin) == key->pressedLevel;
}

void Delay_key(int32_t n)
{
    /* The volatile counter keeps the empty loop from being removed; an n of 0 or less returns at
       once. */
    for (volatile int32_t i = 0; i < n * kDelayKeyLoops; ++i)
    {
    }
}

uint8_t get_Button_Fast(void)
{
    uint8_t word = 0;
    for (int i = 0; i < kKeyCount; ++i)
    {
        if (pressed(&kKeys[i]))
        {
            word |= kKeys[i].bit;
        }
    }
    return word;
}

/* Each pressed key gets its own wait, so two held keys cost two waits; a key released during its
   wait is left out of the word. */
int32_t _Get_Button(void)
{
    int32_t word = 0;
    for (int i = 0; i < kKeyCount; ++i)
    {
        if (pressed(&kKeys[i]))
        {
            Delay_key(kDebounceDelay);
            if (pressed(&kKeys[i]))
            {
                word |= kKeys[i].bit;
            }
        }
    }
    return word;
}

/* A key that still reads the same after 10 ms counts. */
static int32_t confirmed_key(void)
{
    const int32_t k = _Get_Button();
    if (k == 0)
    {
        return 0;
    }
    wait(0.01f);
    /* Both reads must give the same word: Enter alone, then Enter with Left, yields 0. */
    return _Get_Button() == k ? k : 0;
}

int32_t Get_KeyVal(void)
{
    const int32_t k = confirmed_key();
    if (k != 0)
    {
        wait(0.03f);
    }
    return k;
}

int32_t Get_KeyVSC(void)
{
    const int32_t k = confirmed_key();
    if (k == 0)
    {
        return 0;
    }
    /* Enter or Stop returns only once the word changes, so one press gives one value; Left and
       Right return after a pause, so holding them repeats. */
    if (k & (kKeyEnter | kKeyStop))
    {
        while (_Get_Button() == k)
        {
            portBUSY_WAIT(); /* until released or another key joins */
        }
    }
    else
    {
        wait(0.03f);
    }
    return k;
}

int32_t Get_Button(void)
{
    return _Get_Button();
}
int32_t Get_BtnEnter(void)
{
    return _Get_Button() & kKeyEnter;
}
int32_t Get_BtnLeft(void)
{
    /* The shifts bring the key's bit down to bit 0, so each returns 0 or 1: Right is 0x8 >> 3 = 1. */
    return (_Get_Button() & kKeyLeft) >> 1;
}
int32_t Get_BtnRight(void)
{
    return (_Get_Button() & kKeyRight) >> 3;
}
