/*
 * The controller runtime's C interface: everything a generated user program
 * (user_main.c) may call, plus the runtime's other public entry points.
 * Generated text depends on these names and their spelling.
 */
#ifndef VANTREL_H
#define VANTREL_H

#include <stdbool.h>
#include <stdint.h>
#include <stdlib.h> /* abs, which generated programs call */
#include <string.h> /* memcpy, likewise */

#include "maths.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One 8x8 LED matrix picture: byte i is row i from the top, bit 7 its
 * leftmost LED, a set bit a lit LED. Generated text writes values as
 * (LedMaritx){{b0,b1,b2,b3,b4,b5,b6,b7}}. */
typedef struct
{
    uint8_t row[8];
} LedMaritx;

/* The user program */
void user_main(void);

/* Start-up helpers kept in main.c */
void wait(float seconds);
int32_t music(int32_t n);
int32_t PlaySound(int32_t n);

/* DC motors and speed control */
void set_motor(int32_t motor, int32_t speed);
void set_motor_new(int32_t motor, int32_t duty);
void set_motor_app(int32_t motor, int32_t duty);
void set_motor_ad(int32_t mask, int32_t distance, int32_t s1, int32_t s2, int32_t s3, int32_t s4);
void reverse_motor(int32_t motor);
void pid_setpi(float p, float i);
float pid_getp(void);
float pid_geti(void);
uint16_t get_encoder_value(int32_t encoder);
void ClearEncode(int32_t encoder);

/* Servo control */
int32_t servo_ctrl(int32_t id, int32_t speed, int32_t position, int32_t mode);
void servo_enable_torque(int32_t id);
void servo_disable_torque(int32_t id);
void servo_refresh_current_position(int32_t id);
void servo_id_change(int32_t id, uint8_t new_id);
float read_servo_angle(int32_t id);
float servo_position_convert_float(uint16_t raw);
uint16_t servo_position_convert_int(float degrees);
int32_t get_servo_connection_state(int32_t id);
void set_servo_connection_state(int32_t id, uint8_t state);
void servo_connection_scan(void);
void servo_run_single_action_prep(void);
void servo_init_flag_refresh(void);
void servo_init_state_refresh(void);
void motion_file_servo_prepare(int32_t id, int32_t mode);

/* Servo bus */
int32_t KL73_WriteRegister(int32_t id, int32_t reg, int32_t value);
int32_t KL73_ReadRegister(int32_t id, int32_t reg);
int32_t KL73_EndlessMode(int32_t id);
int32_t KL73_ServoMode(int32_t id);
int32_t ReadServoaAngle(int32_t id);
int32_t Servo_Ping(uint8_t id);
int32_t set_servo(int32_t id, int32_t speed, int32_t position);
void ServoRs485_Send(const uint8_t* data, uint16_t count);
int32_t ServoRs485_Recv(uint8_t* data);
uint16_t CalcCrc16(const uint8_t* data, uint16_t bits);
uint8_t servo_file_tx(const uint8_t* data, uint32_t length);
void servo_file_tx_init(void);

/* Motion player */
int32_t play_page(int16_t page);
int32_t stop_page(void);
int32_t quit_page(void);
int32_t play_page_action(void);
uint8_t get_motion_file_running_state(void);
uint8_t get_contain_motion_file_flag(void);
void servo_single_action_play(const uint8_t* step);
void servo_single_action_play_devided(const uint8_t* step);
void ext_motion_file_copy(const uint8_t* data, uint32_t offset, uint32_t count);

/* Analog and digital ports */
int32_t KT_AI(int32_t port);
int32_t switch_state(int32_t port);
int32_t AI(int32_t slot);
int32_t _AI(int32_t index);
int32_t digital_input(int32_t slot);
void setDO(int32_t mask, int32_t level);
void _SetDSO(int32_t index, int32_t level);
int32_t get_battery(void);
int32_t Get_Temperate(void);
int32_t rng(int32_t min, int32_t max);
int32_t button_state(int32_t button);
void wait_button(uint8_t unused);
void user_printf(const char* text);
void read_number(uint16_t value);

/* I2C sensor modules */
float get_temperature(uint8_t port);
float get_humidity(uint8_t port);
uint16_t get_ultra_distance(uint8_t port);
uint8_t Set_Rgb_Color(uint8_t port, uint8_t red, uint8_t green, uint8_t blue);
uint8_t get_image(uint8_t port);
uint8_t camera_EL_verification(uint8_t port);
uint8_t set_disp_normal(uint8_t port, uint16_t value);
uint8_t set_disp_score(uint8_t port, uint8_t left, uint8_t right);
uint8_t sensor_operation(uint8_t channel, uint8_t type, uint8_t* data);

/* LED matrices */
void disp_symble(uint8_t port, uint8_t code);
void disp_emoji(uint8_t left_port, uint8_t right_port, uint8_t id);
void disp_custom(uint8_t port, LedMaritx pattern);

/* Bluetooth */
uint8_t get_voice(void);
uint8_t get_bt_recog_result(void);
uint8_t get_bt_rqt_pair(void);
uint8_t get_bt_pair_state(void);
uint32_t get_bt_remote_control(void);
void set_bt_remote_control(uint32_t value);
char* get_bt_std_name(void);
void set_bt_std_name(const char* name);
void bt_pair_config(uint8_t mode);

/* Gray-sensor bar */
uint16_t get_Gray(uint8_t index);

/* Tick, keys, power, program clock */
float seconds(void);
void reset_time(void);
int32_t Get_Button(void);
int32_t Get_BtnEnter(void);
int32_t Get_BtnLeft(void);
int32_t Get_BtnRight(void);
int32_t Get_KeyVal(void);
int32_t Get_KeyVSC(void);
void Delay_ms(int32_t ms);
void MainPower(int32_t on);
void LCD_Backlight(int32_t on);
bool IS_USB_CNT(void);
void Exit(void);
void Run(uint32_t vector_table);

/* LCD text and sound */
void Printf(const char* format, ...);
int32_t PlaySpeech(uint16_t clip);

#ifdef __cplusplus
}
#endif

#endif /* VANTREL_H */
