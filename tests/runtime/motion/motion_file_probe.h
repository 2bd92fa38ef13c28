/* The motion block as the firmware sees it, read through the shared layout
 * by C code so a test can hold it against the byte offsets. */
#ifndef MOTION_FILE_PROBE_H
#define MOTION_FILE_PROBE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MotionProbeStep
{
    uint16_t execution_time;
    uint16_t wait_time;
    int16_t positions[20];
    uint32_t servo_mask;
    uint8_t in_use;
} MotionProbeStep;

typedef struct MotionProbePage
{
    uint8_t next_page;
    uint8_t exit_page;
    uint8_t repeat_count;
    int16_t execution_rate;
    char name[27]; /* the name field, always terminated */
    MotionProbeStep steps[8];
} MotionProbePage;

/* Page page_number (1..128) of a whole block, copied out the way the player
 * copies it from flash: 448 bytes from its offset. */
MotionProbePage motion_probe_page(const uint8_t* block, uint32_t page_number);

uint8_t motion_probe_head_marker(const uint8_t* block);
uint8_t motion_probe_tail_marker(const uint8_t* block);

/* The selection rule the player uses: bit k mod 8 of byte 44 + k / 8. */
int motion_probe_servo_selected(const MotionProbeStep* step, uint32_t servo_index);

#ifdef __cplusplus
}
#endif

#endif /* MOTION_FILE_PROBE_H */
