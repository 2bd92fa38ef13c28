/* What the probe user program records for the tests that run it. */
#ifndef PROBE_PROGRAM_H
#define PROBE_PROGRAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kProbeMaxUserTasks = 10,
    kProbeWaitCount = 11
};

typedef struct
{
    float seconds;
    uint32_t expectedTicks;
} ProbeWaitCase;

/* wait() arguments in the order user_main tries them. */
extern const ProbeWaitCase kProbeWaitCases[kProbeWaitCount];

/* Ticks each wait() took, measured by user_main. */
extern uint32_t g_probeWaitTicks[kProbeWaitCount];
/* The tick at which user_main began. */
extern volatile uint32_t g_probeUserMainStartTick;
/* Set when user_main has returned. */
extern volatile int g_probeUserMainReturned;
/* g_probeUserTaskRan[n - 1] is set once user_taskn has run. */
extern volatile int g_probeUserTaskRan[kProbeMaxUserTasks];

#ifdef __cplusplus
}
#endif

#endif
