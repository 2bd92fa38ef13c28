#include "led_symbols.h"

/* The rows come from the data file the desktop editor's table is built from;
 * the path is relative so every build of the runtime finds it unaided. */
#define LED_SYMBOLS_DEF "../../data/led_symbols.def"

/* Each row lands at its own code: a code past the table does not compile. */
const uint8_t DicPictrue[LED_SYMBOL_COUNT][LED_SYMBOL_ROWS] = {
#define LED_SYMBOL(code, label, r0, r1, r2, r3, r4, r5, r6, r7)                                    \
    [code] = {r0, r1, r2, r3, r4, r5, r6, r7},
#include LED_SYMBOLS_DEF
#undef LED_SYMBOL
};

/* A missing row would silently show a dark matrix. */
enum
{
    LED_SYMBOL_ROWS_IN_FILE = 0
#define LED_SYMBOL(...) +1
#include LED_SYMBOLS_DEF
#undef LED_SYMBOL
};
_Static_assert(LED_SYMBOL_ROWS_IN_FILE == LED_SYMBOL_COUNT,
               "the data file must hold one row per symbol code");
