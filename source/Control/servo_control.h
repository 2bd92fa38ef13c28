/* Servo control above the bus: preparation bitmaps, torque, angles and the
 * connection scan. The calls for programs are in vantrel.h. */
#ifndef SERVO_CONTROL_H
#define SERVO_CONTROL_H

#include <stdint.h>

#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kServoScanCount = 20
};

/* Bit id - 1 for ids 1..32. */
extern volatile uint32_t s_nServoInitFlag;    /* prepared by servo_ctrl */
extern volatile uint32_t s_nServoConnection;  /* answered the last scan (ids 1..20) */
extern volatile uint32_t s_nServoInitedState; /* prepared for motion playback */

/* Sets the servo's playback-prepared bit; returns whether it was clear. */
int servo_inited_state_claim(int32_t id);

#ifdef __cplusplus
}
#endif

#endif /* SERVO_CONTROL_H */
