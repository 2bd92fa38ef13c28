/* The line follower. Everything runs in the user task and polls the sensors
 * without yielding; only wait() gives time to the other tasks. */
#include "GoLine.h"

#include <math.h>

#include "eeprom.h"
#include "vantrel.h"

/* EEPROM layout: black readings of sensors 1 to 5 go in slots 0 to 4 and white readings in slots 5
   to 9. patr_init keeps the stored calibration only when Hb1 is neither kErasedReading nor below
   kLowestBlack. */
enum
{
    kEnterKey = 1,
    kCalibrationSamples = 25,
    kBlackSlot = 0,
    kWhiteSlot = 5,
    kCalibratedSlot = 10,
    kErasedReading = 0xFFF,
    kLowestBlack = 800,
    kSoftStartSpeed = 30,
};

/* yd takes Pow_a and Pow_b as percentages of the left and right speeds; a negative one reverses
   that wheel. DCL and DCR are the motor numbers, and A1 to A5 are the sensor ports from left to
   right. */
int32_t Pow_a, Pow_b, DCL, DCR;
int32_t A1, A2, A3, A4, A5;
/* read_calibration loads EEPROM slots 0 to 9 in order, so Hb1 to Hb5 are the black readings of
   sensors 1 to 5 and Hb6 to Hb10 their white readings. */
int32_t Hb1, Hb2, Hb3, Hb4, Hb5, Hb6, Hb7, Hb8, Hb9, Hb10;
/* Cz1, Cz5, Cz_2 and Cz_4 are black/white midpoints used as thresholds. Cz2 to Cz4 are
   black-minus-white spans for percent_black, and Qd is the soft-start speed. */
int32_t Cz1, Cz5, Cz_2, Cz_4, Cz2, Cz3, Cz4, Qd;
int32_t A21, A31, A41, B2, B3, B4;
/* flag is the side the last steering step turned to (1 slows the left wheel, 2 the right). flag1
   becomes 1 after a follow so later follows skip the soft start. flag2 is the outer sensor last
   seen black. */
int32_t flag, flag1, flag2, js;

/* ---- Helpers ---- */

static int32_t midpoint(int32_t black, int32_t white)
{
    /* The sum is taken in double and truncated toward zero, e.g. black 2000 and white 301 give
       1150.5, stored as 1150. */
    return (int32_t)((black + white) * 0.5);
}
static int32_t scaled(int32_t speed, double factor)
{
    return (int32_t)(speed * factor);
}

/* 0 white .. 100 black; a span that is not positive (a calibration with
 * white at or above black) gives 0 rather than a division by it. */
static int32_t percent_black(int32_t reading, int32_t white, int32_t span)
{
    /* Example: reading 1200, white 400 and span 1600 give 800*100/1600 = 50. A reading below white
       gives a negative value, and one above black gives more than 100. */
    return span > 0 ? (reading - white) * 100 / span : 0;
}

/* Busy-waits without yielding, so other tasks get no time until ENTER changes state. */
static void wait_enter_pressed(void)
{
    while (!button_state(kEnterKey))
    {
    }
}

static void wait_enter_released(void)
{
    while (button_state(kEnterKey))
    {
    }
}

static void compute_thresholds(void)
{
    /* Only the outer sensors and sensors 2 and 4 get midpoints here. The three spans convert the
       inner readings to percentages in Zx. */
    Cz1 = midpoint(Hb1, Hb6);
    Cz5 = midpoint(Hb5, Hb10);
    Cz_2 = midpoint(Hb2, Hb7);
    Cz_4 = midpoint(Hb4, Hb9);
    Cz2 = Hb2 - Hb7;
    Cz3 = Hb3 - Hb8;
    Cz4 = Hb4 - Hb9;
}

static void read_calibration(void)
{
    /* Index i is the EEPROM address, matching how calibration writes kBlackSlot+i and
       kWhiteSlot+i. */
    int32_t* const slots[] = {&Hb1, &Hb2, &Hb3, &Hb4, &Hb5, &Hb6, &Hb7, &Hb8, &Hb9, &Hb10};
    for (unsigned i = 0; i < sizeof slots / sizeof slots[0]; ++i)
    {
        *slots[i] = ReadEEPROM((uint8_t)i);
    }
}

/* ---- Calibration ---- */

