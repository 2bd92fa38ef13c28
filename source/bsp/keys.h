/* The four keys: Enter (also the power key), Left, Stop and Right. */
#ifndef KEYS_H
#define KEYS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bits of the key word. */
enum
{
    kKeyEnter = 0x1,
    kKeyLeft = 0x2,
    kKeyStop = 0x4,
    kKeyRight = 0x8,
};

/* One read of each pin, no debounce (the tick's view). */
uint8_t get_Button_Fast(void);
/* Each key that reads pressed is read again after a short busy wait. */
int32_t _Get_Button(void);
/* Busy loop of n x 4000 iterations. */
void Delay_key(int32_t n);

#ifdef __cplusplus
}
#endif

#endif /* KEYS_H */
