// The maths vocabulary of user programs: degree conversions, the rounding and
// remainder rules, and the inputs that would be undefined in plain C.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "maths.h"

namespace
{

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ModCase
{
    // The expected value is the remainder of a truncating division, so its sign follows a: -7 =
    // -2*3 + (-1).
    int32_t a, b, expected;
};

TEST(Maths, ModTruncatesTowardZeroAndSurvivesTheEdges)
{
    // The table also pins down the edge cases. A divisor of 0 returns a unchanged, and a divisor
    // of -1 always gives 0. INT32_MIN = -1*INT32_MAX + (-1), so the last case expects -1.
    const ModCase cases[] = {
        {7, 3, 1},
        {-7, 3, -1},
        {7, -3, 1},
        {-7, -3, -1},
        {7, 0, 7},
        {7, -1, 0},
        {0, 5, 0},
        {INT32_MIN, 0, INT32_MIN},
        {INT32_MIN, -1, 0}, // a / b overflows in plain C
        {INT32_MAX, -1, 0},
        {INT32_MIN, 2, 0},
        {INT32_MIN, INT32_MAX, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(math_mod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    }
}

struct RoundCase
{
    double x;
    int32_t expected;
};

TEST(Maths, RoundHalvesAwayFromZeroAndSaturates)
{
    // Halves round away from zero. Values past the int32 range, and both infinities, saturate to
    // the nearer limit, while NaN maps to 0. 2147483647.4 and -2147483648.4 only just round onto
    // the limits.
    const RoundCase cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-0.4, 0},
        {0.5, 1},
        {1e10, INT32_MAX},
        {-1e10, INT32_MIN},
        {2147483647.4, INT32_MAX},
        {-2147483648.4, INT32_MIN},
        {kInf, INT32_MAX},
        {-kInf, INT32_MIN},
        {kNaN, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(math_round(c.x), c.expected) << c.x;
    }
}

TEST(Maths, AbsClearsTheSignOfNegativeZero)
{
    EXPECT_EQ(math_abs(-3.25), 3.25);
    // This needs signbit because -0.0 == 0.0, so EXPECT_EQ could not tell the two zeros apart.
    EXPECT_FALSE(std::signbit(math_abs(-0.0)));
    EXPECT_EQ(math_abs(-kInf), kInf);
}

TEST(Maths, DegreeFunctionsLandOnExactAngles)
{
    // Angles go in and come out in degrees. EXPECT_DOUBLE_EQ allows a few units in the last place,
    // while cos(90) gets an absolute tolerance because the result only lies near zero.
    EXPECT_DOUBLE_EQ(math_sin(30), 0.5);
    EXPECT_DOUBLE_EQ(math_cos(60), 0.5);
    EXPECT_DOUBLE_EQ(math_tan(45), 1.0);
    EXPECT_DOUBLE_EQ(math_sin(-90), -1.0);
    EXPECT_NEAR(math_cos(90), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(math_atan(1), 45.0);
    EXPECT_DOUBLE_EQ(math_asin(0.5), 30.0);
    EXPECT_DOUBLE_EQ(math_acos(0.5), 60.0);
    EXPECT_DOUBLE_EQ(math_asin(1), 90.0);
    EXPECT_TRUE(std::isnan(math_asin(2)));
}

TEST(Maths, LogsRootsAndPowersFollowTheLibrary)
{
    // The expected values match the C library: ln(0) is exactly minus infinity, math_log is base
    // 10, and ceiling rounds toward plus infinity, so -1.5 becomes -1.
    EXPECT_EQ(math_ln(0), -kInf);
    EXPECT_DOUBLE_EQ(math_ln(std::exp(2.0)), 2.0);
    EXPECT_DOUBLE_EQ(math_log(1000), 3.0);
    EXPECT_DOUBLE_EQ(math_exp(0), 1.0);
    EXPECT_DOUBLE_EQ(math_pow10(2), 100.0);
    EXPECT_DOUBLE_EQ(math_pow10(-1), 0.1);
    EXPECT_DOUBLE_EQ(math_sqrt(16), 4.0);
    EXPECT_TRUE(std::isnan(math_sqrt(-1)));
    EXPECT_DOUBLE_EQ(math_floor(-1.5), -2.0);
    EXPECT_DOUBLE_EQ(math_ceiling(-1.5), -1.0);
    EXPECT_DOUBLE_EQ(math_ceiling(1.2), 2.0);
}

} // namespace
