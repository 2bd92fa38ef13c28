/* Line following for a two-wheeled robot with five gray sensors on analog
 * ports: calibration kept in the EEPROM page, the steering step and the
 * actions built on it. Uses only the runtime's public calls. */
#ifndef GOLINE_H
#define GOLINE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern int32_t Pow_a, Pow_b, DCL, DCR;
extern int32_t A1, A2, A3, A4, A5;
extern int32_t Hb1, Hb2, Hb3, Hb4, Hb5, Hb6, Hb7, Hb8, Hb9, Hb10;
extern int32_t Cz1, Cz5, Cz_2, Cz_4, Cz2, Cz3, Cz4, Qd;
extern int32_t A21, A31, A41, B2, B3, B4;
extern int32_t flag, flag1, flag2, js;

void patr_init(int32_t pow_a, int32_t pow_b, int32_t left_motor, int32_t right_motor, int32_t a1,
               int32_t a2, int32_t a3, int32_t a4, int32_t a5);
void patr_environmental_acquiment(void);
void patr_button(void);
void yd(int32_t left, int32_t right);
void motor_time(int32_t left, int32_t right, float time_s);
void motor_ds(int32_t left, int32_t right, int32_t distance);
void motor_sensor(int32_t left, int32_t right, int32_t port, int32_t mode, int32_t value);
void patr_turn(int32_t type, int32_t left, int32_t right);
void Zx(int32_t speed, int32_t prefer);
void patr_road(int32_t type, int32_t speed, float time_s);
void patr_time(int32_t speed, float time_s);

#ifdef __cplusplus
}
#endif

#endif /* GOLINE_H */
