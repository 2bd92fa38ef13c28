// Fuzzes the Bluetooth frame decoder with whole frames as the receive
// interrupt hands them over (up to 40 bytes, longer ones must be ignored).
// A recognised kind never reads past the frame, and a command frame's reply
// always carries its own valid check byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bt_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0xFFFF) {
        return 0;
    }
    // An exact-size copy, so AddressSanitizer sees any read past the frame.
    std::vector<uint8_t> frame(data, data + size);
    BtFrame decoded;
    bt_frame_decode(frame.data(), uint16_t(size), &decoded);
    if (size > kBtFrameMax && decoded.kind != BT_FRAME_IGNORED) {
        std::abort();
    }
    if (decoded.kind == BT_FRAME_COMMAND) {
        if (size < kBtCommandFrameLength || decoded.reply[0] != 't' || decoded.reply[1] != 'a' ||
            bt_frame_check(decoded.reply) != decoded.reply[kBtCommandFrameLength - 1]) {
            std::abort();
        }
        uint8_t copy[kBtCommandDataLength];
        std::memcpy(copy, decoded.data, sizeof copy);
        (void)copy;
    }
    if (decoded.kind == BT_FRAME_PAIR_ADDRESS) {
        uint8_t info[kBtInfoLength];
        std::memcpy(info, decoded.data, sizeof info);
        (void)info;
    }
    return 0;
}
