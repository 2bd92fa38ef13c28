// The line-following library against a scripted sensor bar: calibration,
// the steering step's bands and modes, and the actions built on it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GoLine.h"
#include "scripted_robot.h"

namespace
{

// The two raw readings that every calibration in this file uses, so each sensor spans 1000 from
// white to black.
enum
{
    kBlack = 1100,
    kWhite = 100
};

// Percent black B maps to the reading white + 10 B (span 1000).
int32_t readingFor(int32_t percent)
{
    // For example, 50 percent gives 100 + 500 = 600; a negative percentage gives a reading below
    // white.
    return kWhite + 10 * percent;
}

// Each test starts with the same calibration stored for every sensor, patr_init run once, and the
// motor and wait records cleared, so a test sees only its own calls.
class GoLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        robot.reset();
        for (int slot = 0; slot < 5; ++slot)
        {
            // Slots 0..4 take the black readings and slots 5..9 the white ones.
            robot.eeprom[slot] = kBlack;
            robot.eeprom[slot + 5] = kWhite;
        }
        robot.sensors = [](int32_t, double) { return int32_t(kWhite); };
        // Runs after the EEPROM is filled; ZeroOrNegativeSpanReadsAsWhite calls it again to pick
        // up slots it changes.
        patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5);
        robot.motors.clear();
        robot.waits.clear();
    }

    // Sensors 1..5 read fixed percentages (outer ones as raw readings).
    static void bar(int32_t s1, int32_t b2, int32_t b3, int32_t b4, int32_t s5)
    {
        // Index 0 is unused so ports 1..5 index directly; the outer sensors take raw readings, so
        // kBlack or kWhite pass through unchanged.
        const int32_t readings[6] = {0, s1, readingFor(b2), readingFor(b3), readingFor(b4), s5};
        robot.sensors = [readings](int32_t port, double) { return readings[port]; };
    }

    // Left and right wheel speeds of the last steering step (before the
    // motor scaling: the right wheel is mounted reversed).
    static std::pair<int32_t, int32_t> wheels()
    {
        const size_t n = robot.motors.size();
        // Fewer than two calls yields the -999 pair, which SteeringModes uses to mean the step
        // left the motors alone.
        if (n < 2)
        {
            return {-999, -999};
        }
        // For example, a recorded {2, -50} reads back as a right speed of 50.
        return {robot.motors[n - 2].speed, -robot.motors[n - 1].speed};
    }
};

TEST_F(GoLine, WheelSpeedsAreScaledPerMotor)
{
    yd(50, 50);
    EXPECT_EQ(robot.motors, (std::vector<MotorCall>{{1, 50}, {2, -50}}));
    // 600 is halfway between sensor 1's black 1100 and white 100; the uncalibrated test gets 605
    // the same way.
    EXPECT_EQ(Cz1, 600);
    EXPECT_EQ(Cz3, 1000);
    EXPECT_EQ(Qd, 30);
}

