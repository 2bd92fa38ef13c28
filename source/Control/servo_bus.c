/* The servo bus driver: half-duplex UART4 with the direction line, frames,
 * register reads and writes, ping and the goal write. */
#include "servo_bus.h"

#include "FreeRTOS.h"
#include "semphr.h"
#include "task.h"

#include "board_pins.h"
#include "gpio_setup.h"
#include "serial_setup.h"
#include "stm32f10x.h"
#include "tick.h"

/* kReceiveTimeoutMs is loaded into hwServoRxTimeout at the start of every receive. A receive ends
   early only on an overrun or a full buffer, so this value sets the length of nearly every
   transaction that expects a reply. */
enum
{
    kBaudRate = 500000,
    kReceiveTimeoutMs = 10,
    kReceiveBuffer = 33,
    kMinReply = 5,
    kPingAttempts = 2,
    kPingSettleMs = 2,
    kModeSwitchPauseMs = 5,
    kFrameMax = 16,
};

/* Nothing in this file counts this down. ServoRs485_Recv loads it and spins until another context
   brings it to zero, unless an overrun or 32 bytes end the wait first. */
volatile uint16_t hwServoRxTimeout;

static SemaphoreHandle_t s_busMutex;
/* Set for the whole of a transaction by servo_bus_acquire. It is the only guard an
   interrupt-context caller checks, because an interrupt cannot block on s_busMutex. */
static volatile uint8_t s_chServoBusBusy;

/* ---- Register widths as the runtime encodes them ---- */

static int register_in(int32_t reg, const uint8_t* list, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
    {
        if (list[i] == reg)
        {
            return 1;
        }
    }
    return 0;
}

static const uint8_t kWordRegisters[] = {0, 6, 8, 14, 20, 22, 30, 32, 34, 36, 38, 40};
static const uint8_t kByteRegisters[] = {3,  4,  5,  10, 11, 12, 13, 16, 17, 18, 24,
                                         25, 26, 27, 28, 29, 42, 43, 44, 46, 47, 48};
static const uint8_t kWriteOnlyRegisters[] = {64, 65, 66, 67, 80, 81};
static const uint8_t kReadOnlyRegisters[] = {2};

/* The count is sizeof(list), which equals the number of entries only because every table is
   uint8_t. */
#define IN(reg, list) register_in((reg), (list), sizeof(list))

/* 0: refused. */
static int write_width(int32_t reg)
{
    /* Word registers take two bytes, and byte and write-only registers take one. Anything else,
       including register 2, gives 0, and KL73_WriteRegister refuses it. */
    if (IN(reg, kWordRegisters))
    {
        return 2;
    }
    return (IN(reg, kByteRegisters) || IN(reg, kWriteOnlyRegisters)) ? 1 : 0;
}

static int read_width(int32_t reg)
{
    /* Register 0 is in the word table, but a read of it falls through to the byte tables, where it
       is absent, so it gets width 0. Register 2 reads as one byte. */
    if (reg != 0 && IN(reg, kWordRegisters))
    {
        return 2;
    }
    return (IN(reg, kByteRegisters) || IN(reg, kReadOnlyRegisters)) ? 1 : 0;
}

static int valid_id(int32_t id)
{
    return id >= 0 && id <= kServoBroadcastId;
}

/* ---- Bus lock ---- */

static int in_interrupt(void)
{
    return __get_IPSR() != 0;
}

static int tasks_share_bus(void)
{
    return s_busMutex != NULL && !in_interrupt() &&
           xTaskGetSchedulerState() == taskSCHEDULER_RUNNING;
}

int servo_bus_acquire(void)
{
    /* From an interrupt, the busy flag is the only check: the call fails at once if the flag is
       set, and otherwise claims the bus without the mutex. A task blocks on the mutex with no
       time-out. Before the scheduler runs, a task just sets the flag. */
    if (in_interrupt())
    {
        if (s_chServoBusBusy)
        {
            return 0;
        }
    }
    else if (tasks_share_bus())
    {
        xSemaphoreTake(s_busMutex, portMAX_DELAY);
    }
    s_chServoBusBusy = 1;
    return 1;
}

