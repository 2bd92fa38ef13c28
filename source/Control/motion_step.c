/* One motion step on the servos: interpolated in 10 ms synchronous writes
 * (pages) or as one write with a speed (the HID single-step play). */
#include <string.h>

#include "FreeRTOS.h"
#include "task.h"

#include "motion_file.h"
#include "motion_player.h"
#include "servo_bus.h"
#include "servo_control.h"

/* Plays one action step on the bus servos by sync-write frames. motion_step_play_interpolated
   reads each selected servo's present position and splits its distance to the target into
   executionTime equal increments. It sends one frame per 10 ms period, filling the next frame in
   the other buffer while the tick counts v_hwPlayPageInterval down. servo_single_action_play
   instead sends the targets once, with a speed derived from distance and time, and then sleeps for
   the step's time. Both end with a wait, a position refresh and a step-done register write. Both
   share the static frame buffer and servo table, so one call must finish before another starts. */
enum
{
    kSyncHeader = 7,
    kSyncEntry = 5,
    /* The size is 7 header bytes, plus 5 bytes per servo, plus one checksum byte. */
    kSyncFrameMax = kSyncHeader + MOTION_SERVO_COUNT * kSyncEntry + 1,
    kFullSpeed = 1023,
    kPauseMs = 5,
    kRawPerPosition = 4,
    kTicksPer10Ms = 10,
};

/* A v at or above this value makes speed_field use the full scale of 100. */
static const double kSpeedSaturation = 535.76;

/* One servo of the step being interpolated. */
typedef struct
{
    uint32_t id;
    /* The position is advanced by increment after each frame is filled. */
    float position; /* of the next frame */
    float increment;
    int16_t target;
} ServoFilling;

static ServoFilling s_tServoSingleActionFilling[MOTION_SERVO_COUNT];
/* There are two buffers so that the next frame can be built while the one already sent waits out
   its period. */
static uint8_t s_chCmdBuffer[kSyncFrameMax];
static uint8_t s_chCmdBuffer1[kSyncFrameMax];

static void sync_frame_header(uint8_t* frame, unsigned servos)
{
    frame[0] = 0xFF;
    frame[1] = 0xFF;
    frame[2] = kServoBroadcastId;
    /* The length field covers 5 bytes per servo plus 4. For example, 3 servos give 19. */
    frame[3] = (uint8_t)(kSyncEntry * servos + 4);
    frame[4] = kServoInstrSyncWrite;
    frame[5] = kServoRegGoal;
    frame[6] = 4; /* bytes per servo: position and speed */
}

static uint16_t to_position(float position)
{
    /* The negated test also sends NaN and negative positions to 0. */
    if (!(position > 0.0f))
    {
        return 0;
    }
    /* In range, the fraction is truncated, so 512.9 gives 512. */
    return position >= (float)kServoPositionMax ? kServoPositionMax : (uint16_t)position;
}

static void sync_frame_entry(uint8_t* frame, unsigned index, uint32_t id, uint16_t position,
                             uint16_t speed)
{
    uint8_t* entry = frame + kSyncHeader + kSyncEntry * index;
    entry[0] = (uint8_t)id;
    entry[1] = (uint8_t)position;
    entry[2] = (uint8_t)(position >> 8);
    entry[3] = (uint8_t)speed;
    entry[4] = (uint8_t)(speed >> 8);
}

static uint16_t sync_frame_finish(uint8_t* frame, unsigned servos)
{
    const uint16_t end = (uint16_t)(kSyncHeader + kSyncEntry * servos);
    /* The checksum covers the first end bytes, and the returned length includes it. For example, 2
       servos give end 17 and a length of 18. */
    frame[end] = servo_frame_checksum(frame, end);
    return (uint16_t)(end + 1);
}

/* The next frame of the interpolation; the last one lands on the targets. */
static uint16_t fill_next_frame(uint8_t* frame, unsigned servos, int last)
{
    for (unsigned i = 0; i < servos; ++i)
    {
        ServoFilling* f = &s_tServoSingleActionFilling[i];
        /* The last frame sends the target itself, so rounding in the summed float increments
           cannot leave a servo short of it. */
        const uint16_t position = last ? to_position((float)f->target) : to_position(f->position);
        sync_frame_entry(frame, i, f->id, position, kFullSpeed);
        f->position += f->increment;
    }
    return sync_frame_finish(frame, servos);
}

/* The present position of a selected, connected servo, preparing it for
 * playback first when it has not been. */
static int16_t prepare_and_read(uint32_t id)
{
    if (servo_inited_state_claim((int32_t)id))
    {
        motion_file_servo_prepare((int32_t)id, 0);
    }
    servo_bus_pause_ms(kPauseMs);
    /* The raw reading is divided by 4 into the step's position scale, so a raw 2048 becomes 512. */
    return (int16_t)(ReadServoaAngle((int32_t)id) / kRawPerPosition);
}

static int selected(const ActionStep* step, unsigned k)
{
    /* Bit k of servoMask selects servo id k+1, and that servo must also report itself connected. */
    return (step->servoMask >> k) & 1u && get_servo_connection_state((int32_t)k + 1);
}