TEST_F(GoLine, OffCentreFactorBandsAtTheirEdges)
{
    struct Case
    {
        int32_t b3, side, expected;
    };
    // Each row is the centre percentage, the sensor 2 percentage and the expected slowed wheel at
    // base speed 100. The factor steps down 5 per band of the centre reading. Once the centre is
    // at 5 or below, the side reading alone picks it, down to -10 at 40 or less; -3 is a reading
    // below white.
    const Case cases[] = {
        {80, 90, 70}, {61, 90, 70}, {60, 90, 65}, {56, 90, 65}, {55, 90, 60},  {51, 90, 60},
        {50, 90, 55}, {46, 90, 55}, {45, 90, 50}, {41, 90, 50}, {40, 90, 45},  {36, 90, 45},
        {35, 90, 40}, {31, 90, 40}, {30, 90, 35}, {26, 90, 35}, {25, 90, 30},  {21, 90, 30},
        {20, 90, 25}, {16, 90, 25}, {15, 90, 20}, {11, 90, 20}, {10, 90, 15},  {6, 90, 15},
        {5, 71, 10},  {0, 100, 10}, {5, 70, 5},   {5, 61, 5},   {5, 60, 0},    {5, 51, 0},
        {5, 50, -5},  {5, 41, -5},  {5, 40, -10}, {5, 25, -10}, {-3, 40, -10},
    };
    for (const Case& c : cases)
    {
        // Cleared for each row because SteeringModes shows that its earlier value changes which
        // mode the step takes.
        flag = 0;
        // The line is on the sensor 2 side, so the left wheel slows and flag becomes 1; the mirror
        // slows the right wheel and sets 2.
        bar(kWhite, c.side, c.b3, 0, kWhite);
        Zx(100, 0);
        EXPECT_EQ(wheels(), std::make_pair(c.expected, 100)) << "B3 " << c.b3 << ", B2 " << c.side;
        EXPECT_EQ(flag, 1);

        bar(kWhite, 0, c.b3, c.side, kWhite);
        Zx(100, 0);
        EXPECT_EQ(wheels(), std::make_pair(100, c.expected))
            << "mirror: B3 " << c.b3 << ", B4 " << c.side;
        EXPECT_EQ(flag, 2);
    }

    bar(kWhite, 70, 40, 10, kWhite);
    Zx(60, 0);
    // Base 60 with centre 40 and side 70 falls in the 45 percent band: 60 x 0.45 = 27.
    EXPECT_EQ(wheels(), std::make_pair(27, 60)) << "60 x 0.45";
}

TEST_F(GoLine, CentreFactorBandsAtTheirEdges)
{
    struct Case
    {
        int32_t b3, expected;
    };
    // With the side at 20, only the centre band sets the factor: 91..100 keeps full speed, and the
    // lowest band (35 and below) gives 40.
    const Case cases[] = {{100, 100}, {91, 100}, {90, 95}, {81, 95}, {80, 85}, {76, 85},
                          {75, 80},   {71, 80},  {70, 75}, {66, 75}, {65, 70}, {61, 70},
                          {60, 65},   {56, 65},  {55, 60}, {51, 60}, {50, 55}, {46, 55},
                          {45, 50},   {41, 50},  {40, 45}, {36, 45}, {35, 40}, {25, 40}};
    for (const Case& c : cases)
    {
        bar(kWhite, 20, c.b3, 0, kWhite);
        Zx(100, 0);
        EXPECT_EQ(wheels(), std::make_pair(c.expected, 100)) << "B3 " << c.b3;
        EXPECT_EQ(flag, 1);
        bar(kWhite, 0, c.b3, 20, kWhite);
        Zx(100, 0);
        EXPECT_EQ(wheels(), std::make_pair(100, c.expected)) << "mirror: B3 " << c.b3;
        EXPECT_EQ(flag, 2);
    }
    // A centre at 95 drives straight even with sensor 2 at 90.
    bar(kWhite, 90, 95, 3, kWhite);
    Zx(100, 0);
    EXPECT_EQ(wheels(), std::make_pair(100, 100)) << "B3 95 drives straight";
}

