// Servo control: servo_ctrl's preparation and results, the bitmaps, angle
// conversions, and the bus lock against the tick's broadcast.
#include "servo_fixture.h"

namespace
{

// Instruction and register of each frame (register 0 for a ping).
std::vector<std::pair<int, int>> steps(const std::vector<Bytes>& all)
{
    // Byte 4 of a frame is the instruction, and byte 5 is the first parameter, which is the
    // register for a read or a write.
    std::vector<std::pair<int, int>> list;
    for (const Bytes& f : all)
    {
        list.push_back({f[4], f[4] == 1 ? 0 : f[5]});
    }
    return list;
}

// servo_ctrl(id, speed, position, mode) prepares the servo on its first call. It pings, refreshes
// register 80, turns torque on, writes both limits for mode 0 and then writes the goal (position
// 364 to register 30, speed 716 to register 32). Once the servo is marked prepared, later calls
// write only the goal.
TEST_F(ServoBus, ServoCtrlPreparesOnceThenOnlyWritesTheGoal)
{
    periph_sim_servo_add(1, 512);
    EXPECT_EQ(servo_ctrl(1, 716, 364, 0), 1);
    const std::vector<std::pair<int, int>> first = {
        {1, 0},  // ping
        {3, 80}, // refresh to the present position
        {3, 24}, // torque on
        {3, 6},  // position mode: lower limit 0 ...
        {3, 8},  // ... upper limit 1023
        {3, 30}, // goal position and speed
    };
    EXPECT_EQ(steps(frames()), first);
    EXPECT_EQ(periph_sim_servo_register(1, 8, 2), 1023);
    EXPECT_EQ(periph_sim_servo_register(1, 24, 1), 1);
    EXPECT_EQ(periph_sim_servo_register(1, 30, 2), 364);
    EXPECT_EQ(periph_sim_servo_register(1, 32, 2), 716);

    periph_sim_servo_clear_frames();
    // Mode 1 leaves the limits unchanged here, because preparation is skipped.
    EXPECT_EQ(servo_ctrl(1, 716, 600, 1), 1);
    EXPECT_EQ(steps(frames()), (std::vector<std::pair<int, int>>{{3, 30}}));

    // Clearing the preparation flags makes the next call prepare again, and with mode 1 the upper
    // limit becomes 0.
    servo_init_flag_refresh();
    periph_sim_servo_clear_frames();
    EXPECT_EQ(servo_ctrl(1, 100, 600, 1), 1);
    EXPECT_EQ(periph_sim_servo_register(1, 8, 2), 0) << "wheel mode after the refresh";
}

// Position 1024, speed −1 and speed 1024 are refused with −1 before any frame is sent. An absent
// servo costs two pings on each of the two calls, because a failed preparation leaves its flag
// unset.
TEST_F(ServoBus, ServoCtrlRefusesBadValuesAndSilentServos)
{
    struct Case
    {
        int32_t id, speed, position;
        int32_t result;
        size_t frames;
    };
    const Case cases[] = {
        {1, 716, 1024, -1, 0}, {1, -1, 512, -1, 0},
        {1, 1024, 512, -1, 0}, {7, 716, 512, -1, 2}, // silent: two pings
        {40, 500, 512, -1, 2},                       // no preparation bit: pinged on every call
    };
    for (const Case& c : cases)
    {
        for (int call = 0; call < 2; ++call)
        {
            periph_sim_servo_clear_frames();
            EXPECT_EQ(servo_ctrl(c.id, c.speed, c.position, 0), c.result) << "servo " << c.id;
            EXPECT_EQ(periph_sim_servo_frame_count(), c.frames) << "servo " << c.id;
        }
    }
    // No case leaves a servo marked prepared, including id 40.
    EXPECT_EQ(s_nServoInitFlag, 0u);
}

// Bit id − 1 of s_nServoConnection is set for each answering servo among ids 1..20, so servos 1, 3
// and 20 give bits 0, 2 and 19. The scan also clears s_nServoInitedState.
TEST_F(ServoBus, ConnectionScanFillsTheBitmapOfIdsOneToTwenty)
{
    periph_sim_servo_add(1, 512);
    periph_sim_servo_add(3, 512);
    periph_sim_servo_add(20, 512);
    s_nServoInitedState = 0xFF;
    servo_connection_scan();
    EXPECT_EQ(s_nServoConnection, (1u << 0) | (1u << 2) | (1u << 19));
    EXPECT_EQ(s_nServoInitedState, 0u);
    // Absent id 2 and the out-of-range ids read as 0.
    for (int32_t id : {0, 2, 21, 33, -1})
    {
        EXPECT_EQ(get_servo_connection_state(id), 0) << id;
    }
    s_nServoConnection = 0xFFFFFFFFu;
    EXPECT_EQ(get_servo_connection_state(21), 0) << "whatever the bitmap holds";
    // Starting from all ones, the only change these three calls make is clearing bit 2 for id 3.
    set_servo_connection_state(25, 1);
    set_servo_connection_state(0, 1);
    set_servo_connection_state(3, 0);
    EXPECT_EQ(s_nServoConnection, 0xFFFFFFFBu);
}

// servo_position_convert_float maps 2048 and 4096 to 0 degrees and 0 to about 172.97. 1456 (4 ×
// 364) maps to 50, which matches (2048 − 1456) × 300 / 3552.
TEST_F(ServoBus, AnglesFollowOneSignThroughTheSystem)
{
    EXPECT_FLOAT_EQ(servo_position_convert_float(2048), 0.0f);
    EXPECT_FLOAT_EQ(servo_position_convert_float(4096), 0.0f);
    EXPECT_NEAR(servo_position_convert_float(0), 172.97f, 0.01f);
    EXPECT_NEAR(servo_position_convert_float(4 * 364), 50.0f, 0.01f);
    struct Case
    {
        float degrees;
        uint16_t position;
    };
    // As the servo block's text: 512 - angle x 888 / 300, truncated.
    for (const Case& c : {Case{50, 364}, Case{1, 510}, Case{-1, 514}, Case{150, 68},
                          Case{-150, 956}, Case{200, 68}, Case{-999, 956}, Case{0, 512}})
    {
        // Angles outside ±150 are clamped: 200 gives the same 68 as 150, and −999 the same 956 as
        // −150. For 1 degree the 2.96 is truncated, giving 512 − 2 = 510.
        EXPECT_EQ(servo_position_convert_int(c.degrees), c.position) << c.degrees;
    }
    // A servo at position 364 reads back as 50 degrees, the same angle that 4 × 364 converts to.
    // Broadcast id 254 reads 0.
    periph_sim_servo_add(4, 364);
    EXPECT_NEAR(read_servo_angle(4), 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(read_servo_angle(254), 0.0f);
}

// Once installed, this runs on every simulated SysTick and broadcasts torque off to all servos.
void tickBroadcast()
{
    servo_disable_torque(254);
}

// While a task holds the bus, the tick's broadcast is skipped rather than queued. After the
// release only one frame appears in total, and servo 1's torque register drops to 0.
TEST_F(ServoBus, TickBroadcastWaitsForNoTaskButSkipsABusyBus)
{
    periph_sim_servo_add(1, 512);
    periph_sim_servo_set_register(1, 24, 1);
    periph_sim_set_irq_handler(SysTick_IRQn, tickBroadcast);
    ASSERT_EQ(servo_bus_acquire(), 1); // a task's transaction is on the bus
    periph_sim_advance_ms(1);
    EXPECT_EQ(periph_sim_servo_frame_count(), 0u);
    servo_bus_release();
    periph_sim_advance_ms(1);
    periph_sim_set_irq_handler(SysTick_IRQn, nullptr);
    ASSERT_EQ(periph_sim_servo_frame_count(), 1u);
    EXPECT_EQ(frame(0), (Bytes{0xFF, 0xFF, 0xFE, 0x04, 0x03, 0x18, 0x00, 0xE2}));
    EXPECT_EQ(periph_sim_servo_register(1, 24, 1), 0);
}

} // namespace
