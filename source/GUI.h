/* LED matrix display and eye animations. */
#ifndef GUI_H
#define GUI_H

#include <stdint.h>

#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What the screen task does: nothing (0), eyes (1); a symbol (2) or a custom
 * picture (3) was shown last. */
enum
{
    kScreenIdle = 0,
    kScreenEyes = 1,
    kScreenSymbol = 2,
    kScreenCustom = 3,
};

enum
{
    kEyeAnimations = 12,
    kEyePictures = 40,
    kLedMatrixAddress = 0x51,
    kLedMatrixRegister = 2,
};

/* Written by the user task, read by the screen task; single aligned stores. */
extern volatile uint8_t ScreenMode;
extern volatile int16_t DisplayId;
extern volatile uint8_t LeftPort, RightPort; /* bus channels 0..9 of the eyes */

/* The animation pictures (left eye 2k, right eye 2k + 1) and the script:
 * -1 ends an animation, -2 n / -3 n show picture n left / right, -10 t waits
 * t ms. Animation k (1..12) follows the k-th -1. */
extern const uint8_t Picture[kEyePictures][8];
extern const int16_t EyeTable[];

/* The first argument of each is a bus channel + 1 (1..10); others are ignored. */
void DisplayScreen(uint8_t channel_plus_one, uint16_t code);
void DisplayCustom(uint8_t channel_plus_one, LedMaritx pattern);
void DisplayEye(uint8_t left_plus_one, uint8_t right_plus_one, int16_t id);

/* Sends one picture to the matrix on a channel. Filling the draw buffer and
 * sending it is one step no other task interleaves. */
void led_matrix_send(uint8_t channel, const uint8_t rows[8]);

/* One pass of the screen task: plays the current animation once, or waits 1 s. */
void ScreenDisplay_API(void);
void ScreenDisplayInti(void);
/* Plays animation id (1..12) once; any other id does nothing. */
void TR_DisplayPic(int32_t id);

#ifdef __cplusplus
}
#endif

#endif /* GUI_H */