TEST_F(GoLine, SteeringModes)
{
    struct Case
    {
        const char* what;
        int32_t flagBefore, flag2Before;
        int32_t s1, b2, b3, b4, s5;
        std::pair<int32_t, int32_t> expected; // {-999, -999}: no motor change
        int32_t flagAfter, flag2After;
    };
    const std::pair<int32_t, int32_t> none{-999, -999};
    // Rows start from the given flag values. With flag 1, sensor 2 at 13 gives -15, at 6 gives
    // -30, and at 5 leaves the motors alone; with flag 2, sensor 4 at 12 already gives -30.
    const Case cases[] = {
        {"centre on the line", 1, 0, kWhite, 0, 50, 0, kWhite, {100, 100}, 0, 0},
        {"left memory, sensor 2 white", 0, 1, kWhite, 3, 10, 3, kWhite, {-30, 100}, 1, 1},
        {"right memory, sensor 4 white", 0, 2, kWhite, 3, 10, 3, kWhite, {100, -30}, 2, 2},
        {"was turning left, sensor 2 at 13", 1, 0, kWhite, 13, 10, 13, kWhite, {-15, 100}, 1, 0},
        {"was turning left, sensor 2 at 6", 1, 0, kWhite, 6, 10, 6, kWhite, {-30, 100}, 1, 0},
        {"was turning left, sensor 2 at 5", 1, 0, kWhite, 5, 10, 5, kWhite, none, 1, 0},
        {"was turning right, sensor 4 at 13", 2, 0, kWhite, 13, 10, 13, kWhite, {100, -15}, 2, 0},
        {"was turning right, sensor 4 at 12", 2, 0, kWhite, 12, 10, 12, kWhite, {100, -30}, 2, 0},
        {"outer left sees the line", 0, 0, kBlack, 5, 0, 5, kWhite, {-30, 100}, 0, 1},
        {"outer right sees the line", 0, 0, kWhite, 5, 0, 5, kBlack, {100, -30}, 0, 2},
        {"both outer, prefer left first", 0, 0, kBlack, 50, 90, 50, kBlack, {100, 100}, 0, 2},
    };
    for (const Case& c : cases)
    {
        flag = c.flagBefore;
        flag2 = c.flag2Before;
        // Cleared so that a step which sets no motors reads back as the none pair rather than the
        // previous row's speeds.
        robot.motors.clear();
        bar(c.s1, c.b2, c.b3, c.b4, c.s5);
        Zx(100, 0);
        EXPECT_EQ(wheels(), c.expected) << c.what;
        EXPECT_EQ(flag, c.flagAfter) << c.what;
        EXPECT_EQ(flag2, c.flag2After) << c.what;
    }
    flag2 = 0;
    bar(kBlack, 50, 90, 50, kBlack);
    // Both outer sensors black under prefer 0 left flag2 at 2 in the table; prefer 1 gives 1.
    Zx(100, 1);
    EXPECT_EQ(flag2, 1) << "prefer 1 tests sensor 5 first, so sensor 1 wins";
}

TEST_F(GoLine, ZeroOrNegativeSpanReadsAsWhite)
{
    // eeprom[2] and eeprom[7] hold sensor 3's black and white; eeprom[1] and eeprom[6] hold sensor
    // 2's.
    robot.eeprom[2] = 900; // sensor 3: black below white
    robot.eeprom[7] = 950;
    robot.eeprom[1] = 500; // sensor 2: black equal to white
    robot.eeprom[6] = 500;
    // Reloads the calibration from the changed slots.
    patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5);
    robot.sensors = [](int32_t, double) { return int32_t(700); };
    Zx(100, 0);
    EXPECT_EQ(B2, 0);
    EXPECT_EQ(B3, 0);
}

TEST_F(GoLine, UncalibratedControllerRunsTheMenuFirst)
{
    struct Case
    {
        uint16_t slot0;
        bool menu;
    };
    // Slot 0 at 0xFFFF, 4095 or 799 runs the menu; 800 and 2000 keep the stored calibration.
    for (const Case& c : {Case{0xFFFF, true}, Case{4095, true}, Case{799, true}, Case{800, false},
                          Case{2000, false}})
    {
        robot.reset();
        robot.eeprom[0] = c.slot0;
        // While the newest screen line mentions WHITE, the sensors read 200 + port, otherwise 1000
        // + 10 x port, so the menu captures black 1010..1050 and white 201..205.
        robot.sensors = [](int32_t port, double) {
            const bool white =
                !robot.screen.empty() && robot.screen.back().find("WHITE") != std::string::npos;
            return int32_t(white ? 200 + port : 1000 + 10 * port);
        };
        patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5);
        // Screen output appears only when the menu runs.
        ASSERT_EQ(!robot.screen.empty(), c.menu) << c.slot0;
        if (!c.menu)
        {
            EXPECT_EQ(Hb1, c.slot0);
            continue;
        }
        EXPECT_EQ(robot.screen.front().rfind("Check the parameter", 0), 0u);
        EXPECT_EQ(robot.screen.back(),
                  "Black 1010 1020 1030 1040 1050\nWhite 201 202 203 \n204 205\n");
        EXPECT_EQ(robot.eeprom[10], 0);
        EXPECT_EQ(Hb1, 1010);
        EXPECT_EQ(Hb10, 205);
        // (1010 + 201) / 2 = 605.5, kept as 605.
        EXPECT_EQ(Cz1, 605);
    }
}

