/* Text on the LCD and numbers spoken with the sound bank. */
#include <stddef.h>

#include "lcd.h"
#include "vantrel.h"

enum
{
    /* Clip of the spoken digit zero; digit d plays clip kDigitZeroClip + d. */
    kDigitZeroClip = 27
};

void user_printf(const char* text)
{
    if (text == NULL)
    {
        return;
    }
    LCD_Clear(0);
    LCD_PutString(0, 0, text, 0);
}

void read_number(uint16_t value)
{
    if (value == 0)
    {
        PlaySound(kDigitZeroClip);
        return;
    }
    int leading = 1;
    /* Places run from 10000 down, which covers every uint16_t. Leading zeros are skipped but inner
       ones are spoken, so 407 plays the clips for 4, 0 and 7. */
    for (uint32_t place = 10000; place > 0; place /= 10)
    {
        const uint32_t digit = value / place % 10;
        if (leading && digit == 0)
        {
            continue;
        }
        leading = 0;
        PlaySound((int32_t)(kDigitZeroClip + digit));
    }
}
