/* The Bluetooth module's serial line. Frames end at an idle line; command
 * frames are answered from the interrupt through a transmit queue, so the
 * interrupt never waits for the wire (the gray bar shares its priority). */
#include "bluetooth.h"

#include <string.h>

#include "FreeRTOS.h"
#include "task.h"

#include "gpio_setup.h"
#include "irq_setup.h"
#include "serial_setup.h"
#include "stm32f10x.h"

enum
{
    kTxQueueSize = 128, /* six replies; program frames are at most 11 bytes */
    kModeSettleMs = 1000,
    kPairSettleMs = 500,
    kModuleFrameStart = 0x5A,
};

uint8_t btUsartRxBuf[kBtFrameMax];
volatile uint16_t btUsartRxCnt;
uint8_t btUsartTxBuf[kBtFrameMax];
uint16_t btUsartTxCnt;
volatile uint8_t btUsartRxFrameState;
uint8_t BT_Info[kBtInfoLength];
volatile uint8_t s_chDanceMotionControl;

static volatile uint8_t s_chRqtStatic;
static volatile uint8_t s_chPairState;
static volatile uint8_t s_chRecogResult;
static volatile uint32_t s_nRemoteControl;
static char s_chBtStdName[kBtNameLength + 1];

/* Bytes waiting for the transmitter; filled by the interrupt and (with the
 * interrupt held off) by the user task, drained by the interrupt. */
static uint8_t s_txQueue[kTxQueueSize];
static volatile uint16_t s_txHead;
static volatile uint16_t s_txCount;

/* ---- Line set-up ---- */

static void queue_clear(void)
{
    s_txHead = 0;
    s_txCount = 0;
    btUsartRxCnt = 0;
}

void bt_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_USART1 | RCC_APB2Periph_GPIOB | RCC_APB2Periph_AFIO,
                           ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_USART1, ENABLE);
    gpio_setup(GPIOB, GPIO_Pin_6, GPIO_Mode_AF_PP, GPIO_Speed_10MHz);
    gpio_setup(GPIOB, GPIO_Pin_7, GPIO_Mode_IN_FLOATING, GPIO_Speed_10MHz);
    queue_clear();
    serial_line_init(USART1, kBtBaudRate);
    USART_ITConfig(USART1, USART_IT_RXNE, ENABLE);
    USART_ITConfig(USART1, USART_IT_IDLE, ENABLE);
    irq_setup(USART1_IRQn, kBtIrqPreemption, kBtIrqSubPriority);
    USART_Cmd(USART1, ENABLE);
}

void BT_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_USART1 | RCC_APB2Periph_GPIOB | RCC_APB2Periph_AFIO,
                           ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_USART1, ENABLE);
    gpio_setup(GPIOB, GPIO_Pin_6 | GPIO_Pin_7, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    queue_clear();
    serial_line_init(USART1, kBtBaudRate);
    USART_ITConfig(USART1, USART_IT_RXNE, ENABLE);
    irq_setup(USART1_IRQn, kBtIrqPreemption, kBtIrqSubPriority);
    USART_Cmd(USART1, ENABLE);
}

/* ---- Transmit queue ---- */

/* All or nothing, so a frame never leaves in pieces mixed with another.
 * Caller: the USART1 interrupt, or a task with that interrupt held off. */
static int queue_push(const uint8_t* data, uint16_t count)
{
    if (count > kTxQueueSize - s_txCount)
    {
        return 0;
    }
    for (uint16_t i = 0; i < count; ++i)
    {
        s_txQueue[(s_txHead + s_txCount + i) % kTxQueueSize] = data[i];
    }
    s_txCount = (uint16_t)(s_txCount + count);
    USART_ITConfig(USART1, USART_IT_TXE, ENABLE);
    return 1;
}

static void transmit_next(void)
{
    if (s_txCount == 0)
    {
        USART_ITConfig(USART1, USART_IT_TXE, DISABLE);
        return;
    }
    USART_SendData(USART1, s_txQueue[s_txHead]);
    s_txHead = (uint16_t)((s_txHead + 1) % kTxQueueSize);
    --s_txCount;
}

static int in_interrupt(void)
{
    return __get_IPSR() != 0;
}

/* From a task: the bytes go into the queue with the interrupt held off, then
 * leave; a full queue is waited out. A staged frame is first built in
 * btUsartTxBuf within the same hold, so no reply queued meanwhile can take
 * its place there. */
static void queue_from_task(const uint8_t* data, uint16_t count, int staged)
{
    for (;;)
    {
        NVIC_DisableIRQ(USART1_IRQn);
        if (staged)
        {
            memcpy(btUsartTxBuf, data, count);
            btUsartTxCnt = count;
        }
        const int queued = queue_push(staged ? btUsartTxBuf : data, count);
        NVIC_EnableIRQ(USART1_IRQn);
        if (queued)
        {
            return;
        }
        portBUSY_WAIT();
    }
}

void BT_Send(const uint8_t* data, uint16_t count)
{
    if (data == NULL || count == 0)
    {
        return;
    }
    if (in_interrupt())
    {
        (void)queue_push(data, count); /* a full queue drops the frame rather than stall the line */
        return;
    }
    queue_from_task(data, count, 0);
}

/* Builds a frame in btUsartTxBuf and queues it. */
static void send_frame(const uint8_t* bytes, uint16_t count)
{
    queue_from_task(bytes, count, 1);
}

/* ---- Receiving ---- */

