/* Gray bar frames, one byte at a time. The line is outside input: a frame
 * announcing more than the buffer holds is dropped and the search starts
 * over, and a short frame updates only the readings its payload carries. */
#include "gray_frame.h"

#include <string.h>

#include "bt_frame.h"

/* Assembles frames from a byte stream, using the stored byte count as the state. At counts 0 to 2
   the parser checks the two start bytes and then the length or command byte. After that it stores
   payload bytes until RxLength runs out, and complete decodes the buffer. start_over then clears
   the count, the length and the frame kind, but keeps Gray and dance, so the last readings survive
   a dropped frame. Gray readings are taken even from a short payload. A dance frame is reported
   only when its last byte matches bt_frame_check. */
enum
{
    kGrayStart0 = 0xAA,
    kGrayStart1 = 0x55,
    kDanceStart0 = 't',
    kDanceStart1 = 'a',
    kDanceCommand = 0x17,
    kDancePayload = kBtCommandFrameLength - kGrayHeaderLength, /* 16 data bytes and the check */
    kOptionGray = 0,
    kOptionDance = 1,
};

void gray_parser_reset(GrayParser* parser)
{
    memset(parser, 0, sizeof *parser);
}

static void start_over(GrayParser* parser)
{
    parser->Uart5RxCnt = 0;
    parser->RxLength = 0;
    parser->s_chBtGrayOption = kOptionGray;
}

static void store(GrayParser* parser, uint8_t byte)
{
    parser->Uart5RxBuf[parser->Uart5RxCnt++] = byte;
}

static GrayFrameEvent complete(GrayParser* parser)
{
    GrayFrameEvent event = GRAY_FRAME_NONE;
    const uint8_t* frame = parser->Uart5RxBuf;
    if (parser->s_chBtGrayOption == kOptionDance)
    {
        /* The check byte is the frame's last byte, which is frame[19] for the 20-byte dance frame. */
        if (bt_frame_check(frame) == frame[kBtCommandFrameLength - 1])
        {
            /* frame[3] is the first data byte after "ta" and the 0x17 command. */
            parser->dance = frame[3];
            event = GRAY_FRAME_DANCE;
        }
    }
    else
    {
        /* This counts the payload bytes actually stored. A zero-length frame has a count of 3, so
           payload is 0, no readings change, and READINGS is still returned. */
        int32_t payload = parser->Uart5RxCnt - kGrayHeaderLength;
        /* A reading is taken only when both of its bytes arrived. For example, a payload of 5
           updates Gray[0] and Gray[1], and Gray[2..4] keep their old values. */
        for (int i = 0; i < kGraySensorCount && 2 * i + 1 < payload; ++i)
        {
            const uint8_t* reading = frame + kGrayHeaderLength + 2 * i;
            parser->Gray[i] = (uint16_t)(reading[0] | reading[1] << 8);
        }
        event = GRAY_FRAME_READINGS;
    }
    start_over(parser);
    return event;
}

GrayFrameEvent gray_parser_feed(GrayParser* parser, uint8_t byte)
{
    switch (parser->Uart5RxCnt)
    {
    case 0:
        if (byte == kGrayStart0 || byte == kDanceStart0)
        {
            parser->s_chBtGrayOption = byte == kDanceStart0 ? kOptionDance : kOptionGray;
            store(parser, byte);
        }
        return GRAY_FRAME_NONE;
    case 1:
        if (byte == (parser->s_chBtGrayOption == kOptionDance ? kDanceStart1 : kGrayStart1))
        {
            store(parser, byte);
        }
        else
        {
            start_over(parser);
        }
        return GRAY_FRAME_NONE;
    case 2:
        if (parser->s_chBtGrayOption == kOptionDance)
        {
            if (byte != kDanceCommand)
            {
                start_over(parser);
                return GRAY_FRAME_NONE;
            }
            parser->RxLength = kDancePayload;
        }
        else
        {
            /* The limit of 61 keeps the 3 header bytes plus the payload within the 64-byte buffer. */
            if (byte > kGrayPayloadMax)
            {
                start_over(parser);
                return GRAY_FRAME_NONE;
            }
            parser->RxLength = byte;
        }
        store(parser, byte);
        return GRAY_FRAME_NONE;
    default:
        if (parser->RxLength == 0)
        {
            return complete(parser); /* a zero-length gray frame ends on the byte after it */
        }
        store(parser, byte);
        /* The decrement comes first, so the byte that brings RxLength to 0 is the last one stored. */
        if (--parser->RxLength == 0)
        {
            return complete(parser);
        }
        return GRAY_FRAME_NONE;
    }
}
