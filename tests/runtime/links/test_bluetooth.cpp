// The Bluetooth link: frames in, replies and commands out, byte for byte.
#include <cstring>
#include <string>

#include "link_fixture.h"

namespace
{

using Bluetooth = LinkTest;

TEST_F(Bluetooth, LineIsRemappedAt115200WithItsInterrupt)
{
    // The Bluetooth line uses pins B6 and B7 at 115200 baud, with the USART1 interrupt at priority
    // 3.
    EXPECT_EQ(periph_sim_pin_mode('B', 6), PERIPH_SIM_AF_PP);
    EXPECT_EQ(periph_sim_pin_speed_mhz('B', 6), 10);
    EXPECT_EQ(periph_sim_pin_mode('B', 7), PERIPH_SIM_IN_FLOATING);
    EXPECT_EQ(periph_sim_uart_baud(kBtLine), 115200u);
    EXPECT_TRUE(periph_sim_irq_enabled(USART1_IRQn));
    EXPECT_EQ(periph_sim_irq_priority(USART1_IRQn), 3u);
}

TEST_F(Bluetooth, RemoteControlWordIsStoredAndAcknowledged)
{
    // The data bytes are read low byte first: 0x78, 0x56, 0x34, 0x12 give 0x12345678. The reply is
    // command 20 with no data, as command() builds it.
    receive(kBtLine, command(20, {0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(get_bt_remote_control(), 0x12345678u);
    EXPECT_EQ(sent(), command(20, {}));
}

TEST_F(Bluetooth, BadCheckChangesNothingAndIsAnsweredWithFF)
{
    set_bt_remote_control(7);
    Bytes frame = command(20, {1, 2, 3, 4});
    // Flipping the low bit of the check byte, frame byte 19, makes it disagree with the sum.
    frame[19] ^= 0x01;
    receive(kBtLine, frame);
    EXPECT_EQ(get_bt_remote_control(), 7u);
    Bytes expected{'t', 'a', 0xFF};
    expected.resize(20, 0);
    EXPECT_EQ(sent(), expected) << "the reply's own check is NOT 0xFF = 0x00";
}

TEST_F(Bluetooth, TheCheckCoversEverySixteenthDataByte)
{
    Bytes data{0x78, 0x56, 0x34, 0x12};
    data.resize(16, 0);
    // Data starts at frame byte 3, so data[15] is frame byte 18, and command() sums bytes 2
    // through 18.
    data[15] = 0x40; // frame byte 18, the last the check covers
    receive(kBtLine, command(20, data));
    EXPECT_EQ(get_bt_remote_control(), 0x12345678u);
    EXPECT_EQ(sent(), command(20, {}));

    // The same byte added after the check was made: refused.
    set_bt_remote_control(7);
    Bytes frame = command(20, {0x78, 0x56, 0x34, 0x12});
    // Changed after command() made the check, so the check no longer matches the frame.
    frame[18] = 0x40;
    receive(kBtLine, frame);
    EXPECT_EQ(get_bt_remote_control(), 7u);
    Bytes refused{'t', 'a', 0xFF};
    refused.resize(20, 0);
    EXPECT_EQ(sent(), refused);
}

TEST_F(Bluetooth, CommandsSetTheirValues)
{
    // Fifteen letters are sent and command() pads the data to 16; only 14 are kept as the name.
    receive(kBtLine, command(10, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                  'N', 'O'}));
    EXPECT_STREQ(get_bt_std_name(), "ABCDEFGHIJKLMN");
    receive(kBtLine, command(0, {2}));
    EXPECT_EQ(get_bt_pair_state(), 2);
    receive(kBtLine, command(23, {9}));
    EXPECT_EQ(s_chDanceMotionControl, 9);
    EXPECT_EQ(sent().size(), 3u * 20u) << "every command frame is answered";
}

TEST_F(Bluetooth, NameStopsAtItsEndAndAtFourteenBytes)
{
    receive(kBtLine, command(10, {'X', 'Y', 'Z', 'W', 'V'}));
    // The second name is shorter, so the tail of the first one must be cleared; the memcmp checks
    // that bytes 2 to 4 are zero.
    receive(kBtLine, command(10, {'A', 'B', 0, 'C', 'D'}));
    EXPECT_STREQ(get_bt_std_name(), "AB") << "nothing after the name's end is kept";
    EXPECT_EQ(std::memcmp(get_bt_std_name(), "AB\0\0\0", 5), 0);

    // Setting keeps at most 14 bytes, and a null pointer leaves the name unchanged.
    set_bt_std_name("0123456789abcdefgh");
    EXPECT_STREQ(get_bt_std_name(), "0123456789abcd");
    set_bt_std_name(nullptr);
    EXPECT_STREQ(get_bt_std_name(), "0123456789abcd");
    clr_bt_std_name();
    EXPECT_STREQ(get_bt_std_name(), "");
}

TEST_F(Bluetooth, ModuleEventsAreReportedOnce)
{
    receive(kBtLine, {0x5A, 0x00, 0x03, 0xA1, 0x2A});
    // A recognition result is read only once: the second read returns 0.
    EXPECT_EQ(get_bt_recog_result(), 0x2A);
    EXPECT_EQ(get_bt_recog_result(), 0);
    receive(kBtLine, {0x5A, 0x00, 0x03, 0xA1, 0x07});
    EXPECT_EQ(get_voice(), 7);
    EXPECT_EQ(get_voice(), 0);

    receive(kBtLine, {0x5A, 0x00, 0x02, 0xF1});
    EXPECT_EQ(get_bt_pair_state(), 1);
    EXPECT_EQ(get_bt_pair_state(), 1) << "the pair state stays until cleared";

    // The 12-byte 'T','R' frame is stored whole in BT_Info and sets a pair request flag, which
    // reads once.
    const Bytes address{'T', 'R', 1, 2, 3, 4, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    receive(kBtLine, address);
    EXPECT_EQ(get_bt_rqt_pair(), 1);
    EXPECT_EQ(get_bt_rqt_pair(), 0);
    EXPECT_EQ(Bytes(BT_Info, BT_Info + 12), address);
    EXPECT_TRUE(sent().empty()) << "module events are not answered";
}

TEST_F(Bluetooth, FrameIsCutAtFortyBytes)
{
    // A valid 20-byte frame followed by 30 filler bytes; only the first 40 bytes are parsed, and
    // the rest are drained.
    Bytes frame = command(20, {5});
    frame.resize(50, 0xEE);
    receive(kBtLine, frame);
    EXPECT_EQ(get_bt_remote_control(), 5u) << "the first 40 bytes are parsed";
    EXPECT_EQ(sent(), command(20, {}));
    EXPECT_EQ(periph_sim_uart_rx_pending(kBtLine), 0u)
        << "the bytes past 40 were taken and dropped";
    EXPECT_EQ(btUsartRxCnt, 0u);

    const Bytes longer = command(20, {6});
    // FileProcess is called directly with a count of 41, one past the limit, and the frame must be
    // ignored.
    Bytes buffer(41, 0);
    std::memcpy(buffer.data(), longer.data(), longer.size());
    FileProcess(buffer.data(), 41);
    // Runs any queued transmit so the next check sees whether a reply was made.
    periph_sim_uart_deliver();
    EXPECT_EQ(get_bt_remote_control(), 5u) << "a frame counted longer than 40 is ignored";
    EXPECT_TRUE(sent().empty());
}

TEST_F(Bluetooth, TruncatedFrameAfterAValidOneAppliesNothing)
{
    // Sets a known remote control word and a recognition result; reading the result at 1003 clears
    // it, so any later non-zero value would come from a truncated frame.
    receive(kBtLine, command(20, {1, 2, 3, 4}));
    receive(kBtLine, {0x5A, 0x00, 0x03, 0xA1, 0x33});
    (void)sent();
    EXPECT_EQ(get_bt_recog_result(), 0x33);

    struct Case
    {
        const char* what;
        Bytes frame;
    };
    Bytes noCheck = command(20, {9, 9, 9, 9});
    noCheck.pop_back();
    const Case cases[] = {
        {"command cut after 5 bytes", {'t', 'a', 20, 9, 9}},
        {"command cut before its check", noCheck},
        {"recognition without its result", {0x5A, 0x00, 0x03, 0xA1}},
        {"pair address cut short", {'T', 'R', 1, 2, 3, 4, 5}},
        {"one byte", {'t'}},
    };
    // Each cut-short frame must leave the earlier word and must raise no event and no reply.
    for (const Case& c : cases)
    {
        receive(kBtLine, c.frame);
        EXPECT_EQ(get_bt_remote_control(), 0x04030201u) << c.what;
        EXPECT_EQ(get_bt_recog_result(), 0) << c.what;
        EXPECT_EQ(get_bt_rqt_pair(), 0) << c.what;
        EXPECT_TRUE(sent().empty()) << c.what;
    }
}

// The lambda below captures nothing, so it can report only through a global like this one.
size_t g_sentWhileHandling;

TEST_F(Bluetooth, ReplyLeavesThroughTheTransmitInterrupt)
{
    // The frame is handled inside the line's interrupt, as the idle line would;
    // the driver's own handler takes the interrupts after it.
    periph_sim_set_irq_handler(USART1_IRQn, [] {
        // The handler removes itself first, so it runs for only the first interrupt.
        periph_sim_set_irq_handler(USART1_IRQn, nullptr);
        const Bytes frame = command(20, {3});
        FileProcess(frame.data(), uint16_t(frame.size()));
        g_sentWhileHandling = periph_sim_uart_tx_count(kBtLine);
    });
    // 99 shows whether the handler ran; 0 means no byte had left when FileProcess returned.
    g_sentWhileHandling = 99;
    receive(kBtLine, {0});
    EXPECT_EQ(g_sentWhileHandling, 0u)
        << "the handler queues the reply, it does not wait for the wire";
    // Lets the transmit interrupts send the queued reply.
    periph_sim_uart_deliver();
    EXPECT_EQ(sent(), command(20, {}));
}

struct SendCase
{
    const char* what;
    void (*send)();
    Bytes bytes;
};

// Every frame a program sends to the module, with BT_Info holding a partner.
std::vector<SendCase> framesToTheModule()
{
    // Puts the partner address in BT_Info bytes 6 to 11, which the pair-address check sends after
    // its header.
    std::memcpy(BT_Info + 6, "\x11\x22\x33\x44\x55\x66", 6);
    return {
        {"mode 0", [] { BT_mode_config(0); }, {'u', 'p', 'd', 'a', 't', 'e'}},
        {"mode 1", [] { BT_mode_config(1); }, {'e', 'x', 'i', 't', 'u', 'd'}},
        {"get name", [] { bt_get_standard_mode_name(); }, {'g', 'e', 't', 'n', 'a', 'm', 'e'}},
        {"control A206", [] { BT_control(0xA206); }, {0x5A, 0x00, 0x03, 0xA2, 0x06, 0xA8}},
        {"control A208", [] { BT_control(0xA208); }, {0x5A, 0x00, 0x03, 0xA2, 0x08, 0xAA}},
        {"control other", [] { BT_control(0xA209); }, {}},
        {"check pair", [] { Broadcast_mode_checkPair(); }, {0x5A, 0x00, 0x03, 0xA2, 0x06}},
        {"pair", [] { Broadcast_mode_Pair(); }, {0x5A, 0x00, 0x03, 0xA2, 0x08}},
        {"disconnect", [] { Broadcast_mode_disconnect(); }, {0x5A, 0x00, 0x03, 0xA2, 0x09}},
        {"check pair address",
         [] { Broadcast_Check_Pair(); },
         {0x5A, 0x00, 0x09, 0xA2, 0x0A, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}},
    };
}

TEST_F(Bluetooth, FramesToTheModuleByteForByte)
{
    for (const SendCase& c : framesToTheModule())
    {
        c.send();
        periph_sim_uart_deliver();
        EXPECT_EQ(sent(), c.bytes) << c.what;
    }
}

// Counts the points where an interrupt may come in and lets a frame arrive at one of them.
struct Arrival
{
    Bytes frame;
    int at;
    int points;
};

// Called at every point; it injects the frame at point number at, counting from 0, and keeps
// counting so the test can tell whether that point was reached.
void arriveAtItsPoint(void* context)
{
    auto* arrival = static_cast<Arrival*>(context);
    if (arrival->points++ == arrival->at)
    {
        periph_sim_uart_inject(kBtLine, arrival->frame.data(), arrival->frame.size());
    }
}

TEST_F(Bluetooth, AReplyQueuedWhileTheProgramSendsNeverTakesItsFrame)
{
    // A command frame arrives at each point of the send in turn: between any
    // two register accesses or function calls of the driver (its source is
    // built with a point at every function entry for this test).
    const Bytes reply = command(20, {});
    // Rises with every run, so each arrival sets a new remote control word that shows it was
    // handled.
    uint8_t word = 0;
    for (const SendCase& c : framesToTheModule())
    {
        // Moves the arrival one point later each time; the first run whose point is never reached
        // injects after the send, which covers that case once and ends the loop.
        for (int at = 0;; ++at)
        {
            SCOPED_TRACE(testing::Message() << c.what << ", frame at point " << at);
            Arrival arrival{command(20, {++word}), at, 0};
            periph_sim_set_point_hook(arriveAtItsPoint, &arrival);
            c.send();
            periph_sim_set_point_hook(nullptr, nullptr);
            const bool arrived = arrival.points > at;
            if (!arrived)
            {
                periph_sim_uart_inject(kBtLine, arrival.frame.data(), arrival.frame.size());
            }
            periph_sim_uart_deliver();
            Bytes frameFirst = c.bytes;
            frameFirst.insert(frameFirst.end(), reply.begin(), reply.end());
            Bytes replyFirst = reply;
            replyFirst.insert(replyFirst.end(), c.bytes.begin(), c.bytes.end());
            const Bytes out = sent();
            // The send and the reply must each go out whole, in either order.
            EXPECT_TRUE(out == frameFirst || out == replyFirst)
                << "sent " << testing::PrintToString(out);
            EXPECT_EQ(get_bt_remote_control(), word);
            if (!arrived)
            {
                break; /* past the send's last point */
            }
        }
    }
}

TEST_F(Bluetooth, SendsAndRepliesNeverInterleave)
{
    // The send is queued first, so its bytes must all leave before the reply to the command that
    // follows.
    BT_mode_config(0);
    receive(kBtLine, command(20, {1}));
    Bytes expected{'u', 'p', 'd', 'a', 't', 'e'};
    const Bytes reply = command(20, {});
    expected.insert(expected.end(), reply.begin(), reply.end());
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(periph_sim_irq_enabled(USART1_IRQn)) << "the interrupt is back on after a send";
}

} // namespace