static void finish_step(uint16_t wait_time)
{
    /* waitTime counts 10 ms units of 10 ticks each. */
    vTaskDelay((TickType_t)wait_time * kTicksPer10Ms);
    servo_refresh_current_position(kServoBroadcastId);
    servo_bus_pause_ms(kPauseMs);
    (void)KL73_WriteRegister(kServoBroadcastId, kServoRegStepDone, 1);
    servo_bus_pause_ms(kPauseMs);
}

int motion_step_play_interpolated(const uint8_t* bytes)
{
    ActionStep step;
    memcpy(&step, bytes, sizeof step);
    memset(s_tServoSingleActionFilling, 0, sizeof s_tServoSingleActionFilling);
    /* A step without a move time has no frames to spread its move over. */
    if (step.inUse == 0 || step.executionTime == 0)
    {
        return 0;
    }
    unsigned servos = 0;
    for (unsigned k = 0; k < MOTION_SERVO_COUNT; ++k)
    {
        if (!selected(&step, k))
        {
            continue;
        }
        const int16_t present = prepare_and_read(k + 1);
        ServoFilling* f = &s_tServoSingleActionFilling[servos++];
        f->id = k + 1;
        f->target = step.positions[k];
        /* Example: present 400, target 500 and executionTime 4 give an increment of 25. The frames
           then send 425, 450 and 475, and the last frame sends the target, 500. */
        f->increment = (float)(step.positions[k] - present) / (float)step.executionTime;
        f->position = (float)present + f->increment;
    }
    if (servos == 0)
    {
        return 0;
    }
    uint8_t* current = s_chCmdBuffer;
    uint8_t* other = s_chCmdBuffer1;
    sync_frame_header(current, servos);
    sync_frame_header(other, servos);
    /* The first frame is built before the loop. When executionTime is 1, that first frame is
       already the last one and carries the targets. */
    uint16_t length = fill_next_frame(current, servos, step.executionTime == 1);
    servo_bus_pause_ms(kPauseMs);
    for (uint16_t frame = 1; frame <= step.executionTime; ++frame)
    {
        (void)servo_bus_transact(current, length, NULL);
        /* This is set after the send. The tick counts it down to 0, which marks the end of this
           frame's 10 ms. */
        v_hwPlayPageInterval = kMotionIntervalMs;
        if (frame < step.executionTime)
        {
            /* The following frame is filled while the current period runs, and it is flagged as
               last when it is the final frame. */
            length = fill_next_frame(other, servos, frame + 1 == step.executionTime);
        }
        while (v_hwPlayPageInterval != 0)
        {
            portBUSY_WAIT();
        }
        /* Swapping the buffers makes the frame just filled the next one to send. */
        uint8_t* sent = current;
        current = other;
        other = sent;
    }
    finish_step(step.waitTime);
    return 1;
}

void servo_single_action_play_devided(const uint8_t* step)
{
    (void)motion_step_play_interpolated(step);
}

/* The speed field that brings a servo over |delta| in the step's time. */
static uint16_t speed_field(int32_t delta, uint16_t execution_time)
{
    if (delta == 0)
    {
        return 0;
    }
    const int32_t distance = delta < 0 ? -delta : delta;
    /* Example: a delta of 200 over 50 gives v = 400, which is below saturation. Then s = 400 × 100
       / 535.76 ≈ 74.66, and the field is 512 − 74.66 × 5.115 ≈ 130. A saturated s of 100 gives
       0.5, which truncates to 0. */
    const int32_t v = distance * 100 / execution_time;
    const float s = v >= kSpeedSaturation ? 100.0f : (float)((double)v * 100.0 / kSpeedSaturation);
    const float field = 512.0f - s * 1023.0f / 200.0f;
    return field > 0.0f ? (uint16_t)field : 0;
}

void servo_single_action_play(const uint8_t* bytes)
{
    ActionStep step;
    memcpy(&step, bytes, sizeof step);
    if (step.inUse == 0 || step.executionTime == 0)
    {
        return;
    }
    unsigned servos = 0;
    for (unsigned k = 0; k < MOTION_SERVO_COUNT; ++k)
    {
        if (!selected(&step, k))
        {
            continue;
        }
        const int16_t present = prepare_and_read(k + 1);
        const int32_t delta = step.positions[k] - present;
        /* Entries are written before the header, because the header's length field depends on the
           final servo count. */
        sync_frame_entry(s_chCmdBuffer, servos++, k + 1, to_position((float)step.positions[k]),
                         speed_field(delta, step.executionTime));
    }
    if (servos == 0)
    {
        return;
    }
    sync_frame_header(s_chCmdBuffer, servos);
    const uint16_t length = sync_frame_finish(s_chCmdBuffer, servos);
    servo_bus_pause_ms(kPauseMs);
    (void)servo_bus_transact(s_chCmdBuffer, length, NULL);
    /* The move time is slept here, and then finish_step waits the step's waitTime on top of it. */
    vTaskDelay((TickType_t)step.executionTime * kTicksPer10Ms);
    finish_step(step.waitTime);
}
