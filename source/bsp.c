/* Board bring-up: every device in one fixed order before the kernel starts. */
#include "bsp.h"

#include "board_pins.h"
#include "gpio_setup.h"
#include "i2c_bus.h"

void bsp_init(void)
{
    InitWDT(); /* from here on everything up to the first tick must fit in its period */
    power_ctrl_interface_init();
    key_interface_init();
    lcd_interface_init();
    lcd12864_init();
    sFLASH_Init();
    Set_USBClock();
    USB_Interrupts_Config();
    USB_Init();
    adc_init();
    pwm_init();
    encoder_init();
    init_control_tab();
    _TIM6_Init();
    DO_interface_init();
    rs485_init();
    i2c_inteface_init(tI2cResource);
    bt_interface_init();
    uart5_init();
    audio_interface_init();
}

/* Only the tick handler reloads it afterwards. */
void InitWDT(void)
{
    IWDG_WriteAccessCmd(IWDG_WriteAccess_Enable);
    IWDG_SetPrescaler(IWDG_Prescaler_32);
    IWDG_SetReload(kWatchdogReload);
    IWDG_ReloadCounter();
    IWDG_Enable();
}

void power_ctrl_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOF, ENABLE);
    gpio_setup(POWER_HOLD_PORT, POWER_HOLD_PIN, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    GPIO_SetBits(POWER_HOLD_PORT, POWER_HOLD_PIN);
}

void key_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOB | RCC_APB2Periph_GPIOD | RCC_APB2Periph_GPIOF |
                               RCC_APB2Periph_GPIOG,
                           ENABLE);
    gpio_setup(KEY_ENTER_PORT, KEY_ENTER_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_LEFT_PORT, KEY_LEFT_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_STOP_PORT, KEY_STOP_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(KEY_RIGHT_PORT, KEY_RIGHT_PIN, GPIO_Mode_IPD, GPIO_Speed_2MHz);
}

void DO_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOB | RCC_APB2Periph_GPIOC | RCC_APB2Periph_GPIOD |
                               RCC_APB2Periph_GPIOE | RCC_APB2Periph_GPIOF | RCC_APB2Periph_GPIOG,
                           ENABLE);
    for (int i = 0; i < kDigitalOutputs; ++i)
    {
        const BoardPin* out = &kDigitalOutputPins[i];
        gpio_setup(out->port, out->pin, GPIO_Mode_Out_PP, GPIO_Speed_2MHz);
        GPIO_ResetBits(out->port, out->pin);
    }
}

void audio_interface_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOF, ENABLE);
    gpio_setup(AMP_ENABLE_PORT, AMP_ENABLE_PIN, GPIO_Mode_Out_PP, GPIO_Speed_10MHz);
    GPIO_ResetBits(AMP_ENABLE_PORT, AMP_ENABLE_PIN);
}

/* The bring-up never makes PC15 an output, so this has no effect on the board. */
void Sound_Mute(uint8_t on)
{
    if (on)
    {
        GPIO_ResetBits(MUTE_PORT, MUTE_PIN);
    }
    else
    {
        GPIO_SetBits(MUTE_PORT, MUTE_PIN);
    }
}
