// Fuzzes the Bluetooth frame decoder with whole frames as the receive
// interrupt hands them over (up to 40 bytes, longer ones must be ignored).
// A recognised kind never reads past the frame, and a command frame is
// judged and answered exactly as the harness's own reading of the format
// says (never through the decoder's own check routine).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bt_frame.h"

namespace
{

// NOT of the 8-bit sum of bytes 2..18 of a 20-byte frame.
uint8_t expectedCheck(const uint8_t* frame)
{
    unsigned sum = 0;
    for (int i = 2; i <= 18; ++i)
    {
        sum += frame[i];
    }
    return uint8_t(~sum);
}

// "ta", the command (0xFF when the check failed), 16 zero bytes, the check.
void expectedReply(const uint8_t* frame, uint8_t out[20])
{
    const bool ok = expectedCheck(frame) == frame[19];
    std::memset(out, 0, 20);
    out[0] = 't';
    out[1] = 'a';
    out[2] = ok ? frame[2] : 0xFF;
    out[19] = expectedCheck(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0xFFFF)
    {
        return 0;
    }
    // An exact-size copy, so AddressSanitizer sees any read past the frame.
    std::vector<uint8_t> frame(data, data + size);
    BtFrame decoded;
    bt_frame_decode(frame.data(), uint16_t(size), &decoded);
    if (size > kBtFrameMax && decoded.kind != BT_FRAME_IGNORED)
    {
        std::abort();
    }
    const bool isCommand =
        size >= kBtCommandFrameLength && size <= kBtFrameMax && frame[0] == 't' && frame[1] == 'a';
    if ((decoded.kind == BT_FRAME_COMMAND) != isCommand)
    {
        std::abort();
    }
    if (decoded.kind == BT_FRAME_COMMAND)
    {
        uint8_t reply[kBtCommandFrameLength];
        expectedReply(frame.data(), reply);
        const bool ok = expectedCheck(frame.data()) == frame[19];
        if (bool(decoded.check_ok) != ok || decoded.command != frame[2] ||
            decoded.data != frame.data() + 3 ||
            std::memcmp(decoded.reply, reply, sizeof reply) != 0)
        {
            std::abort();
        }
        uint8_t copy[kBtCommandDataLength];
        std::memcpy(copy, decoded.data, sizeof copy);
        (void)copy;
    }
    if (decoded.kind == BT_FRAME_PAIR_ADDRESS)
    {
        uint8_t info[kBtInfoLength];
        std::memcpy(info, decoded.data, sizeof info);
        (void)info;
    }
    return 0;
}
