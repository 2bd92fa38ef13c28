// The servo bus: frames byte for byte, refusals, the receive rules, the CRC
// and the firmware transfer.
#include "servo_fixture.h"

#include "motor.h"

// Read after a failed firmware transfer to see which address the transfer had reached.
extern "C" uint32_t s_nServoProgramAddr;

namespace
{

TEST_F(ServoBus, FramesGoOutByteForByte)
{
    // A frame is FF FF, the id, the length (parameter count + 2), the instruction and the
    // parameters, followed by the complement of the low byte of the sum from the id onward. For
    // the ping the sum is 1 + 2 + 1 = 4, which gives 0xFB.
    periph_sim_servo_add(1, 512);
    EXPECT_EQ(Servo_Ping(1), 1);
    EXPECT_EQ(frame(0), (Bytes{0xFF, 0xFF, 0x01, 0x02, 0x01, 0xFB}));

    periph_sim_servo_clear_frames();
    const uint32_t before = SystemTimeCnt;
    // For register 24 on broadcast id 254 the sum is 0xFE + 4 + 3 + 0x18 = 0x11D, so the checksum
    // is ~0x1D = 0xE2. No reply is awaited, so no tick passes.
    EXPECT_EQ(KL73_WriteRegister(254, 24, 0), 1);
    EXPECT_EQ(SystemTimeCnt, before) << "a broadcast waits for no reply";
    EXPECT_EQ(frame(0), (Bytes{0xFF, 0xFF, 0xFE, 0x04, 0x03, 0x18, 0x00, 0xE2}));

    periph_sim_servo_clear_frames();
    // The goal write sends the position and then the speed to register 30, each low byte first.
    // Position −5 becomes 0, and speed 2000 becomes 1023 (FF 03).
    EXPECT_EQ(set_servo(1, 2000, -5), 1);
    EXPECT_EQ(frame(0), framed({0xFF, 0xFF, 0x01, 0x07, 0x03, 0x1E, 0x00, 0x00, 0xFF, 0x03}))
        << "speed clamped to 1023, position to 0";
    EXPECT_EQ(periph_sim_servo_register(1, 32, 2), 1023);

    periph_sim_servo_clear_frames();
    // Two-byte registers go out low byte first (34 12). The read uses instruction 2 and asks
    // register 6 for 2 bytes.
    EXPECT_EQ(KL73_WriteRegister(1, 6, 0x1234), 1);
    EXPECT_EQ(KL73_ReadRegister(1, 6), 0x1234);
    EXPECT_EQ(frame(0), framed({0xFF, 0xFF, 0x01, 0x05, 0x03, 0x06, 0x34, 0x12}));
    EXPECT_EQ(frame(1), framed({0xFF, 0xFF, 0x01, 0x04, 0x02, 0x06, 0x02}));
    EXPECT_EQ(set_servo(254, 100, 200), 0) << "no servo answers a broadcast";
}

// A write to a register outside the writable list returns 0, and a read of an unreadable register
// returns 2012; neither sends a frame. Ids the bus cannot carry get the silent-servo value without
// a frame. An absent servo costs one frame and gives the same value, and an answering servo
// returns its register's contents.
TEST_F(ServoBus, RefusedRegistersAndSilentServos)
{
    periph_sim_servo_add(1, 512);
    struct Case
    {
        int32_t id, reg;
        bool write;
        int32_t result;
        size_t frames;
    };
    const Case cases[] = {
        {1, 7, true, 0, 0},      // in neither list
        {1, 2, true, 0, 0},      // read-only
        {1, 64, false, 2012, 0}, // write-only
        {1, 0, false, 2012, 0},  // write-only 2-byte register
        {300, 24, true, 0, 0},   // an id the bus cannot carry
        {300, 36, false, 0, 0},  // ... read as a silent servo: 0 for a 2-byte register
        {-1, 36, false, 0, 0},   {255, 43, false, 2012, 0}, // ... and 2012 for a 1-byte one
        {3, 36, false, 0, 1},                               // no servo 3: a 2-byte read gives 0
        {3, 43, false, 2012, 1},                            // ... a 1-byte read 2012
        {3, 24, true, 0, 1},     {1, 43, false, 0, 1},      // answered: the register's value
    };
    for (const Case& c : cases)
    {
        periph_sim_servo_clear_frames();
        const int32_t result =
            c.write ? KL73_WriteRegister(c.id, c.reg, 5) : KL73_ReadRegister(c.id, c.reg);
        EXPECT_EQ(result, c.result) << "id " << c.id << " register " << c.reg;
        EXPECT_EQ(periph_sim_servo_frame_count(), c.frames)
            << "id " << c.id << " register " << c.reg;
    }
    periph_sim_servo_clear_frames();
    // A ping that gets no answer is sent twice before it returns 0.
    EXPECT_EQ(Servo_Ping(5), 0);
    EXPECT_EQ(periph_sim_servo_frame_count(), 2u) << "two attempts";
}

// ServoRs485_Recv drops one leading 0x00 and returns the byte count for a line of up to 31 bytes.
// It returns 0 for a 4-byte fragment, for an empty line, or once a 32nd byte arrives.
TEST_F(ServoBus, ReceiveKeepsReplyBytesDropsALeadingZeroAndRefusesShortOrLong)
{
    struct Case
    {
        Bytes line;
        int32_t count;
        Bytes out;
    };
    const Bytes reply = {0xFF, 0xFF, 0x01, 0x02, 0x00, 0xFC};
    Bytes withZero = reply;
    withZero.insert(withZero.begin(), 0x00);
    const Case cases[] = {
        {reply, 6, reply},
        {withZero, 6, reply},
        {{0xFF, 0xFF, 0x01, 0x02}, 0, {}},
        {Bytes(31, 0x55), 31, Bytes(31, 0x55)},
        {Bytes(40, 0x55), 0, {}}, // the 32nd byte ends the receive
        {{}, 0, {}},
    };
    for (const Case& c : cases)
    {
        periph_sim_servo_reply_later(c.line.data(), c.line.size());
        // The buffer is zeroed so that the bytes compared after a refused receive stay 0.
        uint8_t out[32] = {0};
        const uint32_t before = SystemTimeCnt;
        EXPECT_EQ(ServoRs485_Recv(out), c.count) << c.line.size() << " bytes";
        EXPECT_EQ(Bytes(out, out + c.out.size()), c.out);
        // A line shorter than 32 bytes never ends the receive early, so the full 10 ms time-out
        // elapses.
        if (c.line.size() < 32)
        {
            EXPECT_EQ(SystemTimeCnt - before, 10u) << "the whole time-out runs";
        }
        // Leftover bytes of a long line are read away so that the next case starts with a quiet
        // line.
        periph_sim_advance_ms(20); // whatever is left drains
        uint8_t drain[32];
        (void)ServoRs485_Recv(drain);
    }
}

// CRC-16 as polynomial division of the message, followed by 16 zero bits,
// with the initial value folded into the first 16 message bits.
uint16_t referenceCrc(const Bytes& data, unsigned bits)
{
    // The message bits are taken most significant first within each byte, and only the first
    // `bits` of them are used.
    std::vector<int> m;
    for (unsigned i = 0; i < bits; ++i)
    {
        m.push_back((data[i / 8] >> (7 - i % 8)) & 1);
    }
    // Sixteen zero bits make room for the remainder.
    m.insert(m.end(), 16, 0);
    // Inverting the first 16 bits has the same effect as starting the register at 0xFFFF.
    for (unsigned i = 0; i < 16 && i < m.size(); ++i)
    {
        m[i] ^= 1;
    }
    // The coefficients run from x^16 down to x^0, giving x^16 + x^12 + x^5 + 1.
    const int poly[17] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Each set leading bit is cancelled by an XOR with the polynomial aligned under it. After
    // `bits` steps only the last 16 positions can be nonzero, and they form the remainder.
    for (unsigned i = 0; i < bits; ++i)
    {
        if (m[i])
        {
            for (int j = 0; j < 17; ++j)
            {
                m[i + j] ^= poly[j];
            }
        }
    }
    uint16_t crc = 0;
    for (unsigned i = 0; i < 16; ++i)
    {
        crc = uint16_t(crc << 1 | m[bits + i]);
    }
    // The remainder is complemented before it is returned.
    return uint16_t(~crc);
}

// CalcCrc16 takes its length in bits: 72 bits of "123456789" give 0xD64E. Counts that end in the
// middle of a byte must match the bit-level reference.
TEST_F(ServoBus, CrcRunsOverBitsNotBytes)
{
    const Bytes text = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(CalcCrc16(text.data(), 72), 0xD64E);
    EXPECT_EQ(referenceCrc(text, 72), 0xD64E) << "the reference agrees with the check value";
    const Bytes data = {0xA5, 0x3C, 0xFF, 0x01};
    for (unsigned bits : {1u, 7u, 12u, 17u, 31u})
    {
        EXPECT_EQ(CalcCrc16(data.data(), uint16_t(bits)), referenceCrc(data, bits))
            << bits << " bits";
        Bytes tail = data;
        // The mask covers the bits of that byte from position bits % 8 onward. For 12 bits it
        // flips the low four bits of byte 1, none of which are counted.
        tail[bits / 8] ^= uint8_t(0xFF >> (bits % 8)); // bits past the count do not count
        EXPECT_EQ(CalcCrc16(tail.data(), uint16_t(bits)), CalcCrc16(data.data(), uint16_t(bits)));
    }
}

// Answers the first `answered` transfer frames, then stays silent.
struct TransferPeer
{
    // Holds the bytes of the frame still arriving.
    Bytes current;
    std::vector<Bytes> frames;
    // The number of completed frames that get an acknowledgement.
    size_t answered;
    // Called for each byte sent on UART 4. A frame is complete when its size equals the big-endian
    // length in bytes 5–6 plus 10, and at least 7 bytes are needed before that length can be read.
    static void onByte(void* context, int, uint8_t byte)
    {
        auto* peer = static_cast<TransferPeer*>(context);
        peer->current.push_back(byte);
        if (peer->current.size() >= 7 &&
            peer->current.size() == size_t(peer->current[5] << 8 | peer->current[6]) + 10u)
        {
            peer->frames.push_back(peer->current);
            peer->current.clear();
            if (peer->frames.size() <= peer->answered)
            {
                // The same acknowledgement frame is queued as the reply to every answered frame.
                const uint8_t ack[] = {0xFA, 0x00, 0x00, 0x0A, 0x06, 0x00};
                periph_sim_servo_reply_later(ack, sizeof ack);
            }
        }
    }
};

TEST_F(ServoBus, FirmwareTransferSendsCrcFramesAndStopsAtASilentOne)
{
    // Two answers cover the start frame and the first data frame, so the second data frame goes
    // unanswered and the transfer returns 0.
    TransferPeer peer{{}, {}, 2};
    periph_sim_set_uart_hook(4, &TransferPeer::onByte, &peer);
    // 300 bytes need more than two 128-byte data frames, so the transfer can only have stopped
    // early because of the silence.
    const Bytes image(300, 0x11);
    servo_file_tx_init();
    EXPECT_EQ(servo_file_tx(image.data(), uint32_t(image.size())), 0);
    ASSERT_EQ(peer.frames.size(), 3u) << "start, first data frame, the silent second";
    // The start frame has length 1 and one parameter byte, so it is 11 bytes long. Its CRC covers
    // the first 8 bytes (64 bits) and goes out high byte first, before the 0xFB end byte.
    EXPECT_EQ(peer.frames[0], (Bytes{0xFA, 0x00, 0x00, 0x0A, 0x03, 0x00, 0x01, 0x01,
                                     uint8_t(CalcCrc16(peer.frames[0].data(), 64) >> 8),
                                     uint8_t(CalcCrc16(peer.frames[0].data(), 64)), 0xFB}));
    const Bytes& data = peer.frames[1];
    // A data frame carries a 4-byte address and 128 image bytes, so its length field is 132
    // (0x0084) and it is 142 bytes in all. The address 0x08009400 is sent big-endian.
    EXPECT_EQ(data.size(), 128u + 4u + 10u);
    EXPECT_EQ(Bytes(data.begin() + 4, data.begin() + 11),
              (Bytes{0x04, 0x00, 0x84, 0x08, 0x00, 0x94, 0x00}));
    // The CRC covers everything before the CRC itself and the end byte.
    const uint16_t crc = CalcCrc16(data.data(), uint16_t((data.size() - 3) * 8));
    EXPECT_EQ(data[data.size() - 3], crc >> 8);
    EXPECT_EQ(data[data.size() - 2], crc & 0xFF);
    // After the acknowledged first data frame, the address has advanced by 128.
    EXPECT_EQ(s_nServoProgramAddr, 0x08009400u + 128u) << "points at the frame that failed";
    periph_sim_set_uart_hook(4, nullptr, nullptr);
    // With no peer hook installed, a null image returns 0.
    EXPECT_EQ(servo_file_tx(nullptr, 10), 0);
}

// D10 must read low both before and after the exchange, even though the servo received the ping.
// The bus UART runs at 500000 baud.
TEST_F(ServoBus, DirectionLineIsHighOnlyWhileSending)
{
    periph_sim_servo_add(2, 512);
    EXPECT_EQ(periph_sim_pin_output('D', 10), 0);
    EXPECT_EQ(Servo_Ping(2), 1) << "the servo heard the frame, so the line was high";
    EXPECT_EQ(periph_sim_pin_output('D', 10), 0);
    EXPECT_EQ(periph_sim_uart_baud(4), 500000u);
}

// Closing the motor PWM turns A15, B3, B10, B11 and E6 into 50 MHz push-pull outputs. A15 and B3,
// which were set high before the call, read low afterwards, while B10 keeps its high level. C6
// stays in alternate-function mode.
TEST_F(ServoBus, ClosingMotorPwmTakesItsPinsAsPlainOutputs)
{
    pwm_init();
    GPIO_SetBits(GPIOA, GPIO_Pin_15);
    GPIO_SetBits(GPIOB, GPIO_Pin_3 | GPIO_Pin_10);
    _PWM01_Close();
    struct Pin
    {
        char port;
        int pin;
        int output;
    };
    const Pin pins[] = {{'A', 15, 0}, {'B', 3, 0}, {'B', 10, 1}, {'B', 11, 0}, {'E', 6, 0}};
    for (const Pin& p : pins)
    {
        EXPECT_EQ(periph_sim_pin_mode(p.port, p.pin), PERIPH_SIM_OUT_PP) << p.port << p.pin;
        EXPECT_EQ(periph_sim_pin_speed_mhz(p.port, p.pin), 50) << p.port << p.pin;
        EXPECT_EQ(periph_sim_pin_output(p.port, p.pin), p.output) << p.port << p.pin;
    }
    EXPECT_EQ(periph_sim_pin_mode('C', 6), PERIPH_SIM_AF_PP) << "TIM8's pins stay with it";
}

} // namespace