static void sample_sensors(int32_t values[5])
{
    const int32_t ports[5] = {A1, A2, A3, A4, A5};
    for (int i = 0; i < 5; ++i)
    {
        /* Seeds each value with one reading. The loop then halves toward each new reading, so the
           latest sample weighs 1/2, the one before 1/4, and so on. */
        values[i] = KT_AI(ports[i]);
    }
    for (int n = 0; n < kCalibrationSamples; ++n)
    {
        for (int i = 0; i < 5; ++i)
        {
            /* Example: a running 1000 and a new 1003 give 2003/2 = 1001 after integer truncation. */
            values[i] = (values[i] + KT_AI(ports[i])) / 2;
        }
    }
}

/* Sampling starts as soon as the press is seen. The wait for release and the 0.5 s pause keep the
   same press from triggering the next prompt. */
static void acquire(const char* prompt, int32_t values[5])
{
    Printf(prompt);
    wait_enter_pressed();
    sample_sensors(values);
    wait_enter_released();
    wait(0.5f);
}

void patr_button(void)
{
    Printf("Press ENTER key to continue.");
    wait_enter_pressed();
    wait_enter_released();
}

void patr_environmental_acquiment(void)
{
    int32_t black[5];
    int32_t white[5];
    Printf("Check the parameter \nvalues of gray \nsensors?\n\n1.YES>Press ENTER key\n2.NO>Press "
           "ESC key");
    wait_enter_pressed();
    wait_enter_released();
    wait(0.5f);
    acquire(
        "Get parameter values.\n1.Put the sensors on\n\n >>> BLACK LINE   <<<\n2.Press ENTER key",
        black);
    acquire(
        "Get parameter values.\n1.Put the sensors on\n\n >>> WHITE GROUND <<<\n2.Press ENTER key",
        white);
    wait(0.1f);
    for (int i = 0; i < 5; ++i)
    {
        /* Readings are stored as 16-bit values, in the slot layout that read_calibration expects. */
        WriteEEPROM((uint8_t)(kBlackSlot + i), (uint16_t)black[i]);
    }
    for (int i = 0; i < 5; ++i)
    {
        WriteEEPROM((uint8_t)(kWhiteSlot + i), (uint16_t)white[i]);
    }
    /* Writes 0 to kCalibratedSlot; nothing in this file reads that slot back. */
    WriteEEPROM(kCalibratedSlot, 0);
    wait_enter_released();
    wait(0.5f);
    Printf("Press ENTER key");
    wait_enter_pressed();
    /* Reads all ten slots back, so the screen shows what the EEPROM holds rather than the local
       arrays. */
    Printf("Black %d %d %d %d %d\nWhite %d %d %d \n%d %d\n", (int)ReadEEPROM(0), (int)ReadEEPROM(1),
           (int)ReadEEPROM(2), (int)ReadEEPROM(3), (int)ReadEEPROM(4), (int)ReadEEPROM(5),
           (int)ReadEEPROM(6), (int)ReadEEPROM(7), (int)ReadEEPROM(8), (int)ReadEEPROM(9));
}

void patr_init(int32_t pow_a, int32_t pow_b, int32_t left_motor, int32_t right_motor, int32_t a1,
               int32_t a2, int32_t a3, int32_t a4, int32_t a5)
{
    Pow_a = pow_a;
    Pow_b = pow_b;
    DCL = left_motor;
    DCR = right_motor;
    A1 = a1;
    A2 = a2;
    A3 = a3;
    A4 = a4;
    A5 = a5;
    /* Repeats until Hb1 looks like a real black reading; each failed check runs a full calibration
       and then reads the slots again. Only the first sensor's black value is checked. */
    for (;;)
    {
        read_calibration();
        wait(0.1f);
        compute_thresholds();
        Qd = kSoftStartSpeed;
        if (Hb1 != kErasedReading && Hb1 >= kLowestBlack)
        {
            break;
        }
        patr_environmental_acquiment();
    }
    /* Cleared so the first patr_road or patr_time call soft-starts. */
    flag = 0;
    flag1 = 0;
}

/* ---- Driving ---- */

void yd(int32_t left, int32_t right)
{
    /* Integer math multiplies before dividing, e.g. right 50 with Pow_b -100 gives -50, reversing
       a mirrored motor. */
    set_motor(DCL, left * Pow_a / 100);
    set_motor(DCR, right * Pow_b / 100);
}

static void stop_plain(void)
{
    /* Besides stopping, clears flag and flag1, so the next follow soft-starts with no remembered
       steering side. */
    yd(0, 0);
    flag = 0;
    flag1 = 0;
}

void motor_time(int32_t left, int32_t right, float time_s)
{
    yd(left, right);
    wait(time_s);
    stop_plain();
}

