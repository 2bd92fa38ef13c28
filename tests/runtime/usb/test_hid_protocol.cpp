// The packet protocol over the simulated USB link: the checker's replies,
// the servo commands, and whole downloads into the on-chip and SPI flash
// models, with the bounds and checks that keep a broken download harmless.
#include "hid_fixture.h"

#include <cmath>

#include "FreeRTOS.h"
#include "task.h"

namespace
{

constexpr uint8_t kSectorErase = 0x20;

Bytes image(size_t size, uint32_t seed)
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        b[i] = uint8_t(seed >> 16);
    }
    return b;
}

uint32_t crc32(const Bytes& b)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : b)
    {
        crc = hid_crc32_update(crc, byte);
    }
    return ~crc;
}

Bytes endPayload(uint32_t length, uint32_t crc)
{
    Bytes p;
    for (uint32_t v : {length, crc})
    {
        for (int i = 0; i < 4; ++i)
        {
            p.push_back(uint8_t(v >> (8 * i)));
        }
    }
    return p;
}

float angleOf(const Bytes& r)
{
    uint32_t bits =
        uint32_t(r[5]) | uint32_t(r[6]) << 8 | uint32_t(r[7]) << 16 | uint32_t(r[8]) << 24;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

} // namespace

class HidProtocol : public HidLink
{
protected:
    // Sends a file in 58-byte DATA packets, draining the queue as the main loop would.
    void sendFile(const Bytes& file)
    {
        for (size_t at = 0; at < file.size(); at += HID_PAYLOAD_MAX)
        {
            const size_t n = std::min<size_t>(HID_PAYLOAD_MAX, file.size() - at);
            ASSERT_EQ(head(reply(packet(HID_PACKET_DATA,
                                        Bytes(file.begin() + at, file.begin() + at + n))),
                           5),
                      ack(HID_PACKET_ACK));
            for (int i = 0; i < 80; ++i)
            {
                hid_download_task();
                hid_sound_download_task();
            }
        }
    }
    // Runs the tasks until the download of this type has ended; the reports sent.
    std::vector<Bytes> finish(uint8_t type)
    {
        std::vector<Bytes> sent;
        for (int i = 0; i < 200000 && hid_download_result(type) == HID_DOWNLOAD_RUNNING; ++i)
        {
            hid_download_task();
            hid_sound_download_task();
        }
        return takeSent();
    }
    // Sends END, lets the task finish and checks the end notice it sends.
    void end(uint8_t type, const Bytes& payload, uint8_t result)
    {
        EXPECT_EQ(head(reply(packet(HID_PACKET_END, payload)), 5), ack(HID_PACKET_ACK));
        const auto done = finish(type);
        ASSERT_FALSE(done.empty());
        EXPECT_EQ(head(done.back(), 4), (Bytes{1, 3, type, result}));
        EXPECT_EQ(hid_download_result(type), result);
    }
    static Bytes padded(Bytes file)
    {
        file.push_back(0xFF);
        return file;
    }
    // Passes of the resident main loop: the report handler, then a step of each task.
    static void mainLoop(int passes)
    {
        for (int i = 0; i < passes; ++i)
        {
            hid_rx_buffer_handle();
            hid_download_task();
            hid_sound_download_task();
        }
    }
    // The host sends a report; the main loop runs many passes before the host
    // polls endpoint 2, then the host reads what it offers, a pass between reads.
    static std::vector<Bytes> exchange(const Bytes& report)
    {
        if (!report.empty())
        {
            EXPECT_TRUE(periph_sim_usb_out(1, report.data(), report.size()));
            USB_Istr();
        }
        mainLoop(200);
        std::vector<Bytes> read;
        uint8_t in[64];
        for (long n; (n = periph_sim_usb_in(2, in, sizeof in)) >= 0;)
        {
            read.emplace_back(in, in + n);
            USB_Istr();
            mainLoop(1);
        }
        return read;
    }
    static std::vector<Bytes> heads(const std::vector<Bytes>& reports)
    {
        std::vector<Bytes> out;
        for (const Bytes& r : reports)
        {
            out.push_back(head(r, r[0] == 1 ? 4 : 5)); // notices have 4 bytes of meaning
        }
        return out;
    }
    std::vector<Bytes> start(uint8_t type)
    {
        EXPECT_EQ(head(reply(packet(HID_PACKET_START, {type})), 5), ack(HID_PACKET_ACK));
        hid_download_task();
        hid_sound_download_task();
        return takeSent();
    }
};

