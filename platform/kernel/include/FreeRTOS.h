#ifndef FREERTOS_H
#define FREERTOS_H

/* Umbrella header of our kernel: configuration, port types and basic constants.
 * Every other kernel header includes it first. */

#include <stddef.h>
#include <stdint.h>

#include "FreeRTOSConfig.h"
#include "projdefs.h"
#include "portable.h"

#ifndef configMAX_PRIORITIES
#error "configMAX_PRIORITIES must be defined"
#endif
#ifndef configTOTAL_HEAP_SIZE
#error "configTOTAL_HEAP_SIZE must be defined"
#endif
#ifndef configMINIMAL_STACK_SIZE
#error "configMINIMAL_STACK_SIZE must be defined"
#endif
#ifndef configMAX_TASK_NAME_LEN
#define configMAX_TASK_NAME_LEN 16
#endif
#ifndef configUSE_TIMERS
#define configUSE_TIMERS 0
#endif
#ifndef configUSE_IDLE_HOOK
#define configUSE_IDLE_HOOK 0
#endif
#ifndef configUSE_TICK_HOOK
#define configUSE_TICK_HOOK 0
#endif
#ifndef configUSE_TIME_SLICING
#define configUSE_TIME_SLICING 1
#endif
#ifndef portYIELD_WITHIN_API
#define portYIELD_WITHIN_API() portYIELD()
#endif
#ifndef configASSERT
#define configASSERT(x) ((void)0)
#endif

#endif