/* A wheel on a motor number outside 1..4 drives nothing, as with set_motor. */
static void select_motor(int32_t motor, int32_t speed, int32_t speeds[4], int32_t* mask)
{
    /* Sets bit motor-1 of the mask, e.g. DCL 1 and DCR 2 give mask 3 with speeds in slots 0 and 1.
       If both name the same motor, the right speed overwrites the left. */
    if (motor >= 1 && motor <= 4)
    {
        speeds[motor - 1] = speed;
        *mask |= 1 << (motor - 1);
    }
}

void motor_ds(int32_t left, int32_t right, int32_t distance)
{
    int32_t speeds[4] = {0, 0, 0, 0};
    int32_t mask = 0;
    select_motor(DCL, left * Pow_a / 100, speeds, &mask);
    select_motor(DCR, right * Pow_b / 100, speeds, &mask);
    set_motor_ad(mask, distance, speeds[0], speeds[1], speeds[2], speeds[3]);
    flag = 0;
    flag1 = 0;
}

static int sensor_condition_met(int32_t reading, int32_t mode, int32_t value)
{
    /* Modes: 1 waits for the reading to fall to value or below, 2 to rise to value or above, 3 to
       differ from it, and 4 (the default branch) to equal it. */
    switch (mode)
    {
    case 1:
        return reading <= value;
    case 2:
        return reading >= value;
    case 3:
        return reading != value;
    default:
        return reading == value;
    }
}

void motor_sensor(int32_t left, int32_t right, int32_t port, int32_t mode, int32_t value)
{
    yd(left, right);
    /* With a mode outside 1 to 4 there is no wait, so the motors start and stop at once. */
    if (mode >= 1 && mode <= 4)
    {
        while (!sensor_condition_met(KT_AI(port), mode, value))
        {
        }
    }
    stop_plain();
}

static void wait_until_black(int32_t port, int32_t threshold)
{
    /* No timeout: returns only once the port reads at or above the threshold. */
    while (KT_AI(port) < threshold)
    {
    }
}

void patr_turn(int32_t type, int32_t left, int32_t right)
{
    /* Midpoints for all five sensors are computed here, since the globals hold none for sensor 3. */
    const int32_t m1 = midpoint(Hb1, Hb6);
    const int32_t m2 = midpoint(Hb2, Hb7);
    const int32_t m3 = midpoint(Hb3, Hb8);
    const int32_t m4 = midpoint(Hb4, Hb9);
    const int32_t m5 = midpoint(Hb5, Hb10);
    yd(left, right);
    /* Left below right turns left, watching sensors 1, 2, then 3 for type 1 or more and 4 for type
       2. Any other case turns right through sensors 5, 4, then 3 for type 1 or less and 2 for type
       0. Each wait starts only after the previous sensor reached black. */
    if (left < right)
    {
        wait_until_black(A1, m1);
        wait_until_black(A2, m2);
        if (type >= 1)
        {
            wait_until_black(A3, m3);
        }
        if (type == 2)
        {
            wait_until_black(A4, m4);
        }
    }
    else
    {
        wait_until_black(A5, m5);
        wait_until_black(A4, m4);
        if (type <= 1)
        {
            wait_until_black(A3, m3);
        }
        if (type == 0)
        {
            wait_until_black(A2, m2);
        }
    }
    /* A 0.05 s reverse pulse brakes the turn before the full stop. */
    yd(-left, -right);
    wait(0.05f);
    stop_plain();
}

/* ---- Steering ---- */

typedef struct
{
    int32_t from; /* lowest value of the band */
    double factor;
} Band;

/* Slowing of the wheel on the line's side while the line is off centre,
 * by the centre sensor; below 6 by the side sensor. */
static const Band kOffCentreBands[] = {{61, 0.7}, {56, 0.65}, {51, 0.6}, {46, 0.55},
                                       {41, 0.5}, {36, 0.45}, {31, 0.4}, {26, 0.35},
                                       {21, 0.3}, {16, 0.25}, {11, 0.2}, {6, 0.15}};
static const Band kOffCentreSideBands[] = {
    {71, 0.1}, {61, 0.05}, {51, 0.0}, {41, -0.05}, {25, -0.1}};
/* The same while the centre sensor is on the line. */
static const Band kCentreBands[] = {{91, 1.0},  {81, 0.95}, {76, 0.85}, {71, 0.8},
                                    {66, 0.75}, {61, 0.7},  {56, 0.65}, {51, 0.6},
                                    {46, 0.55}, {41, 0.5},  {36, 0.45}};

