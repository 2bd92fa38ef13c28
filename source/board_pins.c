/*
 * Tables that tie each of the board's twelve digital outputs to its port and pin, and each of its
 * twelve sensor ports to an ADC channel.
 */
#include "board_pins.h"

const BoardPin kDigitalOutputPins[kDigitalOutputs] = {
    {GPIOF, GPIO_Pin_14}, {GPIOF, GPIO_Pin_15}, {GPIOG, GPIO_Pin_0},  {GPIOG, GPIO_Pin_8},
    {GPIOG, GPIO_Pin_6},  {GPIOG, GPIO_Pin_7},  {GPIOD, GPIO_Pin_3},  {GPIOB, GPIO_Pin_9},
    {GPIOB, GPIO_Pin_8},  {GPIOE, GPIO_Pin_2},  {GPIOC, GPIO_Pin_13}, {GPIOC, GPIO_Pin_14},
};

const uint8_t kSensorPortAdcChannel[kSensorPorts] = {3, 4, 6, 15, 8, 9, 14, 7, 10, 11, 12, 13};
