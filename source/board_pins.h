/* Pin map of the controller board: which pin does what. */
#ifndef BOARD_PINS_H
#define BOARD_PINS_H

#include "stm32f10x.h"

/* Power hold: high keeps the controller switched on. */
#define POWER_HOLD_PORT GPIOF
#define POWER_HOLD_PIN GPIO_Pin_11

/* Keys: Enter (also the power key) reads 0 when pressed, the others 1. */
#define KEY_ENTER_PORT GPIOF
#define KEY_ENTER_PIN GPIO_Pin_13
#define KEY_LEFT_PORT GPIOB
#define KEY_LEFT_PIN GPIO_Pin_2
#define KEY_STOP_PORT GPIOD
#define KEY_STOP_PIN GPIO_Pin_11
#define KEY_RIGHT_PORT GPIOG
#define KEY_RIGHT_PIN GPIO_Pin_15

/* USB cable present when high; left in its reset state. */
#define USB_SENSE_PORT GPIOF
#define USB_SENSE_PIN GPIO_Pin_3

/* LCD on FSMC bank 1 region 1, 8-bit; A6 selects command or data. */
#define LCD_BACKLIGHT_PORT GPIOA
#define LCD_BACKLIGHT_PIN GPIO_Pin_10
#define LCD_FSMC_A6_PORT GPIOF
#define LCD_FSMC_A6_PIN GPIO_Pin_12
#define LCD_FSMC_GPIOD_PINS                                                                        \
    (GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_4 | GPIO_Pin_5 | GPIO_Pin_7 | GPIO_Pin_14 | GPIO_Pin_15)
#define LCD_FSMC_GPIOE_PINS (GPIO_Pin_7 | GPIO_Pin_8 | GPIO_Pin_9 | GPIO_Pin_10)

/* Speaker amplifier enable (low = off) and the unused mute line. */
#define AMP_ENABLE_PORT GPIOF
#define AMP_ENABLE_PIN GPIO_Pin_5
#define MUTE_PORT GPIOC
#define MUTE_PIN GPIO_Pin_15

/* DAC channel 2 output to the speaker. */
#define SPEAKER_DAC_PORT GPIOA
#define SPEAKER_DAC_PIN GPIO_Pin_5
#define DAC_CH2_DATA_REGISTER 0x40007414u

/* Servo bus driver direction: high = transmit. */
#define SERVO_DIR_PORT GPIOD
#define SERVO_DIR_PIN GPIO_Pin_10

/* SPI NOR flash on SPI2: clock, data in, data out; chip select active low. */
#define SFLASH_SPI SPI2
#define SFLASH_SPI_PORT GPIOB
#define SFLASH_SPI_PINS (GPIO_Pin_13 | GPIO_Pin_14 | GPIO_Pin_15)
#define SFLASH_CS_PORT GPIOB
#define SFLASH_CS_PIN GPIO_Pin_12

typedef struct
{
    GPIO_TypeDef* port;
    uint16_t pin;
} BoardPin;

enum
{
    kDigitalOutputs = 12,
    kSensorPorts = 12
};

/* Digital outputs 1-12 in order. */
extern const BoardPin kDigitalOutputPins[kDigitalOutputs];

/* ADC channel of sensor ports 1-12. */
extern const uint8_t kSensorPortAdcChannel[kSensorPorts];

#endif /* BOARD_PINS_H */
