/* The motion player: pages of the motion data block in the SPI flash played
 * step by step by the servo task. The calls for programs are in vantrel.h. */
#ifndef MOTION_PLAYER_H
#define MOTION_PLAYER_H

#include <stdint.h>

#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kMotionFirstPageMax = 20, /* a request names one of these */
    kMotionIntervalMs = 10,
};

/* Written by play_page, stop_page and quit_page (user task), read and
 * cleared by play_page_action (servo task); each field one store. */
typedef struct
{
    volatile int16_t page;
    volatile uint8_t start;
    volatile uint8_t stop;
    volatile uint8_t quit;
} PlayPageRequest;

extern PlayPageRequest tPlagPage;
/* 1 while a page chain plays; the tick reads it for its inactivity count. */
extern volatile uint8_t s_chMotionRunningFlag;
/* Interpolation interval count-down, decremented by the tick. */
extern volatile uint16_t v_hwPlayPageInterval;

void set_contain_motion_file_flag(void);
void clr_contain_motion_file_flag(void);
void motion_edit_file_remap(void);

/* The interpolated step player; returns 1 when it moved servos (time passed),
 * 0 for a step it skipped. */
int motion_step_play_interpolated(const uint8_t* step);

#ifdef __cplusplus
}
#endif

#endif /* MOTION_PLAYER_H */
