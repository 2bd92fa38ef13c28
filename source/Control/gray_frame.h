/* The receive state machine of the gray-sensor bar's line: gray readings
 * frames (0xAA 0x55 length payload) and the 20-byte dance-control frame
 * ("ta" 0x17 ...). No hardware here: the driver, tests and fuzzer feed it. */
#ifndef GRAY_FRAME_H
#define GRAY_FRAME_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kGrayRxBufferSize = 64,
    kGrayHeaderLength = 3,
    kGrayPayloadMax = kGrayRxBufferSize - kGrayHeaderLength, /* 61 */
    kGraySensorCount = 5,
};

typedef enum
{
    GRAY_FRAME_NONE,     /* the byte was taken (or dropped); no frame ended */
    GRAY_FRAME_READINGS, /* a gray frame ended: `Gray` holds its readings */
    GRAY_FRAME_DANCE,    /* a dance frame with a good check ended: `dance` holds its byte */
} GrayFrameEvent;

typedef struct
{
    uint8_t Uart5RxBuf[kGrayRxBufferSize]; /* the frame being assembled, header included */
    int32_t Uart5RxCnt;
    uint8_t RxLength;         /* payload bytes still expected */
    uint8_t s_chBtGrayOption; /* 0 gray frame, 1 dance frame */
    uint16_t Gray[kGraySensorCount];
    uint8_t dance;
} GrayParser;

void gray_parser_reset(GrayParser* parser);
GrayFrameEvent gray_parser_feed(GrayParser* parser, uint8_t byte);

#ifdef __cplusplus
}
#endif

#endif /* GRAY_FRAME_H */
