/* An older all-in-one clock and pin set-up; the bring-up does not call it. */
#include "bsp.h"

#include "board_pins.h"
#include "gpio_setup.h"

void stm32_rcc_config(void)
{
    /* APB2 clocks for AFIO, GPIO ports A to G, TIM1, TIM8 and ADC1, all in one call; a port must
       be clocked before gpio_setup can configure its pins. */
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_AFIO | RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOB |
                               RCC_APB2Periph_GPIOC | RCC_APB2Periph_GPIOD | RCC_APB2Periph_GPIOE |
                               RCC_APB2Periph_GPIOF | RCC_APB2Periph_GPIOG | RCC_APB2Periph_TIM8 |
                               RCC_APB2Periph_TIM1 | RCC_APB2Periph_ADC1,
                           ENABLE);
    /* The APB1 side: TIM2 to TIM5, TIM7, SPI2 and the DAC. */
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM2 | RCC_APB1Periph_SPI2 | RCC_APB1Periph_TIM3 |
                               RCC_APB1Periph_TIM4 | RCC_APB1Periph_TIM5 | RCC_APB1Periph_DAC |
                               RCC_APB1Periph_TIM7,
                           ENABLE);
    /* FSMC and DMA1 live on AHB. */
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_FSMC | RCC_AHBPeriph_DMA1, ENABLE);
}

/* Relies on stm32_rcc_config having clocked the GPIO ports first. */
void stm32_gpio_config(void)
{
    gpio_setup(LCD_BACKLIGHT_PORT, LCD_BACKLIGHT_PIN, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
    gpio_setup(POWER_HOLD_PORT, POWER_HOLD_PIN, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
    gpio_setup(AMP_ENABLE_PORT, AMP_ENABLE_PIN, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
    gpio_setup(SERVO_DIR_PORT, SERVO_DIR_PIN, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
    /* Each of the first kDigitalOutputs entries of kDigitalOutputPins becomes a push-pull output. */
    for (int i = 0; i < kDigitalOutputs; ++i)
    {
        gpio_setup(kDigitalOutputPins[i].port, kDigitalOutputPins[i].pin, GPIO_Mode_Out_PP,
                   GPIO_Speed_2MHz);
    }
    /* The USB sense line and the keys get pull-downs, so they read 0 when nothing drives them
       high; tick.c counts the stop key as pressed when its pin is high. */
    gpio_setup(USB_SENSE_PORT, USB_SENSE_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_ENTER_PORT, KEY_ENTER_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_STOP_PORT, KEY_STOP_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_LEFT_PORT, KEY_LEFT_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_RIGHT_PORT, KEY_RIGHT_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
}
