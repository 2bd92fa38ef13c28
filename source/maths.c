/* The maths vocabulary of user programs: thin wrappers over libm, angles in degrees. */
#include <limits.h>
#include <math.h>

#include "maths.h"

/* The double nearest to pi, whatever M_PI the C library has. */
static const double kPi = 3.141592653589793115997963468544185161590576171875;

int32_t math_mod(int32_t a, int32_t b)
{
    if (b == 0)
    {
        return a; /* the quotient of a division by zero counts as 0 */
    }
    if (b == -1)
    {
        return 0; /* a / -1 overflows for INT32_MIN; every remainder by -1 is 0 */
    }
    return a - b * (a / b);
}

int32_t math_round(double x)
{
    if (isnan(x))
    {
        return 0;
    }
    double r = round(x);
    if (r >= (double)INT32_MAX)
    {
        return INT32_MAX;
    }
    if (r <= (double)INT32_MIN)
    {
        return INT32_MIN;
    }
    return (int32_t)r;
}

double math_abs(double x)
{
    return fabs(x);
}
double math_floor(double x)
{
    return floor(x);
}
double math_ceiling(double x)
{
    return ceil(x);
}
double math_sqrt(double x)
{
    return sqrt(x);
}

/* Multiply first, divide second, so exact angles such as 30 degrees land where users expect. */
static double to_radians(double degrees)
{
    return (degrees * kPi) / 180.0;
}
static double to_degrees(double radians)
{
    return (radians * 180.0) / kPi;
}

double math_sin(double degrees)
{
    return sin(to_radians(degrees));
}
double math_cos(double degrees)
{
    return cos(to_radians(degrees));
}
double math_tan(double degrees)
{
    return tan(to_radians(degrees));
}
double math_asin(double x)
{
    return to_degrees(asin(x));
}
double math_acos(double x)
{
    return to_degrees(acos(x));
}
double math_atan(double x)
{
    return to_degrees(atan(x));
}
double math_ln(double x)
{
    return log(x);
}
double math_log(double x)
{
    return log10(x);
}
double math_exp(double x)
{
    return exp(x);
}
double math_pow10(double x)
{
    return pow(10.0, x);
}