// Sensors read black inside [from, to) of virtual time, white otherwise; the
// centre sensor always sees the line.
void junction(std::vector<int32_t> ports, double from, double to)
{
    // Port 3 stays black at all times, so steering holds its course while the listed sensors turn
    // black only inside the window.
    robot.sensors = [ports, from, to](int32_t port, double time) {
        if (port == 3)
        {
            return int32_t(kBlack);
        }
        for (int32_t p : ports)
        {
            if (p == port && time >= from && time < to)
            {
                return int32_t(kBlack);
            }
        }
        return int32_t(kWhite);
    };
}

TEST_F(GoLine, RoadFollowsToItsJunctionByType)
{
    struct Case
    {
        int32_t type;
        std::vector<int32_t> junctionSensors;
    };
    // Each road type with the sensors that mark its junction: type 0 uses 1, type 1 uses 1 and 5,
    // type 2 uses 5, and type 3 uses 1, 2, 4 and 5.
    const Case cases[] = {{0, {1}}, {1, {1, 5}}, {2, {5}}, {3, {1, 2, 4, 5}}};
    for (const Case& c : cases)
    {
        robot.reset();
        robot.time = 0;
        flag1 = 0;
        junction(c.junctionSensors, 0.3, 0.35);
        patr_road(c.type, 50, 0.2f);
        // The junction ends at 0.35 s and the 0.2 s run after it follows, so the stop must fall
        // within 0.55..0.57 s.
        EXPECT_GE(robot.time, 0.35 + 0.2)
            << "type " << c.type << " stopped before the junction's end";
        EXPECT_LT(robot.time, 0.35 + 0.2 + 0.02) << "type " << c.type << " ran past the junction";
        // 30 is the Qd value checked in WheelSpeedsAreScaledPerMotor.
        EXPECT_EQ(robot.motors.front(), (MotorCall{1, 30})) << "soft start at Qd";
        const size_t n = robot.motors.size();
        ASSERT_GE(n, 4u);
        // The calls end with a drive at speed 50 followed by a stop, motor 2 last.
        EXPECT_EQ(robot.motors[n - 4], (MotorCall{1, 50}));
        EXPECT_EQ(robot.motors[n - 1], (MotorCall{2, 0}));
        EXPECT_EQ(robot.waits.back(), 0.2f);
        EXPECT_EQ(flag1, 1);
    }
}

TEST_F(GoLine, CrossingNeedsBothSidesWithinSeventyMilliseconds)
{
    // Sensor 1 alone is black at 0.2 s, sensor 5 alone at 0.4 s, and both at 0.6 s, each for 20
    // ms.
    robot.sensors = [](int32_t port, double time) {
        const bool left = port == 1 && time >= 0.2 && time < 0.22;
        const bool right =
            port == 5 && ((time >= 0.4 && time < 0.42) || (time >= 0.6 && time < 0.62));
        const bool leftAgain = port == 1 && time >= 0.6 && time < 0.62;
        return int32_t((port == 3 || left || right || leftAgain) ? kBlack : kWhite);
    };
    patr_road(1, 50, 0.0f);
    // The single-side pulses are 200 ms apart, beyond 70 ms, so only the shared pulse ends the
    // road, with no wait after it.
    EXPECT_GE(robot.time, 0.62) << "one side at a time is not a crossing";
    EXPECT_LT(robot.time, 0.64);
}