// After the fixture's power-on no START has been seen yet.
TEST_F(HidProtocol, DataBeforeAnyStartIsAcknowledgedAndDropped)
{
    EXPECT_EQ(head(reply(packet(HID_PACKET_DATA, {1, 2, 3, 4})), 5), ack(HID_PACKET_ACK));
    runTasks(100);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, 4), Bytes(4, 0xFF));
    EXPECT_EQ(nor(FLASH_SOUND_BANK_BASE, 4), Bytes(4, 0xFF));
}

TEST_F(HidProtocol, CheckerRepliesByTheTable)
{
    struct Case
    {
        const char* name;
        Bytes report;
        Bytes expected; // first bytes of the reply; empty: no reply at all
    };
    Bytes tooLong = packet(HID_PACKET_COMMAND, {5, 0, 0});
    tooLong[3] = 59;
    Bytes badCheck = packet(HID_PACKET_COMMAND, {5, 0, 0});
    badCheck[8] ^= 1;
    // The complement of the sum before it, then 0, passes as well.
    Bytes complementForm(64, 0);
    complementForm[0] = HID_PACKET_COMMAND;
    complementForm[1] = 0x11;
    complementForm[2] = 0x22;
    complementForm[3] = 3;
    complementForm[4] = 5;
    complementForm[7] = hid_packet_crc(complementForm.data(), 7);
    Bytes shortStep(20, 0);
    shortStep[0] = HID_CMD_PLAY_STEP;
    Bytes unknownType = packet(HID_PACKET_COMMAND, {5, 0, 0});
    unknownType[0] = 5;
    const Case cases[] = {
        {"prepare without doing it",
         packet(HID_PACKET_COMMAND, {5, 0, 0}, 0x31, 0x42),
         {2, 0x31, 0x42, 0, uint8_t(~(2 + 0x31 + 0x42))}},
        {"length 59", tooLong, ack(HID_PACKET_NACK)},
        {"wrong check", badCheck, ack(HID_PACKET_NACK)},
        {"check as a complement", complementForm, ack(HID_PACKET_ACK)},
        {"unknown type", unknownType, {}},
        {"unknown command", packet(HID_PACKET_COMMAND, {7, 0, 1}), ack(HID_PACKET_NACK)},
        {"no command code", packet(HID_PACKET_COMMAND, {2}), ack(HID_PACKET_NACK)},
        {"servo write without its arguments", packet(HID_PACKET_COMMAND, {2, 0, 1, 3, 1, 0, 2}),
         ack(HID_PACKET_NACK)},
        {"torque without its value", packet(HID_PACKET_COMMAND, {2, 0, 1, 3, 2}),
         ack(HID_PACKET_NACK)},
        {"servo write without its mode",
         packet(HID_PACKET_COMMAND, {2, 0, 1, 3, 1, 0x2C, 0x01, 100, 0}), ack(HID_PACKET_NACK)},
        {"step shorter than a step", packet(HID_PACKET_COMMAND, shortStep), ack(HID_PACKET_NACK)},
        {"prepare without its flag", packet(HID_PACKET_COMMAND, {5, 0}), ack(HID_PACKET_NACK)},
        {"start without a file type", packet(HID_PACKET_START, {}), ack(HID_PACKET_NACK)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto sent = send(c.report);
        if (c.expected.empty())
        {
            EXPECT_TRUE(sent.empty());
        }
        else
        {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(head(sent[0], c.expected.size()), c.expected);
        }
    }
    EXPECT_EQ(periph_sim_servo_frame_count(), 0u);
}

TEST_F(HidProtocol, AngleRepliesClampAndKeepTheirCheckOverTheHeader)
{
    periph_sim_servo_add(3, 512);
    struct Case
    {
        uint16_t raw;
        uint8_t id;
        float angle;
    };
    const Case cases[] = {
        {2048, 3, 0.0f},
        {4096, 3, 0.0f},
        {0, 0, 150.0f},
        {4092, 3, -150.0f},
        {1000, 3, (512 - 250) * 300.0f / 888.0f},
    };
    std::vector<Bytes> replies;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.raw);
        periph_sim_servo_set_register(3, 36, uint8_t(c.raw));
        periph_sim_servo_set_register(3, 37, uint8_t(c.raw >> 8));
        const Bytes r = reply(packet(HID_PACKET_COMMAND, {2, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0}));
        ASSERT_GE(r.size(), 10u);
        EXPECT_EQ(head(r, 5), (Bytes{2, 0x11, 0x22, 5, c.id}));
        EXPECT_FLOAT_EQ(angleOf(r), c.angle);
        EXPECT_EQ(r[9], hid_packet_crc(r.data(), 5));
        if (c.id == 3)
        {
            replies.push_back(r);
        }
    }
    ASSERT_GE(replies.size(), 2u);
    EXPECT_NE(angleOf(replies[0]), angleOf(replies.back()));
    EXPECT_EQ(replies[0][9], replies.back()[9]);
}

