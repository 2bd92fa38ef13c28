/* Decoding of the Bluetooth module's frames. A frame is outside input: a kind
 * is recognised only when all the bytes it reads have arrived. */
#include "bt_frame.h"

#include <string.h>

enum
{
    kModuleFrameStart = 0x5A,
    kRecognitionTag = 0xA1,
    kPairedTag = 0xF1,
    kRecognitionLength = 5,
    kPairedLength = 4,
    kCheckFirst = 2,
    kCheckLast = 18,
};

/* The sum wraps at 8 bits before it is inverted. For example, bytes totalling 0x1F3 keep 0xF3 and
   return 0x0C. frame must hold at least 19 bytes. */
uint8_t bt_frame_check(const uint8_t* frame)
{
    uint8_t sum = 0;
    for (int i = kCheckFirst; i <= kCheckLast; ++i)
    {
        sum = (uint8_t)(sum + frame[i]);
    }
    return (uint8_t)~sum;
}

static void decode_command(const uint8_t* frame, BtFrame* out)
{
    out->kind = BT_FRAME_COMMAND;
    out->command = frame[2];
    out->data = frame + 3;
    /* The received check is byte 19, which lies outside the summed range. */
    out->check_ok = bt_frame_check(frame) == frame[kBtCommandFrameLength - 1];

    /* The reply echoes the two leading bytes and carries the command, or kBtCheckFailed for a bad
       check. Its data bytes are zero, and it ends with its own check over the same range. */
    memset(out->reply, 0, sizeof out->reply);
    out->reply[0] = frame[0];
    out->reply[1] = frame[1];
    out->reply[2] = out->check_ok ? out->command : (uint8_t)kBtCheckFailed;
    out->reply[kBtCommandFrameLength - 1] = bt_frame_check(out->reply);
}

void bt_frame_decode(const uint8_t* frame, uint16_t length, BtFrame* out)
{
    /* Zeroing first leaves every field the chosen kind does not use at 0 or NULL. */
    memset(out, 0, sizeof *out);
    out->kind = BT_FRAME_IGNORED;
    if (frame == NULL || length > kBtFrameMax || length < 2)
    {
        return;
    }
    if (frame[0] == 'T' && frame[1] == 'R')
    {
        if (length >= kBtInfoLength)
        {
            out->kind = BT_FRAME_PAIR_ADDRESS;
            out->data = frame;
        }
    }
    else if (frame[0] == kModuleFrameStart)
    {
        /* A 4-byte frame tagged 0xA1 is too short for recognition and does not carry the paired
           tag, so it stays ignored. */
        if (length >= kRecognitionLength && frame[3] == kRecognitionTag)
        {
            out->kind = BT_FRAME_RECOGNITION;
            out->recognition = frame[4];
        }
        else if (length >= kPairedLength && frame[3] == kPairedTag)
        {
            out->kind = BT_FRAME_PAIRED;
        }
    }
    else if (frame[0] == 't' && frame[1] == 'a')
    {
        /* A shorter "ta" frame stays ignored, so decode_command always has all 20 bytes to read. */
        if (length >= kBtCommandFrameLength)
        {
            decode_command(frame, out);
        }
    }
}
