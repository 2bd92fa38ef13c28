/*
 * Pass and fail values, the allocation error code, and the millisecond-to-tick conversion.
 */
#ifndef PROJDEFS_H
#define PROJDEFS_H

/* Basic constants of the kernel API. */

typedef void (*TaskFunction_t)(void*);

#define pdFALSE ((BaseType_t)0)
#define pdTRUE ((BaseType_t)1)
#define pdFAIL (pdFALSE)
#define pdPASS (pdTRUE)

#define errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY (-1)

/* Integer division truncates: at 100 Hz, 25 ms gives 2 ticks and 5 ms gives 0. */
#define pdMS_TO_TICKS(ms)                                                                          \
    ((TickType_t)(((TickType_t)(ms) * (TickType_t)configTICK_RATE_HZ) / (TickType_t)1000U))

#endif