TEST_F(HidProtocol, TorqueAndPositionCommandsDriveTheServo)
{
    periph_sim_servo_add(2, 512);
    EXPECT_EQ(head(reply(packet(HID_PACKET_COMMAND, {2, 0, 1, 2, 2, 1, 0, 0})), 5),
              ack(HID_PACKET_ACK));
    EXPECT_EQ(periph_sim_servo_register(2, 24, 1), 1);
    EXPECT_EQ(head(reply(packet(HID_PACKET_COMMAND, {2, 0, 1, 2, 2, 0, 0, 0})), 5),
              ack(HID_PACKET_ACK));
    EXPECT_EQ(periph_sim_servo_register(2, 24, 1), 0);
    EXPECT_EQ(head(reply(packet(HID_PACKET_COMMAND, {2, 0, 1, 2, 1, 0x2C, 0x01, 100, 0, 0})), 5),
              ack(HID_PACKET_ACK));
    EXPECT_EQ(periph_sim_servo_register(2, 30, 2), 300);
}

TEST_F(HidProtocol, ProgramRoundTripWithOddLengthAndCheck)
{
    const Bytes file = image(1001, 7);
    const auto erased = start(HID_FILE_PROGRAM);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(head(erased[0], 4), (Bytes{1, 2, 0x55, 0xAA}));
    sendFile(file);
    end(HID_FILE_PROGRAM, endPayload(1001, crc32(file)), HID_DOWNLOAD_ACCEPTED);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, 1002), padded(file));
    EXPECT_EQ(onChip(HID_PROGRAM_BASE + 1002, 2), Bytes(2, 0xFF));
    EXPECT_TRUE(periph_sim_flash_locked());
}

TEST_F(HidProtocol, WrongCheckLeavesTheImageUnrunnable)
{
    const Bytes file = image(600, 9);
    start(HID_FILE_PROGRAM);
    sendFile(file);
    end(HID_FILE_PROGRAM, endPayload(600, crc32(file) ^ 1), HID_DOWNLOAD_CHECK_FAILED);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, 4), Bytes(4, 0xFF)); // no stack pointer: never started
    EXPECT_EQ(onChip(HID_PROGRAM_BASE + 4, 596), Bytes(file.begin() + 4, file.end()));

    // A wrong length refuses too; an END without a check is taken as it comes.
    start(HID_FILE_PROGRAM);
    sendFile(file);
    end(HID_FILE_PROGRAM, endPayload(602, crc32(file)), HID_DOWNLOAD_CHECK_FAILED);
    start(HID_FILE_PROGRAM);
    sendFile(file);
    end(HID_FILE_PROGRAM, {}, HID_DOWNLOAD_ACCEPTED);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, 600), file);
}

