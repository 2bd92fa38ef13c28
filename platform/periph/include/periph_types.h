/* Plain types shared by the register map and the peripheral library. */
#ifndef PERIPH_TYPES_H
#define PERIPH_TYPES_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define __I volatile
#else
#define __I volatile const
#endif
#define __O volatile
#define __IO volatile

/* Short integer names used across the runtime. */
typedef int32_t s32;
typedef int16_t s16;
typedef int8_t s8;
typedef uint32_t u32;
typedef uint16_t u16;
typedef uint8_t u8;
typedef volatile uint32_t vu32;
typedef volatile uint16_t vu16;
typedef volatile uint8_t vu8;

typedef enum
{
    RESET = 0,
    SET = !RESET
} FlagStatus,
    ITStatus;
typedef enum
{
    DISABLE = 0,
    ENABLE = !DISABLE
} FunctionalState;
typedef enum
{
    ERROR = 0,
    SUCCESS = !ERROR
} ErrorStatus;

#endif /* PERIPH_TYPES_H */
