/* Serial servos on the half-duplex bus of UART4: they hear bytes while the
 * driver-direction line PD10 is high, and answer ping, read and write frames
 * addressed to them after a millisecond; broadcast and synchronous writes get
 * no answer, and ids not present stay silent. Every frame heard is logged. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* Models a bus of servos that listens to bytes sent on UART4. sim_servo_byte builds frames that
   start with two 0xFF bytes, logs every complete frame with the current millisecond, and acts only
   on frames whose checksum matches. Answers collect in a reply buffer that sim_servo_advance_ms
   injects into UART4 on the next tick, as a single received frame. Each servo is a 128-byte
   register table, and a write that covers the goal position sets the present position at once. */
enum
{
    kServoLine = 4,
    kMaxServos = 32,
    kRegisters = 128,
    kBroadcastId = 0xFE,
    kPresentPosition = 36,
    kGoalPosition = 30,
    kFrameCapacity = 8192,
    kReplyCapacity = 256,
};

typedef struct
{
    bool present;
    uint8_t registers[kRegisters];
} Servo;

typedef struct
{
    /* Slot 0 is never used, so a servo id indexes the array directly. */
    Servo servos[kMaxServos + 1]; /* by id 1..32 */
    uint8_t current[PERIPH_SIM_SERVO_FRAME_MAX];
    size_t current_length;
    PeriphSimServoFrame frames[kFrameCapacity];
    size_t frame_count;
    uint8_t reply[kReplyCapacity];
    size_t reply_length;
    /* Advanced once per sim_servo_advance_ms call and stamped on each logged frame. */
    uint32_t ms;
} Bus;

static Bus s_bus;

void sim_servo_reset(void)
{
    memset(&s_bus, 0, sizeof s_bus);
}

/* Sums the bytes from the id up to the checksum byte and inverts the result. Example: a ping to id
   1 (FF FF 01 02 01) gives ~4 = 0xFB. */
static uint8_t checksum(const uint8_t* frame, size_t end)
{
    unsigned sum = 0;
    for (size_t i = 2; i < end; ++i)
    {
        sum += frame[i];
    }
    return (uint8_t)~sum;
}

static void queue_reply(const uint8_t* bytes, size_t count)
{
    /* A reply that would not fit in the buffer is dropped whole. */
    if (count != 0 && s_bus.reply_length + count <= kReplyCapacity)
    {
        memcpy(s_bus.reply + s_bus.reply_length, bytes, count);
        s_bus.reply_length += count;
    }
}

static void answer(uint8_t id, const uint8_t* params, size_t count)
{
    uint8_t frame[kReplyCapacity];
    frame[0] = 0xFF;
    frame[1] = 0xFF;
    frame[2] = id;
    frame[3] = (uint8_t)(count + 2);
    frame[4] = 0; /* no error */
    if (count != 0)
    {
        memcpy(frame + 5, params, count);
    }
    /* Example: an empty acknowledgement from id 3 is FF FF 03 02 00 FA. */
    frame[5 + count] = checksum(frame, 5 + count);
    queue_reply(frame, 6 + count);
}

static Servo* servo_of(uint8_t id)
{
    return (id >= 1 && id <= kMaxServos && s_bus.servos[id].present) ? &s_bus.servos[id] : NULL;
}

static void store(Servo* servo, uint8_t reg, const uint8_t* data, size_t count)
{
    /* Bytes that would land past register 127 are dropped. */
    for (size_t i = 0; i < count && reg + i < kRegisters; ++i)
    {
        servo->registers[reg + i] = data[i];
    }
    /* The model reaches its goal at once. */
    if (reg <= kGoalPosition && reg + count >= kGoalPosition + 2u)
    {
        /* Only a write that covers both goal bytes updates the present position, as goal times 4
           capped at 4095. Example: goal 512 gives 2048, and goal 1100 gives 4095. */
        unsigned goal =
            servo->registers[kGoalPosition] | (unsigned)servo->registers[kGoalPosition + 1] << 8;
        unsigned present = goal * 4u > 4095u ? 4095u : goal * 4u;
        servo->registers[kPresentPosition] = (uint8_t)present;
        servo->registers[kPresentPosition + 1] = (uint8_t)(present >> 8);
    }
}

static void act(const uint8_t* f, size_t length)
{
    const uint8_t id = f[2];
    const uint8_t instruction = f[4];
    /* sim_servo_byte rejects length bytes below 2, so this never underflows. */
    const size_t params = f[3] - 2u;
    const uint8_t* p = f + 5;
    if (instruction == 0x83 && id == kBroadcastId && params >= 2)
    {
        const size_t each = (size_t)p[1] + 1u;
        /* Parameters are the start register, the data length, then blocks of an id followed by its
           data. Example: 30 2 | 1 lo hi | 2 lo hi gives each = 3, with blocks at 2 and 5. */
        for (size_t at = 2; at + each <= params; at += each)
        {
            Servo* servo = servo_of(p[at]);
            if (servo != NULL)
            {
                store(servo, p[0], p + at + 1, each - 1u);
            }
        }
        return;
    }
    if (id == kBroadcastId)
    {
        /* Other broadcasts apply only a write instruction, to every present servo, and get no
           answer. */
        for (uint8_t each = 1; each <= kMaxServos; ++each)
        {
            if (instruction == 3 && params >= 1 && servo_of(each) != NULL)
            {
                store(servo_of(each), p[0], p + 1, params - 1u);
            }
        }
        return;
    }
    Servo* servo = servo_of(id);
    if (servo == NULL)
    {
        return;
    }
    if (instruction == 1)
    {
        answer(id, NULL, 0);
    }
    else if (instruction == 2 && params == 2)
    {
        /* A read needs exactly a start register and a count, and is cut off at the end of the
           table. For example, start 36 with count 2 returns the present position, low byte first. */
        uint8_t data[kRegisters];
        size_t count = 0;
        for (; count < p[1] && p[0] + count < kRegisters; ++count)
        {
            data[count] = servo->registers[p[0] + count];
        }
        answer(id, data, count);
    }
    else if (instruction == 3 && params >= 1)
    {
        /* A write is stored first, so the acknowledgement goes out after the registers have
           changed. */
        store(servo, p[0], p + 1, params - 1u);
        answer(id, NULL, 0);
    }
    (void)length;
}

