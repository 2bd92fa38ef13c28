#ifndef LED_SYMBOLS_H
#define LED_SYMBOLS_H

#include <stdint.h>

#define LED_SYMBOL_COUNT 53
#define LED_SYMBOL_ROWS 8

#ifdef __cplusplus
extern "C" {
#endif

/* The built-in LED matrix pictures, indexed by the symbol code that
 * disp_symble receives. Each entry has the layout of LedMaritx: byte i is
 * row i from the top, bit 7 the leftmost LED, a set bit a lit LED. */
extern const uint8_t DicPictrue[LED_SYMBOL_COUNT][LED_SYMBOL_ROWS];

#ifdef __cplusplus
}
#endif

#endif /* LED_SYMBOLS_H */