void servo_bus_release(void)
{
    s_chServoBusBusy = 0;
    if (tasks_share_bus())
    {
        xSemaphoreGive(s_busMutex);
    }
}

void servo_bus_pause_ms(uint32_t ms)
{
    /* Unsigned subtraction keeps the elapsed count right across a wrap of SystemTimeCnt. The loop
       spins instead of yielding. The first count may arrive at once, so the wait can be up to one
       count short. */
    const uint32_t start = SystemTimeCnt;
    while (SystemTimeCnt - start < ms)
    {
        portBUSY_WAIT();
    }
}

/* ---- Wire ---- */

void rs485_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_AFIO | RCC_APB2Periph_GPIOC | RCC_APB2Periph_GPIOD,
                           ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_UART4, ENABLE);
    /* PC10 is TX as an alternate-function output and PC11 is the floating RX input. The direction
       pin is a plain output. */
    gpio_setup(GPIOC, GPIO_Pin_10, GPIO_Mode_AF_PP, GPIO_Speed_10MHz);
    gpio_setup(GPIOC, GPIO_Pin_11, GPIO_Mode_IN_FLOATING, GPIO_Speed_10MHz);
    gpio_setup(SERVO_DIR_PORT, SERVO_DIR_PIN, GPIO_Mode_Out_PP, GPIO_Speed_10MHz);

    serial_line_init(UART4, kBaudRate);
    USART_ITConfig(UART4, USART_IT_TXE, DISABLE);
    USART_Cmd(UART4, ENABLE);

    s_chServoBusBusy = 0;
    /* Until this runs, s_busMutex is NULL and tasks_share_bus is false, so the busy flag alone
       guards the bus. */
    s_busMutex = xSemaphoreCreateMutex();
}

