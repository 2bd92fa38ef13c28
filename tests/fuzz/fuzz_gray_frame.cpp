// Fuzzes the gray bar's receive state machine with a byte stream. Whatever
// arrives, the parser stays inside its buffer and a valid readings frame
// sent afterwards is read correctly.
#include <cstdint>
#include <cstdlib>

#include "gray_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GrayParser parser;
    gray_parser_reset(&parser);
    for (size_t i = 0; i < size; ++i)
    {
        (void)gray_parser_feed(&parser, data[i]);
        if (parser.Uart5RxCnt < 0 || parser.Uart5RxCnt >= kGrayRxBufferSize ||
            parser.RxLength > kGrayPayloadMax)
        {
            std::abort();
        }
    }
    // A stream may end inside a frame (a dance frame swallows up to 20
    // bytes); the line's next frames after that are read as usual.
    static const uint8_t kFrame[] = {0xAA, 0x55, 0x0A, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0};
    bool read = false;
    for (int round = 0; round < 8 && !read; ++round)
    {
        for (uint8_t byte : kFrame)
        {
            if (gray_parser_feed(&parser, byte) == GRAY_FRAME_READINGS && parser.Gray[0] == 1 &&
                parser.Gray[4] == 5)
            {
                read = true;
            }
        }
    }
    if (!read)
    {
        std::abort();
    }
    return 0;
}
