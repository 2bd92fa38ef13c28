/* The Bluetooth module on USART1 (remapped to PB6/PB7): its receive interrupt,
 * the frames it sends and the values it leaves for programs. The calls for
 * programs (get_bt_*, set_bt_*, bt_pair_config, get_voice) are in vantrel.h. */
#ifndef BLUETOOTH_H
#define BLUETOOTH_H

#include <stdint.h>

#include "bt_frame.h"
#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kBtBaudRate = 115200,
    kBtIrqPreemption = 3,
    kBtIrqSubPriority = 3,
};

extern uint8_t btUsartRxBuf[kBtFrameMax];
extern volatile uint16_t btUsartRxCnt;
extern uint8_t btUsartTxBuf[kBtFrameMax];
extern uint16_t btUsartTxCnt;
extern volatile uint8_t btUsartRxFrameState;
extern uint8_t BT_Info[kBtInfoLength];
/* Written by both serial lines: the Bluetooth command and the gray bar's dance frame. */
extern volatile uint8_t s_chDanceMotionControl;

void bt_interface_init(void);
void BT_init(void);
void USART1_IRQHandler(void);
void FileProcess(const uint8_t* frame, uint16_t length);

/* Queues the bytes for the transmit interrupt and returns; the bytes of one
 * call leave together, never mixed with another call's. */
void BT_Send(const uint8_t* data, uint16_t count);

void BT_mode_config(uint8_t mode);
void BT_control(uint16_t code);
void bt_get_standard_mode_name(void);
void Broadcast_mode_checkPair(void);
void Broadcast_mode_Pair(void);
void Broadcast_mode_disconnect(void);
void Broadcast_Check_Pair(void);

void clr_bt_pair_state(void);
void clr_bt_recog_result(void);
void clr_bt_std_name(void);

#ifdef __cplusplus
}
#endif

#endif /* BLUETOOTH_H */