void _PWM01_Close(void)
{
    gpio_setup(GPIOA, GPIO_Pin_15, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    gpio_setup(GPIOB, GPIO_Pin_3 | GPIO_Pin_10 | GPIO_Pin_11, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    gpio_setup(GPIOE, GPIO_Pin_6, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    GPIO_ResetBits(GPIOA, GPIO_Pin_15);
    GPIO_ResetBits(GPIOB, GPIO_Pin_3);
}

void ServoRs485_Send(const uint8_t* data, uint16_t count)
{
    /* Direction goes high before the first byte. Each byte waits for transmission complete, not
       just an empty data register, so the last stop bit has left the line before direction drops. */
    GPIO_SetBits(SERVO_DIR_PORT, SERVO_DIR_PIN);
    USART_ITConfig(UART4, USART_IT_TXE, DISABLE);
    /* Drops the pending-byte flag, so a byte left from before does not count as part of the reply. */
    USART_ClearFlag(UART4, USART_FLAG_RXNE);
    for (uint16_t i = 0; i < count; ++i)
    {
        USART_SendData(UART4, data[i]);
        while (USART_GetFlagStatus(UART4, USART_FLAG_TC) == RESET)
        {
        }
    }
    GPIO_ResetBits(SERVO_DIR_PORT, SERVO_DIR_PIN);
}

int32_t ServoRs485_Recv(uint8_t* data)
{
    uint8_t received[kReceiveBuffer] = {0};
    int32_t count = 0;
    USART_ClearFlag(UART4, USART_FLAG_RXNE | USART_FLAG_TC);
    hwServoRxTimeout = kReceiveTimeoutMs;
    /* A whole reply does not end the wait: the time-out always runs out. */
    while (hwServoRxTimeout != 0)
    {
        /* Reading the data register after an overrun clears the overrun, and the receive stops
           with what it already has. */
        if (USART_GetFlagStatus(UART4, USART_FLAG_ORE) == SET)
        {
            (void)USART_ReceiveData(UART4);
            break;
        }
        if (USART_GetFlagStatus(UART4, USART_FLAG_RXNE) == SET)
        {
            /* Reading the data register clears the flag; clearing it again
             * could drop a byte that has just arrived. */
            received[count++] = (uint8_t)USART_ReceiveData(UART4);
            /* A 32nd byte discards everything and the call reports no reply, so at most 31 bytes
               are ever delivered. */
            if (count >= kServoReplyMax)
            {
                count = 0;
                break;
            }
            continue;
        }
        portBUSY_WAIT();
    }
    /* The transceiver may leave a 0 in front of the reply. */
    int32_t skip =
        (count >= 3 && received[0] == 0 && received[1] == 0xFF && received[2] == 0xFF) ? 1 : 0;
    count -= skip;
    for (int32_t i = 0; i < count; ++i)
    {
        data[i] = received[i + skip];
    }
    /* Fewer than 5 bytes after the skip counts as no reply. Example: 00 FF FF 01 02 00 FC arrives
       as 7 bytes, the leading 0 is dropped, and the call returns 6. */
    return count < kMinReply ? 0 : count;
}

/* ---- Frames ---- */

uint8_t servo_frame_checksum(const uint8_t* frame, uint16_t end)
{
    uint8_t sum = 0;
    /* Starting at index 2 leaves the two 0xFF header bytes out. Example: a ping to id 1 sums 1 + 2
       + 1 = 4, and the checksum is 0xFB. */
    for (uint16_t i = 2; i < end; ++i)
    {
        sum = (uint8_t)(sum + frame[i]);
    }
    return (uint8_t)~sum;
}

uint16_t servo_frame_build(uint8_t* frame, uint8_t id, uint8_t instruction, const uint8_t* params,
                           uint8_t count)
{
    frame[0] = 0xFF;
    frame[1] = 0xFF;
    frame[2] = id;
    /* The length byte counts the instruction, the parameters and the checksum. The frame buffer
       needs 6 + count bytes. */
    frame[3] = (uint8_t)(count + 2);
    frame[4] = instruction;
    for (uint8_t i = 0; i < count; ++i)
    {
        frame[5 + i] = params[i];
    }
    frame[5 + count] = servo_frame_checksum(frame, (uint16_t)(5 + count));
    return (uint16_t)(6 + count);
}

int32_t servo_bus_transact(const uint8_t* frame, uint16_t length, uint8_t* reply)
{
    /* If an interrupt finds the bus taken, nothing is sent and 0 is returned, the same as a
       missing reply. With a NULL reply the bus is released as soon as the last byte is out. */
    if (!servo_bus_acquire())
    {
        return 0;
    }
    ServoRs485_Send(frame, length);
    const int32_t count = reply != NULL ? ServoRs485_Recv(reply) : 0;
    servo_bus_release();
    return count;
}

/* A receive on its own, as the mode switches wait out a reply. */
static void receive_once(void)
{
    uint8_t reply[kServoReplyMax];
    if (servo_bus_acquire())
    {
        (void)ServoRs485_Recv(reply);
        servo_bus_release();
    }
}

/* ---- Registers ---- */

int32_t KL73_WriteRegister(int32_t id, int32_t reg, int32_t value)
{
    const int width = write_width(reg);
    if (width == 0 || !valid_id(id))
    {
        return 0;
    }
    /* The parameters are register, low byte and high byte. A one-byte register sends only the
       first two, so the high byte is dropped. Example: register 30 with value 512 gives count 3,
       length byte 5 and a 9-byte frame. */
    const uint8_t params[3] = {(uint8_t)reg, (uint8_t)value, (uint8_t)(value >> 8)};
    uint8_t frame[kFrameMax];
    const uint16_t length =
        servo_frame_build(frame, (uint8_t)id, kServoInstrWrite, params, (uint8_t)(1 + width));
    if (id == kServoBroadcastId)
    {
        (void)servo_bus_transact(frame, length, NULL);
        return 1;
    }
    uint8_t reply[kServoReplyMax] = {0};
    return servo_bus_transact(frame, length, reply) >= kMinReply ? 1 : 0;
}

int32_t KL73_ReadRegister(int32_t id, int32_t reg)
{
    const int width = read_width(reg);
    if (width == 0)
    {
        return kServoReadFailed;
    }
    if (!valid_id(id))
    {
        return width == 1 ? kServoReadFailed : 0; /* as a read nobody answered */
    }
    const uint8_t params[2] = {(uint8_t)reg, (uint8_t)width};
    uint8_t frame[kFrameMax];
    const uint16_t length = servo_frame_build(frame, (uint8_t)id, kServoInstrRead, params, 2);
    uint8_t reply[kServoReplyMax] = {0};
    const int answered = servo_bus_transact(frame, length, reply) >= kMinReply;
    /* The value starts at reply byte 5, low byte first. Example: reply[5] 0x10 and reply[6] 0x02
       give 16 + 512 = 528. */
    if (width == 1)
    {
        return answered ? reply[5] : kServoReadFailed;
    }
    return answered ? reply[5] + 256 * reply[6] : 0;
}

static int32_t switch_mode(int32_t id, int32_t upper_limit)
{
    (void)KL73_WriteRegister(id, kServoRegMinAngle, 0);
    if (id == kServoBroadcastId)
    {
        servo_bus_pause_ms(kModeSwitchPauseMs);
        const int32_t written = KL73_WriteRegister(id, kServoRegMaxAngle, upper_limit);
        servo_bus_pause_ms(kModeSwitchPauseMs);
        return written;
    }
    /* After each unicast write, the bus is held for one more full receive and then paused. A
       broadcast skips those receives. */
    receive_once();
    servo_bus_pause_ms(kModeSwitchPauseMs);
    const int32_t written = KL73_WriteRegister(id, kServoRegMaxAngle, upper_limit);
    receive_once();
    servo_bus_pause_ms(kModeSwitchPauseMs);
    return written;
}

int32_t KL73_EndlessMode(int32_t id)
{
    return switch_mode(id, 0);
}

int32_t KL73_ServoMode(int32_t id)
{
    return switch_mode(id, kServoPositionMax);
}

int32_t ReadServoaAngle(int32_t id)
{
    return KL73_ReadRegister(id, kServoRegPresent);
}

int32_t Servo_Ping(uint8_t id)
{
    uint8_t frame[kFrameMax];
    const uint16_t length = servo_frame_build(frame, id, kServoInstrPing, NULL, 0);
    /* A reply counts only if its byte 2 equals id, so an answer with another id is a miss. The
       settle pause follows success only. */
    for (int attempt = 0; attempt < kPingAttempts; ++attempt)
    {
        uint8_t reply[kServoReplyMax] = {0};
        if (servo_bus_transact(frame, length, reply) >= kMinReply && reply[2] == id)
        {
            servo_bus_pause_ms(kPingSettleMs);
            return 1;
        }
    }
    return 0;
}

static uint16_t clamp_position(int32_t value)
{
    /* Speed goes through this too, so both values end up in 0..1023: 2000 becomes 1023 and -5
       becomes 0. */
    if (value > kServoPositionMax)
    {
        return kServoPositionMax;
    }
    return value < 0 ? 0 : (uint16_t)value;
}

int32_t set_servo(int32_t id, int32_t speed, int32_t position)
{
    if (!valid_id(id))
    {
        return 0;
    }
    const uint16_t p = clamp_position(position);
    const uint16_t s = clamp_position(speed);
    /* The goal register comes first, then position and speed, each low byte first: five parameters
       in an 11-byte frame. */
    const uint8_t params[5] = {kServoRegGoal, (uint8_t)p, (uint8_t)(p >> 8), (uint8_t)s,
                               (uint8_t)(s >> 8)};
    uint8_t frame[kFrameMax];
    const uint16_t length =
        servo_frame_build(frame, (uint8_t)id, kServoInstrWrite, params, sizeof params);
    if (id == kServoBroadcastId)
    {
        (void)servo_bus_transact(frame, length, NULL);
        /* A broadcast returns 0 here, where KL73_WriteRegister returns 1. */
        return 0;
    }
    uint8_t reply[kServoReplyMax] = {0};
    return servo_bus_transact(frame, length, reply) >= kMinReply ? 1 : 0;
}