/* Tables list bands by falling start, so the first band at or below the value wins, e.g. 58 in
   kOffCentreBands picks {56, 0.65}. Returns 0 and leaves factor untouched when the value is below
   every band. */
static int band_factor(const Band* bands, unsigned count, int32_t value, double* factor)
{
    for (unsigned i = 0; i < count; ++i)
    {
        if (value >= bands[i].from)
        {
            *factor = bands[i].factor;
            return 1;
        }
    }
    return 0;
}

#define BANDS(table) (table), (unsigned)(sizeof(table) / sizeof((table)[0]))

static double off_centre_factor(int32_t centre, int32_t side)
{
    double factor = 0.0;
    /* A centre under 6 falls back to the side sensor. If the side value is also under 25, factor
       stays 0.0 and that wheel stops. */
    if (!band_factor(BANDS(kOffCentreBands), centre, &factor))
    {
        (void)band_factor(BANDS(kOffCentreSideBands), side, &factor);
    }
    return factor;
}

static double centre_factor(int32_t centre)
{
    /* 0.4 is the factor for a centre reading below 36. */
    double factor = 0.4;
    (void)band_factor(BANDS(kCentreBands), centre, &factor);
    return factor;
}

static void remember_outer(int32_t prefer)
{
    /* When both outer sensors are black, the later check wins. Prefer 0 ends with flag2 2 and any
       other prefer with 1. flag2 keeps its old value when neither is black. */
    if (prefer == 0)
    {
        if (KT_AI(A1) > Cz1)
        {
            flag2 = 1;
        }
        if (KT_AI(A5) > Cz5)
        {
            flag2 = 2;
        }
    }
    else
    {
        if (KT_AI(A5) > Cz5)
        {
            flag2 = 2;
        }
        if (KT_AI(A1) > Cz1)
        {
            flag2 = 1;
        }
    }
    js = 0;
}

static void steer_off_centre(int32_t speed)
{
    /* Reverse speed for the inner wheel on a hard turn, e.g. speed 60 gives -18. */
    const int32_t back = scaled(speed, -0.3);
    /* Example: B2 50 above B4, B3 40 gives 0.45 from kOffCentreBands, so at speed 60 the left
       wheel runs at 27 and the right at 60. */
    if (B4 < B2 && B2 > 24)
    {
        yd(scaled(speed, off_centre_factor(B3, B2)), speed);
        flag = 1;
    }
    else if (B2 < B4 && B4 > 24)
    {
        yd(speed, scaled(speed, off_centre_factor(B3, B4)));
        flag = 2;
    }
    else if (flag2 == 1 && B2 < 5)
    {
        /* Both inner sensors have nearly lost the line, so the robot spins toward the outer sensor
           that last saw it. */
        yd(back, speed);
        flag = 1;
    }
    else if (flag2 == 2 && B4 < 5)
    {
        yd(speed, back);
        flag = 2;
    }
    else if (flag == 1)
    {
        /* Keeps turning the way the last step did. With B2 under 6 no motor command is given, and
           the motors keep their previous speeds. */
        if (B2 >= 13)
        {
            yd(scaled(speed, -0.15), speed);
        }
        else if (B2 >= 6)
        {
            yd(back, speed);
        }
    }
    else if (flag == 2)
    {
        if (B4 >= 13)
        {
            yd(speed, scaled(speed, -0.15));
        }
        else if (B4 >= 6)
        {
            yd(speed, back);
        }
    }
    else if (KT_AI(A1) > Cz1)
    {
        /* Last resort: an outer sensor is black right now. If no branch matches, the motors keep
           their previous command. */
        yd(back, speed);
    }
    else if (KT_AI(A5) > Cz5)
    {
        yd(speed, back);
    }
}

static void steer_on_centre(int32_t speed)
{
    /* The threshold here is 5 rather than the off-centre 24, so even a slight lean corrects while
       centred. */
    if (B4 < B2 && B2 > 5)
    {
        yd(scaled(speed, centre_factor(B3)), speed);
        flag = 1;
    }
    else if (B2 < B4 && B4 > 5)
    {
        yd(speed, scaled(speed, centre_factor(B3)));
        flag = 2;
    }
    else
    {
        yd(speed, speed);
        flag = 0;
    }
}

