/* The serial servo bus on UART4: frames, registers, and the lock that keeps
 * one transaction at a time on the wire. Calls for programs are in vantrel.h. */
#ifndef SERVO_BUS_H
#define SERVO_BUS_H

#include <stdint.h>

#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kServoBroadcastId = 254,
    kServoReplyMax = 32, /* a caller's receive buffer holds this many bytes */
    kServoRegId = 3,
    kServoRegMinAngle = 6,
    kServoRegMaxAngle = 8,
    kServoRegTorque = 24,
    kServoRegGoal = 30,
    kServoRegPresent = 36,
    kServoRegRefresh = 80,
    kServoRegStepDone = 81,
    kServoReadFailed = 2012, /* a failed 1-byte read */
    kServoPositionMax = 1023,
    kServoInstrPing = 1,
    kServoInstrRead = 2,
    kServoInstrWrite = 3,
    kServoInstrSyncWrite = 0x83,
};

/* The start of a transaction: a task waits for the bus; from an interrupt it
 * returns 0 when a task's transaction is on the bus (the caller then skips
 * its frame). Pair a successful acquire with servo_bus_release. */
int servo_bus_acquire(void);
void servo_bus_release(void);

/* Sends a frame and, with a reply buffer, receives (one transaction);
 * returns the count ServoRs485_Recv gave, 0 without a reply buffer. */
int32_t servo_bus_transact(const uint8_t* frame, uint16_t length, uint8_t* reply);

/* Builds 0xFF 0xFF id length instruction params checksum; returns its length. */
uint16_t servo_frame_build(uint8_t* frame, uint8_t id, uint8_t instruction, const uint8_t* params,
                           uint8_t count);
/* Bitwise NOT of the sum of bytes 2 .. end - 1. */
uint8_t servo_frame_checksum(const uint8_t* frame, uint16_t end);

/* A busy wait of whole milliseconds on the tick's clock (short bus timings). */
void servo_bus_pause_ms(uint32_t ms);

void rs485_init(void);

/* Takes motors 1 and 3's PWM pins (PA15, PB3) and PB10, PB11, PE6 away from
 * their timers as plain outputs; PA15 and PB3 are driven low. */
void _PWM01_Close(void);

#ifdef __cplusplus
}
#endif

#endif /* SERVO_BUS_H */
