/* Servo control: servo_ctrl with its first-use preparation, torque, id
 * change, angles and the connection scan of ids 1..20. */
#include "servo_control.h"

#include "FreeRTOS.h"
#include "task.h"

#include "servo_bus.h"

enum
{
    kPauseMs = 5,
    kWriteAttempts = 3,
    kBitmapIds = 32,
    kCentre = 512,
    kRawMax = 4095,
    kRawPerPosition = 4,
};

/* Conversions scale by 888 units per 300 degrees around centre position 512. */
static const float kUnitsPerSpan = 888.0f;
static const float kSpanDegrees = 300.0f;
static const float kMaxDegrees = 150.0f;

volatile uint32_t s_nServoInitFlag;
volatile uint32_t s_nServoConnection;
volatile uint32_t s_nServoInitedState;

static uint32_t bit_of(int32_t id, int32_t last_id)
{
    /* Example: id 3 gives bit 4. Id 0, or any id above last_id, gives 0, which callers treat as no
       bit. */
    return (id >= 1 && id <= last_id) ? 1u << (id - 1) : 0u;
}

/* One read-modify-write that neither the other task nor an interrupt splits. */
static void update_bitmap(volatile uint32_t* map, uint32_t bit, int set)
{
    taskENTER_CRITICAL();
    *map = set ? (*map | bit) : (*map & ~bit);
    taskEXIT_CRITICAL();
}

int servo_inited_state_claim(int32_t id)
{
    const uint32_t bit = bit_of(id, kBitmapIds);
    /* Returns 1 only for the first claim of an id in 1..32 since the last refresh. Ids outside
       that range always give 0. */
    if (bit == 0 || (s_nServoInitedState & bit))
    {
        return 0;
    }
    update_bitmap(&s_nServoInitedState, bit, 1);
    return 1;
}

/* Up to three tries; a pause after the one that was answered. */
static void write_until_answered(int32_t id, int32_t reg, int32_t value)
{
    /* After three unanswered writes, no pause follows. */
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt)
    {
        if (KL73_WriteRegister(id, reg, value))
        {
            servo_bus_pause_ms(kPauseMs);
            return;
        }
    }
}

void servo_refresh_current_position(int32_t id)
{
    /* Any id other than the broadcast id and 1..20 sends nothing. */
    if (id == kServoBroadcastId)
    {
        (void)KL73_WriteRegister(id, kServoRegRefresh, 1);
        servo_bus_pause_ms(kPauseMs);
    }
    else if (id >= 1 && id <= kServoScanCount)
    {
        if (KL73_WriteRegister(id, kServoRegRefresh, 1))
        {
            servo_bus_pause_ms(kPauseMs);
        }
    }
}

void servo_enable_torque(int32_t id)
{
    servo_refresh_current_position(id);
    if (id == kServoBroadcastId)
    {
        (void)KL73_WriteRegister(id, kServoRegTorque, 1);
        servo_bus_pause_ms(kPauseMs);
        return;
    }
    write_until_answered(id, kServoRegTorque, 1);
}

void servo_disable_torque(int32_t id)
{
    if (id == kServoBroadcastId)
    {
        (void)KL73_WriteRegister(id, kServoRegTorque, 0);
        return;
    }
    write_until_answered(id, kServoRegTorque, 0);
}

void servo_id_change(int32_t id, uint8_t new_id)
{
    if (id == kServoBroadcastId)
    {
        (void)KL73_WriteRegister(id, kServoRegId, new_id);
        servo_bus_pause_ms(kPauseMs);
        return;
    }
    write_until_answered(id, kServoRegId, new_id);
}

