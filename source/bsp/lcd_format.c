/* Printf's text. Formatting a float takes most of a task's 1 KB stack inside
 * the C library, so the text waits in one buffer of its own rather than on
 * the caller's stack; Printf holds the scheduler while it formats and shows
 * it, so tasks printing at once take turns. */
#include "lcd.h"

#include <stdio.h>

const char* lcd_format(const char* format, va_list args)
{
    static char text[kLcdPrintfBuffer];
    if (vsnprintf(text, sizeof text, format, args) < 0)
    {
        text[0] = '\0'; /* a format the C library cannot render shows nothing */
    }
    return text;
}