static void apply_command(uint8_t command, const uint8_t* data)
{
    switch (command)
    {
    case kBtCmdPairState:
        s_chPairState = data[0];
        break;
    case kBtCmdName:
        set_bt_std_name((const char*)data);
        break;
    case kBtCmdRemoteControl:
        set_bt_remote_control((uint32_t)data[0] | (uint32_t)data[1] << 8 | (uint32_t)data[2] << 16 |
                              (uint32_t)data[3] << 24);
        break;
    case kBtCmdDanceControl:
        s_chDanceMotionControl = data[0];
        break;
    default:
        break;
    }
}

void FileProcess(const uint8_t* frame, uint16_t length)
{
    BtFrame decoded;
    bt_frame_decode(frame, length, &decoded);
    switch (decoded.kind)
    {
    case BT_FRAME_PAIR_ADDRESS:
        memcpy(BT_Info, decoded.data, kBtInfoLength);
        s_chRqtStatic = 1;
        break;
    case BT_FRAME_RECOGNITION:
        s_chRecogResult = decoded.recognition;
        break;
    case BT_FRAME_PAIRED:
        s_chPairState = 1;
        break;
    case BT_FRAME_COMMAND:
        if (decoded.check_ok)
        {
            apply_command(decoded.command, decoded.data);
        }
        memcpy(btUsartTxBuf, decoded.reply, kBtCommandFrameLength);
        btUsartTxCnt = kBtCommandFrameLength;
        BT_Send(btUsartTxBuf, btUsartTxCnt);
        break;
    case BT_FRAME_IGNORED:
        break;
    }
}

void USART1_IRQHandler(void)
{
    if (USART_GetITStatus(USART1, USART_IT_RXNE) != RESET)
    {
        uint8_t byte = (uint8_t)USART_ReceiveData(USART1);
        if (btUsartRxCnt < kBtFrameMax)
        {
            btUsartRxBuf[btUsartRxCnt++] = byte;
        }
    }
    if (USART_GetITStatus(USART1, USART_IT_IDLE) != RESET)
    {
        (void)USART_ReceiveData(USART1); /* status then data read clears the idle flag */
        FileProcess(btUsartRxBuf, btUsartRxCnt);
        btUsartRxFrameState = 1;
        btUsartRxCnt = 0;
    }
    if (USART_GetITStatus(USART1, USART_IT_TXE) != RESET)
    {
        transmit_next();
    }
}

/* ---- Frames to the module ---- */

void BT_mode_config(uint8_t mode)
{
    send_frame((const uint8_t*)(mode == 0 ? "update" : "exitud"), 6);
}

void bt_get_standard_mode_name(void)
{
    send_frame((const uint8_t*)"getname", 7);
}

void BT_control(uint16_t code)
{
    if (code != 0xA206u && code != 0xA208u)
    {
        return;
    }
    uint8_t high = (uint8_t)(code >> 8);
    uint8_t low = (uint8_t)code;
    const uint8_t frame[] = {kModuleFrameStart, 0x00, 0x03, high, low, (uint8_t)(high + low)};
    send_frame(frame, sizeof frame);
}

static void send_broadcast(uint8_t code)
{
    const uint8_t frame[] = {kModuleFrameStart, 0x00, 0x03, 0xA2, code};
    send_frame(frame, sizeof frame);
}

void Broadcast_mode_checkPair(void)
{
    send_broadcast(0x06);
}
void Broadcast_mode_Pair(void)
{
    send_broadcast(0x08);
}
void Broadcast_mode_disconnect(void)
{
    send_broadcast(0x09);
}

void Broadcast_Check_Pair(void)
{
    uint8_t frame[5 + kBtPairAddressLength] = {kModuleFrameStart, 0x00, 0x09, 0xA2, 0x0A};
    memcpy(frame + 5, BT_Info + kBtPairAddressOffset, kBtPairAddressLength);
    send_frame(frame, sizeof frame);
}

void bt_pair_config(uint8_t mode)
{
    clr_bt_pair_state();
    clr_bt_recog_result();
    clr_bt_std_name();
    BT_mode_config(mode);
    vTaskDelay(kModeSettleMs);
    if (mode == 0)
    {
        bt_get_standard_mode_name();
    }
    else
    {
        BT_control(0xA206u);
    }
    vTaskDelay(kPairSettleMs);
}

/* ---- Values for programs ---- */

uint8_t get_bt_rqt_pair(void)
{
    uint8_t requested = s_chRqtStatic;
    s_chRqtStatic = 0;
    return requested;
}

uint8_t get_bt_pair_state(void)
{
    return s_chPairState;
}
void clr_bt_pair_state(void)
{
    s_chPairState = 0;
}

uint8_t get_bt_recog_result(void)
{
    uint8_t result = s_chRecogResult;
    s_chRecogResult = 0;
    return result;
}

void clr_bt_recog_result(void)
{
    s_chRecogResult = 0;
}
uint8_t get_voice(void)
{
    return get_bt_recog_result();
}

uint32_t get_bt_remote_control(void)
{
    return s_nRemoteControl;
}
void set_bt_remote_control(uint32_t value)
{
    s_nRemoteControl = value;
}

void set_bt_std_name(const char* name)
{
    if (name == NULL)
    {
        return;
    }
    /* Stops at the name's end: a short name is never padded from what follows it. */
    strncpy(s_chBtStdName, name, kBtNameLength);
    s_chBtStdName[kBtNameLength] = '\0';
}

void clr_bt_std_name(void)
{
    memset(s_chBtStdName, 0, sizeof s_chBtStdName);
}
char* get_bt_std_name(void)
{
    return s_chBtStdName;
}