TEST_F(HidProtocol, SoundBankRoundTripStopsShortOfTheMotionData)
{
    const Bytes motion = image(64, 3);
    periph_sim_nor_load(FLASH_MOTION_BASE, motion.data(), motion.size());
    periph_sim_nor_clear_commands();
    const auto erased = start(HID_FILE_SOUND);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(head(erased[0], 4), (Bytes{1, 2, 0x55, 0xAA}));
    size_t sectorErases = 0;
    for (size_t i = 0; i < periph_sim_nor_command_count(); ++i)
    {
        const PeriphSimNorCommand c = periph_sim_nor_command(i);
        if (c.command == kSectorErase)
        {
            ++sectorErases;
            EXPECT_GE(c.address, FLASH_SOUND_BANK_BASE);
            EXPECT_LT(c.address, FLASH_MOTION_BASE);
        }
    }
    EXPECT_EQ(sectorErases, 180u);
    const Bytes file = image(777, 5);
    sendFile(file);
    end(HID_FILE_SOUND, endPayload(777, crc32(file)), HID_DOWNLOAD_ACCEPTED);
    EXPECT_EQ(nor(FLASH_SOUND_BANK_BASE, 778), padded(file));
    EXPECT_EQ(nor(FLASH_MOTION_BASE, 64), motion);
}

TEST_F(HidProtocol, AFailedWriteIsReported)
{
    start(HID_FILE_SOUND);
    // Bits the erase left cleared cannot be programmed back to 1.
    const Bytes worn(8, 0x00);
    periph_sim_nor_load(FLASH_SOUND_BANK_BASE + 40, worn.data(), worn.size());
    sendFile(Bytes(100, 0xA5));
    end(HID_FILE_SOUND, {}, HID_DOWNLOAD_WRITE_FAILED);
}

TEST_F(HidProtocol, DataBeyondTheQueueIsRefusedAndNotLost)
{
    start(HID_FILE_PROGRAM);
    const Bytes file = image(36 * HID_PAYLOAD_MAX, 11);
    for (size_t k = 0; k < 36; ++k)
    {
        const Bytes chunk(file.begin() + k * HID_PAYLOAD_MAX,
                          file.begin() + (k + 1) * HID_PAYLOAD_MAX);
        // 35 packets fit the 2,048-byte queue; the 36th does not until it drains.
        EXPECT_EQ(head(reply(packet(HID_PACKET_DATA, chunk)), 5),
                  ack(k < 35 ? HID_PACKET_ACK : HID_PACKET_NACK))
            << k;
    }
    for (int i = 0; i < 100; ++i)
    {
        hid_download_task();
    }
    const Bytes last(file.end() - HID_PAYLOAD_MAX, file.end());
    EXPECT_EQ(head(reply(packet(HID_PACKET_DATA, last)), 5), ack(HID_PACKET_ACK));
    end(HID_FILE_PROGRAM, endPayload(uint32_t(file.size()), crc32(file)), HID_DOWNLOAD_ACCEPTED);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, file.size()), file);
}

TEST_F(HidProtocol, ProgramDataBeyondItsAreaIsRefused)
{
    start(HID_FILE_PROGRAM);
    const Bytes chunk(48, 0x5A); // 196,608 = 4,096 x 48
    uint8_t out[64];
    for (uint32_t k = 0; k < HID_PROGRAM_SIZE / 48; ++k)
    {
        Bytes p = packet(HID_PACKET_DATA, chunk);
        ASSERT_EQ(communication_hid_checker(p.data(), 64, out), HID_REPLY_WRITTEN) << k;
        for (int i = 0; i < 2 * 48; ++i)
        {
            hid_download_task();
        }
    }
    Bytes p = packet(HID_PACKET_DATA, {1, 2});
    EXPECT_EQ(communication_hid_checker(p.data(), 64, out), HID_NACK_WRITTEN);
    p = packet(HID_PACKET_END, {});
    communication_hid_checker(p.data(), 64, out);
    finish(HID_FILE_PROGRAM);
    EXPECT_EQ(hid_download_result(HID_FILE_PROGRAM), HID_DOWNLOAD_DATA_REFUSED)
        << "the file is longer than the area";
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, 4), Bytes(4, 0xFF)) << "never started";
    EXPECT_EQ(onChip(HID_PROGRAM_BASE + HID_PROGRAM_SIZE - 2, 2), Bytes(2, 0x5A));
}

