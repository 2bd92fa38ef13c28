/* The maths vocabulary of user programs: libm with angles in degrees. */
#ifndef MATHS_H
#define MATHS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A b of 0 returns a, and a b of -1 returns 0. Otherwise the remainder takes a's sign, so
   math_mod(-7, 3) is -1. */
int32_t math_mod(int32_t a, int32_t b);
/* NaN gives 0 and out-of-range values clamp to the int32_t limits; halves round away from zero. */
int32_t math_round(double x);
double math_abs(double x);
double math_floor(double x);
double math_ceiling(double x);
double math_sqrt(double x);
/* Degrees in; asin, acos and atan return degrees. */
double math_sin(double degrees);
double math_cos(double degrees);
double math_tan(double degrees);
double math_asin(double x);
double math_acos(double x);
double math_atan(double x);
/* ln is natural, and log is base 10. */
double math_ln(double x);
double math_log(double x);
double math_exp(double x);
double math_pow10(double x);

#ifdef __cplusplus
}
#endif

#endif /* MATHS_H */
