/* What the line-following program notes for its test. */
#ifndef FOLLOW_CLOCKS_H
#define FOLLOW_CLOCKS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    volatile uint32_t program_start_ms, program_end_ms; /* the program's clock, SystemTimeCnt */
    volatile uint32_t board_start_ms, board_end_ms;     /* the simulated board's, its motors' */
    volatile int done;
} FollowClocks;

extern FollowClocks follow_clocks;

#ifdef __cplusplus
}
#endif

#endif
