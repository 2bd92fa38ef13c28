/* Frames between the controller and its Bluetooth module: what a received
 * frame means and the bytes of the reply to a command frame. No hardware
 * here, so the decoder runs the same in the driver, the tests and the fuzzer. */
#ifndef BT_FRAME_H
#define BT_FRAME_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kBtFrameMax = 40, /* a received frame holds at most this many bytes */
    kBtCommandFrameLength = 20,
    kBtCommandDataLength = 16,
    kBtNameLength = 14,
    kBtInfoLength = 12,
    kBtPairAddressOffset = 6,
    kBtPairAddressLength = 6,
    kBtCheckFailed = 0xFF, /* command byte of the reply to a frame with a bad check */
};

/* Commands of the 20-byte "ta" frame. */
enum
{
    kBtCmdPairState = 0,
    kBtCmdName = 10,
    kBtCmdRemoteControl = 20,
    kBtCmdDanceControl = 23,
};

typedef enum
{
    BT_FRAME_IGNORED,      /* unknown, too long or shorter than its kind needs */
    BT_FRAME_PAIR_ADDRESS, /* "TR", 4 bytes, the partner's 6-byte address */
    BT_FRAME_RECOGNITION,  /* 0x5A, 2 bytes, 0xA1, result */
    BT_FRAME_PAIRED,       /* 0x5A, 2 bytes, 0xF1 */
    BT_FRAME_COMMAND,      /* "ta", command, 16 data bytes, check; always answered */
} BtFrameKind;

typedef struct
{
    BtFrameKind kind;
    uint8_t check_ok;    /* command frames: the check byte matched */
    uint8_t command;     /* command frames */
    const uint8_t* data; /* command: the 16 data bytes; pair address: all 12 bytes */
    uint8_t recognition; /* recognition frames */
    uint8_t reply[kBtCommandFrameLength]; /* command frames: the answer to send */
} BtFrame;

/* Bitwise NOT of the 8-bit sum of bytes 2..18 of a 20-byte frame. */
uint8_t bt_frame_check(const uint8_t* frame);

/* Decodes one frame as received up to an idle line. `out->data` points into
 * `frame`. */
void bt_frame_decode(const uint8_t* frame, uint16_t length, BtFrame* out);

#ifdef __cplusplus
}
#endif

#endif /* BT_FRAME_H */