int32_t servo_ctrl(int32_t id, int32_t speed, int32_t position, int32_t mode)
{
    /* Both values must be in 0..1023 before anything is sent. The id check below then allows
       0..254. */
    if (speed < 0 || speed > kServoPositionMax || position < 0 || position > kServoPositionMax)
    {
        return -1;
    }
    /* An id the bus cannot address never answers. */
    if (id < 0 || id > kServoBroadcastId)
    {
        return -1;
    }
    const uint32_t bit = bit_of(id, kBitmapIds);
    /* Ids 33..254, including the broadcast id, have no bit, so they are pinged and prepared on
       every call. Ids 1..32 are prepared once, until their bit is cleared. A failed ping returns
       -1 and leaves the bit clear for the next call. */
    if (bit == 0 || !(s_nServoInitFlag & bit))
    {
        if (!Servo_Ping((uint8_t)id))
        {
            return -1;
        }
        servo_bus_pause_ms(kPauseMs);
        servo_enable_torque(id);
        servo_bus_pause_ms(kPauseMs);
        if (mode)
        {
            (void)KL73_EndlessMode(id);
        }
        else
        {
            (void)KL73_ServoMode(id);
        }
        update_bitmap(&s_nServoInitFlag, bit, 1);
    }
    const int32_t answered = set_servo(id, speed, position);
    servo_bus_pause_ms(kPauseMs);
    /* set_servo returns 0 or 1, so the result here is also 0 or 1. */
    return answered & 0xFF;
}

void servo_init_flag_refresh(void)
{
    s_nServoInitFlag = 0;
}

void servo_init_state_refresh(void)
{
    s_nServoInitedState = 0;
}

float servo_position_convert_float(uint16_t raw)
{
    if (raw > kRawMax)
    {
        return 0.0f;
    }
    /* raw is taken as 0..4095 and divided by 4 into 0..1023. Example: raw 2048 gives position 512
       and 0 degrees. Raw 0 gives 153600 / 888, about 173 degrees. */
    const int32_t position = raw / kRawPerPosition;
    return (float)(kCentre * 300 - 300 * position) / kUnitsPerSpan;
}

uint16_t servo_position_convert_int(float degrees)
{
    if (degrees != degrees)
    {
        degrees = 0.0f; /* NaN: the centre */
    }
    if (degrees > kMaxDegrees)
    {
        degrees = kMaxDegrees;
    }
    else if (degrees < -kMaxDegrees)
    {
        degrees = -kMaxDegrees;
    }
    /* Positive angles towards smaller positions, the offset truncated as
     * the servo block's text does. */
    const int32_t offset = (int32_t)(degrees * kUnitsPerSpan / kSpanDegrees);
    return (uint16_t)(kCentre - offset);
}

float read_servo_angle(int32_t id)
{
    /* Only ids 1..253 are read. A failed two-byte read returns 0, which is then converted as raw
       0. */
    if (id < 1 || id >= kServoBroadcastId)
    {
        return 0.0f;
    }
    return servo_position_convert_float((uint16_t)ReadServoaAngle(id));
}

int32_t get_servo_connection_state(int32_t id)
{
    const uint32_t bit = bit_of(id, kServoScanCount);
    return (bit != 0 && (s_nServoConnection & bit)) ? 1 : 0;
}

void set_servo_connection_state(int32_t id, uint8_t state)
{
    const uint32_t bit = bit_of(id, kServoScanCount);
    if (bit != 0)
    {
        update_bitmap(&s_nServoConnection, bit, state != 0);
    }
}

void servo_connection_scan(void)
{
    /* Clears every playback-prepared bit first. Each id is then pinged in turn, and an absent id
       uses up both ping tries. */
    servo_init_state_refresh();
    for (int32_t id = 1; id <= kServoScanCount; ++id)
    {
        set_servo_connection_state(id, (uint8_t)(Servo_Ping((uint8_t)id) == 1));
    }
}

void servo_run_single_action_prep(void)
{
    servo_init_state_refresh();
    for (int32_t id = 1; id <= kServoScanCount; ++id)
    {
        if (Servo_Ping((uint8_t)id))
        {
            set_servo_connection_state(id, 1);
            servo_enable_torque(id);
        }
        else
        {
            set_servo_connection_state(id, 0);
        }
    }
}

void motion_file_servo_prepare(int32_t id, int32_t mode)
{
    /* The mode is written before torque, the reverse of servo_ctrl's order, and no bitmap is
       changed. */
    if (mode)
    {
        (void)KL73_EndlessMode(id);
    }
    else
    {
        (void)KL73_ServoMode(id);
    }
    servo_enable_torque(id);
}
