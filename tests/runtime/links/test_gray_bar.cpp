// The gray bar's line: readings frames, dance frames and what the parser
// does with broken ones.
#include "link_fixture.h"

namespace
{

using GrayBar = LinkTest;

// A whole readings frame; ReadingsFrameGivesTheFiveValuesLastFirst pins what it decodes to.
const Bytes kReadings{0xAA, 0x55, 0x0A, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00};

// Builds a 20-byte frame: header, value, zero padding to 19 bytes, then a check byte. At -1 the
// check is the inverted low byte of the sum from index 2; for example, value 8 gives 0x17 + 8 = 31
// and a check of 0xE0. Any other check is sent as given to make a bad frame.
Bytes danceFrame(uint8_t value, int check = -1)
{
    Bytes frame{'t', 'a', 0x17, value};
    frame.resize(19, 0);
    unsigned sum = 0;
    for (size_t i = 2; i < frame.size(); ++i)
    {
        sum += frame[i];
    }
    frame.push_back(check >= 0 ? uint8_t(check) : uint8_t(~sum));
    return frame;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// byIndex[0..4] is compared with get_Gray(1..5).
void expectReadings(const std::vector<uint16_t>& byIndex, const char* what)
{
    for (uint8_t i = 1; i <= 5; ++i)
    {
        EXPECT_EQ(get_Gray(i), byIndex[i - 1]) << what << ", index " << int(i);
    }
}

TEST_F(GrayBar, LineSetUpReceivesAt115200)
{
    EXPECT_EQ(periph_sim_pin_mode('C', 12), PERIPH_SIM_AF_PP);
    EXPECT_EQ(periph_sim_pin_speed_mhz('C', 12), 10);
    EXPECT_NEAR(double(periph_sim_uart_baud(kGrayLine)), 115200.0, 115200 * 0.01)
        << "the 36 MHz bus divides to within 0.2%";
    EXPECT_TRUE(periph_sim_irq_enabled(UART5_IRQn));
    EXPECT_EQ(periph_sim_irq_priority(UART5_IRQn), 3u);
}

TEST_F(GrayBar, ReadingsFrameGivesTheFiveValuesLastFirst)
{
    receive(kGrayLine, kReadings);
    expectReadings({5, 4, 3, 2, 1}, "table frame");
    // Indices 0 and 6 lie outside 1..5 and read 0.
    EXPECT_EQ(get_Gray(0), 0);
    EXPECT_EQ(get_Gray(6), 0);
    EXPECT_EQ(Uart5RxFrameState, 1);
    EXPECT_EQ(periph_sim_uart_tx_count(kGrayLine), 0u) << "the controller never sends on this line";
}

TEST_F(GrayBar, ParserResynchronisesOnBrokenInput)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        std::vector<uint16_t> expected;
    };
    // Its last reading pair, 0x34 then 0x12, lands in index 1 as 0x1234.
    const Bytes other{0xAA, 0x55, 0x0A, 9, 0, 8, 0, 7, 0, 6, 0, 0x34, 0x12};
    const Case cases[] = {
        {"stray byte between frames",
         Bytes{0x13} + kReadings + Bytes{0x00} + other,
         {0x1234, 6, 7, 8, 9}},
        {"0xAA then not 0x55", Bytes{0xAA, 0x54} + kReadings, {5, 4, 3, 2, 1}},
        {"a 200-byte length is dropped",
         Bytes{0xAA, 0x55, 200} + Bytes(70, 0x11) + kReadings,
         {5, 4, 3, 2, 1}},
        {"dance start then not 'a'", Bytes{'t', 'x'} + kReadings, {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases)
    {
        // Runs again so each case starts from a fresh line and fresh readings.
        SetUp();
        receive(kGrayLine, c.bytes);
        expectReadings(c.expected, c.what);
    }
}

TEST_F(GrayBar, ShortFrameUpdatesOnlyTheReadingsItCarries)
{
    receive(kGrayLine, kReadings);
    // Length 3 carries one whole reading, which lands in index 5; the spare byte is ignored.
    receive(kGrayLine, {0xAA, 0x55, 0x03, 0x40, 0x00, 0x77});
    expectReadings({5, 4, 3, 2, 0x40}, "three payload bytes: one whole reading");
    receive(kGrayLine, {0xAA, 0x55, 0x00, 0xAA});
    expectReadings({5, 4, 3, 2, 0x40}, "length 0 repeats the readings; the next byte is dropped");
    // 0x3D is 61.
    receive(kGrayLine, Bytes{0xAA, 0x55, 0x3D} + Bytes(61, 0x01));
    expectReadings({0x101, 0x101, 0x101, 0x101, 0x101}, "61 payload bytes fit");
}

TEST_F(GrayBar, DanceFrameSetsTheDanceByteWhenItsCheckMatches)
{
    Bytes frame{'t', 'a', 0x17, 0x05};
    frame.resize(19, 0);
    frame.push_back(0xE3);
    receive(kGrayLine, frame);
    EXPECT_EQ(s_chDanceMotionControl, 5);

    // 0x12 is not the check computed for value 8.
    receive(kGrayLine, danceFrame(8, 0x12));
    EXPECT_EQ(s_chDanceMotionControl, 5) << "a bad check is ignored";
    receive(kGrayLine, danceFrame(8) + kReadings);
    EXPECT_EQ(s_chDanceMotionControl, 8);
    expectReadings({5, 4, 3, 2, 1}, "a readings frame right after a dance frame");
}

TEST_F(GrayBar, BothLinesAtOnceLoseNothing)
{
    // Both lines are loaded before one delivery so their receive interrupts interleave.
    periph_sim_uart_inject(kBtLine, command(20, {0x44}).data(), 20);
    periph_sim_uart_inject(kGrayLine, kReadings.data(), kReadings.size());
    periph_sim_uart_deliver();
    EXPECT_EQ(get_bt_remote_control(), 0x44u);
    expectReadings({5, 4, 3, 2, 1}, "gray frame beside a Bluetooth command");
    EXPECT_EQ(sent(), command(20, {}));
}

} // namespace