// DATA carries no offset: once one was refused, an END without a check cannot
// tell a file sent again from one with a gap, and only END's check decides.
TEST_F(HidProtocol, ARefusedDataPacketKeepsAnUncheckedDownloadFromCounting)
{
    const Bytes file = image(36 * HID_PAYLOAD_MAX, 13);
    struct Case
    {
        const char* what;
        bool sendAgain;
        bool checked;
        uint8_t result;
    };
    const Case cases[] = {
        {"refused, not sent again, no check", false, false, HID_DOWNLOAD_DATA_REFUSED},
        {"refused, sent again, no check", true, false, HID_DOWNLOAD_DATA_REFUSED},
        {"refused, not sent again, checked", false, true, HID_DOWNLOAD_CHECK_FAILED},
        {"refused, sent again, checked", true, true, HID_DOWNLOAD_ACCEPTED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (uint8_t type : {HID_FILE_PROGRAM, HID_FILE_SOUND})
        {
            start(type);
            // 35 packets fill the queue; the 36th is refused until it drains.
            for (size_t k = 0; k < 36; ++k)
            {
                const Bytes chunk(file.begin() + k * HID_PAYLOAD_MAX,
                                  file.begin() + (k + 1) * HID_PAYLOAD_MAX);
                reply(packet(HID_PACKET_DATA, chunk));
            }
            runTasks(5000);
            if (c.sendAgain)
            {
                const Bytes last(file.end() - HID_PAYLOAD_MAX, file.end());
                EXPECT_EQ(head(reply(packet(HID_PACKET_DATA, last)), 5), ack(HID_PACKET_ACK));
            }
            end(type, c.checked ? endPayload(uint32_t(file.size()), crc32(file)) : Bytes{},
                c.result);
        }
        EXPECT_EQ(onChip(HID_PROGRAM_BASE, 4), c.result == HID_DOWNLOAD_ACCEPTED
                                                   ? Bytes(file.begin(), file.begin() + 4)
                                                   : Bytes(4, 0xFF));
    }
}

TEST_F(HidProtocol, StartDuringADownloadBeginsAgain)
{
    start(HID_FILE_PROGRAM);
    const Bytes stale = image(400, 2);
    for (size_t at = 0; at < stale.size(); at += 50)
    {
        reply(packet(HID_PACKET_DATA, Bytes(stale.begin() + at, stale.begin() + at + 50)));
    }
    for (int i = 0; i < 50; ++i)
    {
        hid_download_task(); // part of the old image is written, the rest still queued
    }
    start(HID_FILE_PROGRAM);
    const Bytes file = image(300, 4);
    sendFile(file);
    end(HID_FILE_PROGRAM, endPayload(300, crc32(file)), HID_DOWNLOAD_ACCEPTED);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE, 300), file);
    EXPECT_EQ(onChip(HID_PROGRAM_BASE + 300, 100), Bytes(100, 0xFF));
}

TEST_F(HidProtocol, EveryReplyAndNoticeReachesTheHostInOrder)
{
    const Bytes erased{1, 2, 0x55, 0xAA};
    const Bytes file = image(HID_PAYLOAD_MAX, 21);
    for (uint8_t type : {HID_FILE_PROGRAM, HID_FILE_SOUND})
    {
        SCOPED_TRACE(int(type));
        // The task erases and ends within the pass that took START or END.
        EXPECT_EQ(heads(exchange(packet(HID_PACKET_START, {type}))),
                  (std::vector<Bytes>{ack(HID_PACKET_ACK), erased}));
        EXPECT_EQ(heads(exchange(packet(HID_PACKET_DATA, file))),
                  (std::vector<Bytes>{ack(HID_PACKET_ACK)}));
        EXPECT_EQ(
            heads(exchange(packet(HID_PACKET_END, {}))),
            (std::vector<Bytes>{ack(HID_PACKET_ACK), Bytes{1, 3, type, HID_DOWNLOAD_ACCEPTED}}));
    }

    // A host that sends before reading: the reply goes ahead of the notice
    // still waiting, and none overwrites another.
    ASSERT_TRUE(periph_sim_usb_out(1, packet(HID_PACKET_START, {HID_FILE_PROGRAM}).data(), 64));
    USB_Istr();
    mainLoop(200);
    const Bytes prepare = packet(HID_PACKET_COMMAND, {5, 0, 0}, 0x33, 0x44);
    EXPECT_EQ(heads(exchange(prepare)),
              (std::vector<Bytes>{ack(HID_PACKET_ACK), ack(HID_PACKET_ACK, 0x33, 0x44), erased}));
}