TEST_F(GoLine, TurnEndsOnTheSensorItsTypeNames)
{
    robot.sensors = [](int32_t port, double time) {
        // Sensor p turns black at 0.1 x p seconds: sensor 1 at 0.1 s, sensor 2 at 0.2 s.
        return int32_t(time >= 0.1 * port ? kBlack : kWhite);
    };
    patr_turn(0, -40, 40);
    // 0.2 s to reach sensor 2, plus the 0.05 s wait recorded last.
    EXPECT_GE(robot.time, 0.2 + 0.05);
    EXPECT_LT(robot.time, 0.3) << "type 0 towards sensor 1 ends on sensor 2";
    // The turn pair, then the same pair with its signs flipped, then a stop.
    EXPECT_EQ(robot.motors,
              (std::vector<MotorCall>{{1, -40}, {2, -40}, {1, 40}, {2, 40}, {1, 0}, {2, 0}}));
    EXPECT_EQ(robot.waits.back(), 0.05f);

    robot.reset();
    robot.sensors = [](int32_t port, double time) {
        // Reversed timing: sensor 5 turns black at 0.1 s, sensor 4 at 0.2 s, sensor 2 at 0.4 s.
        return int32_t(time >= 0.1 * (6 - port) ? kBlack : kWhite);
    };
    patr_turn(2, 40, -40);
    EXPECT_LT(robot.time, 0.3) << "type 2 towards sensor 5 ends on sensor 4";
    robot.reset();
    robot.sensors = [](int32_t port, double time) {
        return int32_t(time >= 0.1 * (6 - port) ? kBlack : kWhite);
    };
    patr_turn(0, 40, -40);
    // Sensor 2 turns black at 0.4 s here, plus the 0.05 s wait.
    EXPECT_GE(robot.time, 0.4 + 0.05) << "type 0 towards sensor 5 ends on sensor 2";
}

TEST_F(GoLine, MotorSensorWaitsByMode)
{
    struct Case
    {
        int32_t mode, value;
        long reads;
    };
    // Each mode with its value and the number of sensor reads it makes; mode 9 reads nothing but
    // still ends with the motors stopped.
    const Case cases[] = {{1, 10, 1}, {2, 50, 50}, {3, 1, 2}, {4, 30, 30}, {9, 0, 0}};
    for (const Case& c : cases)
    {
        robot.reset();
        // The reading is the virtual time in milliseconds, rounded.
        robot.sensors = [](int32_t, double time) { return int32_t(time * 1000 + 0.5); };
        motor_sensor(20, 20, 3, c.mode, c.value);
        EXPECT_EQ(robot.sensorReads, c.reads) << "mode " << c.mode;
        EXPECT_EQ(robot.motors.back(), (MotorCall{2, 0}));
    }
}

TEST_F(GoLine, TimedActions)
{
    motor_time(30, 30, 0.5f);
    // One 0.5 s wait sits between the drive and the stop.
    EXPECT_EQ(robot.motors, (std::vector<MotorCall>{{1, 30}, {2, -30}, {1, 0}, {2, 0}}));
    EXPECT_EQ(robot.waits, (std::vector<float>{0.5f}));

    robot.reset();
    motor_ds(40, 40, 300);
    // No stop is recorded; the motors keep running.
    EXPECT_EQ(robot.motors, (std::vector<MotorCall>{{1, 40}, {2, -40}}));

    // A wheel on a motor number the board does not have drives nothing.
    struct Case
    {
        int32_t left, right;
        std::vector<MotorCall> calls;
    };
    // Only motor numbers 1..4 are driven: 4 and 9 drive only motor 4, and 0 and 3 drive only motor
    // 3 (right, so -40).
    for (const Case& c : {Case{4, 9, {{4, 40}}}, Case{0, 3, {{3, -40}}}, Case{5, -2, {}},
                          Case{INT32_MIN, INT32_MAX, {}}})
    {
        robot.reset();
        DCL = c.left;
        DCR = c.right;
        motor_ds(40, 40, 300);
        EXPECT_EQ(robot.motors, c.calls) << "motors " << c.left << ", " << c.right;
    }
    // Restores motor 1 as left and motor 2 as right for the rest of the test.
    DCL = 1;
    DCR = 2;

    robot.reset();
    robot.sensors = [](int32_t port, double) { return int32_t(port == 3 ? kBlack : kWhite); };
    flag1 = 0;
    patr_time(60, 0.3f);
    EXPECT_GE(robot.time, 0.3);
    EXPECT_LT(robot.time, 0.31);
    // Calls 0 and 1 are the first drive; the third call shows the soft start at 30.
    EXPECT_EQ(robot.motors[2], (MotorCall{1, 30})) << "soft start after the first drive";
    EXPECT_EQ(robot.motors.back(), (MotorCall{2, 0}));
    EXPECT_EQ(flag1, 1);
}

} // namespace
