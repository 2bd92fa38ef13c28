/* Transfer of a new servo firmware over the bus, frame by frame with a CRC. */
#include "servo_bus.h"

#include "lcd.h"

#define kServoProgramBase 0x08009400u

enum
{
    kCommandStart = 3,
    kCommandData = 4,
    kCommandEnd = 5,
    kChunkBytes = 128,
    kAddressBytes = 4,
    kFrameOverhead = 10, /* header 7, CRC 2, end 1 */
    kEraseWaitMs = 800,
    kFramePauseMs = 30,
    kBarX = 13,
    kBarY = 40,
    kBarMaxColumns = 128 - kBarX, /* the line must stay on the screen */
    kBarValue = 0xFF,
};

/* Advances by 128 per data frame and goes big-endian at the front of each data payload. Its
   distance from the base drives the progress bar. */
uint32_t s_nServoProgramAddr = kServoProgramBase;
/* Stays 0 until a start frame is answered. It chooses whether the next frame is the start frame or
   a data or end frame. */
uint8_t s_chServoUpdateStart;

uint16_t CalcCrc16(const uint8_t* data, uint16_t bits)
{
    uint16_t crc = 0xFFFF;
    for (uint16_t i = 0; i < bits; ++i)
    {
        /* Bits are taken most significant first, so bits need not be a multiple of 8. The register
           starts at 0xFFFF and is inverted at the end. */
        const unsigned bit = (data[i / 8] >> (7 - i % 8)) & 1u;
        const unsigned top = crc >> 15;
        crc = (uint16_t)(crc << 1);
        if (top ^ bit)
        {
            crc ^= 0x1021;
        }
    }
    return (uint16_t)~crc;
}

void servo_file_tx_init(void)
{
    s_chServoUpdateStart = 0;
    s_nServoProgramAddr = kServoProgramBase;
}

static uint16_t transfer_frame(uint8_t* frame, uint8_t command, const uint8_t* payload,
                               uint16_t count)
{
    /* Layout: 0xFA, three fixed bytes, command, payload length high then low, payload, CRC high
       then low, 0xFB. The CRC covers the first 7 + count bytes. Example: a full data frame has
       count 132 and is 142 bytes. */
    frame[0] = 0xFA;
    frame[1] = 0x00;
    frame[2] = 0x00;
    frame[3] = 0x0A;
    frame[4] = command;
    frame[5] = (uint8_t)(count >> 8);
    frame[6] = (uint8_t)count;
    for (uint16_t i = 0; i < count; ++i)
    {
        frame[7 + i] = payload[i];
    }
    const uint16_t crc = CalcCrc16(frame, (uint16_t)((7 + count) * 8));
    frame[7 + count] = (uint8_t)(crc >> 8);
    frame[8 + count] = (uint8_t)crc;
    frame[9 + count] = 0xFB;
    return (uint16_t)(count + kFrameOverhead);
}

static void draw_progress(void)
{
    /* Example: after 27 data frames the offset is 3456, giving 345600 / 1024 = 337 and then 12
       columns. The bar never exceeds 115 columns. */
    uint32_t columns = (s_nServoProgramAddr - kServoProgramBase) * 100u / 1024u / 27u;
    if (columns > kBarMaxColumns)
    {
        columns = kBarMaxColumns;
    }
    LCD_FastDramHline(kBarX, kBarY, (uint8_t)columns, kBarValue);
}

uint8_t servo_file_tx(const uint8_t* data, uint32_t length)
{
    if (data == NULL)
    {
        return 0;
    }
    uint32_t sent = 0;
    /* Call servo_file_tx_init first. The first call sends the start frame, and then data frames
       until length bytes are sent. A later call with length 0 and a non-NULL pointer sends the end
       frame. An unanswered frame returns 0 and leaves the state where it stopped. */
    do
    {
        uint8_t frame[kChunkBytes + kAddressBytes + kFrameOverhead];
        uint8_t payload[kChunkBytes + kAddressBytes];
        uint16_t count;
        uint8_t command;
        uint32_t chunk = 0;
        if (!s_chServoUpdateStart)
        {
            command = kCommandStart;
            payload[0] = 0x01;
            count = 1;
        }
        else if (length == 0)
        {
            command = kCommandEnd;
            payload[0] = 0x00;
            count = 1;
        }
        else
        {
            command = kCommandData;
            /* The last chunk may be short, but the address still advances by a full 128. */
            chunk = length - sent < kChunkBytes ? length - sent : kChunkBytes;
            for (int i = 0; i < kAddressBytes; ++i)
            {
                payload[i] = (uint8_t)(s_nServoProgramAddr >> (24 - 8 * i));
            }
            for (uint32_t i = 0; i < chunk; ++i)
            {
                payload[kAddressBytes + i] = data[sent + i];
            }
            count = (uint16_t)(kAddressBytes + chunk);
        }
        const uint16_t frame_length = transfer_frame(frame, command, payload, count);
        uint8_t reply[kServoReplyMax];
        /* Any reply of at least 5 bytes counts as an answer. Its content is not checked. */
        if (servo_bus_transact(frame, frame_length, reply) == 0)
        {
            return 0;
        }
        if (command == kCommandStart)
        {
            s_chServoUpdateStart = 1;
            servo_bus_pause_ms(kEraseWaitMs); /* the servo erases its memory */
        }
        else if (command == kCommandData)
        {
            s_nServoProgramAddr += kChunkBytes;
            sent += chunk;
        }
        servo_bus_pause_ms(kFramePauseMs);
        draw_progress();
    } while (sent < length);
    return 1;
}