// Notices fill the waiting reports only up to the last place, which is kept
// for a reply: a command that comes while the host reads nothing is answered
// at once, ahead of the notices, and a second one sent before the host reads
// cannot overwrite it.
TEST_F(HidProtocol, NoticesNeverTakeThePlaceOfAReply)
{
    std::vector<Bytes> notices;
    for (uint8_t i = 0; i < 5; ++i)
    {
        Bytes notice(64, 0);
        notice[0] = 1;
        notice[1] = 3;
        notice[2] = i;
        notices.push_back(notice);
        hid_send_report(notice.data()); // the first on the endpoint, three waiting, one dropped
    }
    EXPECT_FALSE(hid_notice_room());
    const Bytes first = packet(HID_PACKET_COMMAND, {5, 0, 0}, 0x33, 0x44);
    const Bytes second = packet(HID_PACKET_COMMAND, {5, 0, 0}, 0x55, 0x66);
    ASSERT_TRUE(periph_sim_usb_out(1, first.data(), first.size()));
    USB_Istr();
    EXPECT_EQ(hid_rx_buffer_handle(), HID_REPLY_WRITTEN) << "the checker is not held up";
    ASSERT_TRUE(periph_sim_usb_out(1, second.data(), second.size()));
    USB_Istr();
    mainLoop(200);
    EXPECT_EQ(heads(exchange({})),
              (std::vector<Bytes>{head(notices[0], 4), ack(HID_PACKET_ACK, 0x33, 0x44),
                                  ack(HID_PACKET_ACK, 0x55, 0x66), head(notices[1], 4),
                                  head(notices[2], 4), head(notices[3], 4)}));
}

TEST_F(HidProtocol, DataAfterEndIsRefused)
{
    start(HID_FILE_PROGRAM);
    sendFile(image(10, 1));
    reply(packet(HID_PACKET_END, {}));
    EXPECT_EQ(head(reply(packet(HID_PACKET_DATA, {1, 2})), 5), ack(HID_PACKET_NACK));
}

// The step waits on the kernel's clock, so the resident loop runs as a task here.
TEST_F(HidProtocol, PlayStepAnswersAfterTheStepHasPlayed)
{
    periph_sim_servo_add(1, 512);
    Bytes payload{4, 0};
    Bytes step(52, 0);
    step[0] = 20;    // execution time, 10 ms units
    step[5] = 0x01;  // servo 1 to 256
    step[44] = 0x01; // servo mask: servo 1
    step[48] = 1;    // in use
    payload.insert(payload.end(), step.begin(), step.end());
    static Bytes s_prepare, s_play;
    static Bytes s_prepareReply, s_playReply;
    static size_t s_framesBeforeReply;
    s_prepare = packet(HID_PACKET_COMMAND, {5, 0, 1});
    s_play = packet(HID_PACKET_COMMAND, payload);
    xTaskCreate(
        [](void*) {
            // The prepare command finds the servo; only found servos take part in a step.
            s_prepareReply = reply(s_prepare);
            periph_sim_servo_clear_frames();
            EXPECT_TRUE(periph_sim_usb_out(1, s_play.data(), s_play.size()));
            USB_Istr();
            hid_rx_buffer_handle();
            s_framesBeforeReply = periph_sim_servo_frame_count();
            s_playReply = takeSent().at(0);
            for (;;)
            {
                vTaskDelay(1000);
            }
        },
        "resident", 512, nullptr, 2, nullptr);
    host_kernel_run_for(2000);
    EXPECT_EQ(head(s_prepareReply, 5), ack(HID_PACKET_ACK));
    EXPECT_EQ(head(s_playReply, 5), ack(HID_PACKET_ACK));
    ASSERT_GT(s_framesBeforeReply, 0u);
    EXPECT_EQ(periph_sim_servo_register(1, 30, 2), 256);
}