void Zx(int32_t speed, int32_t prefer)
{
    /* The three inner sensors are read once per step; every branch below uses these same values. */
    A21 = KT_AI(A2);
    A31 = KT_AI(A3);
    A41 = KT_AI(A4);
    B2 = percent_black(A21, Hb7, Cz2);
    B3 = percent_black(A31, Hb8, Cz3);
    B4 = percent_black(A41, Hb9, Cz4);
    remember_outer(prefer);
    /* Example: B3 70 with B2 80 counts as off centre, while B3 85 always counts as centred
       whatever the sides read. */
    if (B3 < 81 && (B3 < B2 || B3 < B4 || B3 < 25))
    {
        steer_off_centre(speed);
    }
    else
    {
        steer_on_centre(speed);
    }
}

/* ---- Following ---- */

static int above(int32_t port, double threshold)
{
    return KT_AI(port) > threshold;
}

/* Slow steps for the first 0.1 s, unless an outer sensor already sees the line. */
static void soft_start(int32_t prefer, double t0)
{
    /* Runs steering steps at Qd for up to 0.1 s after t0. */
    while (seconds() - t0 < 0.1 && KT_AI(A1) < Cz1 && KT_AI(A5) < Cz5)
    {
        Zx(Qd, prefer);
    }
}

/* Follows until the two sensors have seen the line within 0.07 s of each
 * other: a crossing rather than a branch on one side. */
static void follow_to_crossing(int32_t speed, int32_t prefer, int32_t left_port,
                               int32_t left_threshold, int32_t right_port, int32_t right_threshold)
{
    /* The two start values differ by 1000, so the loop cannot end on a pass where neither sensor
       has reported. */
    double left_seen = -6000.0;
    double right_seen = -5000.0;
    do
    {
        Zx(speed, prefer);
        if (above(left_port, left_threshold))
        {
            /* Each pass overwrites the time, so the check compares the latest sightings, not the
               first ones. */
            left_seen = seconds();
        }
        if (above(right_port, right_threshold))
        {
            right_seen = seconds();
        }
    } while (fabs(left_seen - right_seen) >= 0.07);
}

static void follow_to_branch(int32_t speed, int32_t prefer, int32_t port, int32_t threshold)
{
    /* Follows until the sensor reaches the threshold, then past the branch until it falls to 80 %.
       For example, Cz1 1150 ends once A1 reads 920 or less. */
    while (KT_AI(port) < threshold)
    {
        Zx(speed, prefer);
    }
    while (above(port, 0.8 * threshold))
    {
        Zx(speed, prefer);
    }
}

void patr_road(int32_t type, int32_t speed, float time_s)
{
    const double t0 = seconds();
    /* Soft start happens only on the first follow since init or a stop, and only if speed exceeds
       Qd. */
    if (flag1 == 0 && speed > Qd)
    {
        soft_start(type, t0);
    }
    /* Type 0 ends at a branch on sensor 1 and type 2 at one on sensor 5. Type 1 ends at a crossing
       seen by both outer sensors, and any other type at one seen by sensors 2 and 4. */
    switch (type)
    {
    case 0:
        follow_to_branch(speed, 0, A1, Cz1);
        break;
    case 2:
        follow_to_branch(speed, 2, A5, Cz5);
        break;
    case 1:
        follow_to_crossing(speed, 1, A1, Cz1, A5, Cz5);
        while (above(A1, 0.8 * Cz1) || above(A5, 0.8 * Cz5))
        {
            Zx(speed, 1);
        }
        break;
    default:
        follow_to_crossing(speed, type, A2, Cz_2, A4, Cz_4);
        while (above(A2, 0.8 * Cz_2) || above(A4, 0.8 * Cz_4))
        {
            /* Drives straight instead of steering while the sensors are over the crossing. */
            yd(speed, speed);
        }
        while (above(A1, 0.8 * Cz1) || above(A5, 0.8 * Cz5))
        {
            yd(speed, speed);
        }
        break;
    }
    /* Runs straight for time_s and stops with yd, which, unlike stop_plain, leaves flag1 at 1 so
       the next follow skips the soft start. */
    yd(speed, speed);
    wait(time_s);
    yd(0, 0);
    flag1 = 1;
}

void patr_time(int32_t speed, float time_s)
{
    yd(speed, speed);
    const double t0 = seconds();
    if (flag1 == 0 && speed > Qd)
    {
        /* The soft start is bounded by both 0.1 s and the whole time_s, so a short call never runs
           past time_s. */
        while (seconds() - t0 < 0.1 && seconds() - t0 < time_s)
        {
            Zx(Qd, 1);
        }
    }
    while (seconds() - t0 < time_s)
    {
        Zx(speed, 1);
    }
    flag1 = 1;
    yd(0, 0);
}