static void log_frame(const uint8_t* bytes, size_t length)
{
    /* Frames past capacity are not logged, but they are still acted on. */
    if (s_bus.frame_count < kFrameCapacity)
    {
        PeriphSimServoFrame* frame = &s_bus.frames[s_bus.frame_count++];
        frame->ms = s_bus.ms;
        frame->length = length;
        memcpy(frame->bytes, bytes, length);
    }
}

void sim_servo_byte(uint8_t byte)
{
    /* A partial frame is kept while the pin is low, so assembly resumes when it goes high again. */
    if (periph_sim_pin_output('D', 10) == 0)
    {
        return; /* the driver is not transmitting: nothing reaches the bus */
    }
    uint8_t* f = s_bus.current;
    /* Until two 0xFF bytes have been seen, any other byte starts the search over. */
    if (s_bus.current_length < 2 && byte != 0xFF)
    {
        s_bus.current_length = 0; /* not a frame start */
        return;
    }
    if (s_bus.current_length == 2 && byte == 0xFF)
    {
        /* Extra 0xFF bytes after the start are skipped, so an id of 0xFF can never be assembled. */
        return; /* extra start byte */
    }
    f[s_bus.current_length++] = byte;
    if (s_bus.current_length < 4)
    {
        return;
    }
    /* The total counts the two start bytes, the id and the length byte. For example, a length byte
       of 2 gives a 6-byte frame. */
    const size_t length = (size_t)f[3] + 4u;
    if (length > PERIPH_SIM_SERVO_FRAME_MAX || f[3] < 2)
    {
        s_bus.current_length = 0;
        return;
    }
    if (s_bus.current_length < length)
    {
        return;
    }
    s_bus.current_length = 0;
    log_frame(f, length);
    /* A frame with a bad checksum is logged but never answered. */
    if (f[length - 1] == checksum(f, length - 1))
    {
        act(f, length);
    }
}

void sim_servo_advance_ms(void)
{
    ++s_bus.ms;
    if (s_bus.reply_length != 0)
    {
        /* All replies queued during the previous millisecond arrive together as one frame. */
        periph_sim_uart_inject(kServoLine, s_bus.reply, s_bus.reply_length);
        s_bus.reply_length = 0;
    }
}

void periph_sim_servo_add(uint8_t id, uint16_t position)
{
    if (id >= 1 && id <= kMaxServos)
    {
        Servo* servo = &s_bus.servos[id];
        /* Adding a servo clears all its registers and stores the given position as its goal, so
           its present position becomes that value times 4, capped at 4095. */
        memset(servo, 0, sizeof *servo);
        servo->present = true;
        const uint8_t goal[2] = {(uint8_t)position, (uint8_t)(position >> 8)};
        store(servo, kGoalPosition, goal, 2);
    }
}

void periph_sim_servo_remove(uint8_t id)
{
    if (id >= 1 && id <= kMaxServos)
    {
        s_bus.servos[id].present = false;
    }
}

int periph_sim_servo_register(uint8_t id, uint8_t reg, int width)
{
    /* Returns -1 for a bad id or range. Any width other than 2 reads one byte, and servos not
       present are still read. */
    if (id < 1 || id > kMaxServos || reg + (unsigned)width > kRegisters)
    {
        return -1;
    }
    const uint8_t* r = s_bus.servos[id].registers + reg;
    return width == 2 ? (r[0] | r[1] << 8) : r[0];
}

void periph_sim_servo_set_register(uint8_t id, uint8_t reg, uint8_t value)
{
    if (id >= 1 && id <= kMaxServos && reg < kRegisters)
    {
        s_bus.servos[id].registers[reg] = value;
    }
}

void periph_sim_servo_reply_later(const uint8_t* bytes, size_t count)
{
    /* The bytes are delivered exactly as given on the next tick, with no framing or checksum
       added. */
    queue_reply(bytes, count);
}

size_t periph_sim_servo_frame_count(void)
{
    return s_bus.frame_count;
}

const PeriphSimServoFrame* periph_sim_servo_frame(size_t index)
{
    return index < s_bus.frame_count ? &s_bus.frames[index] : NULL;
}

void periph_sim_servo_clear_frames(void)
{
    /* Clears only the frame log; a partly assembled frame and any queued replies are kept. */
    s_bus.frame_count = 0;
}
