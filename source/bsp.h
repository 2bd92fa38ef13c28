/* Board bring-up: the fixed start-up order and the interface set-ups of the board. */
#ifndef BSP_H
#define BSP_H

#include <stdint.h>

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The watchdog runs from the ~40 kHz internal oscillator, /32, reload LsiFreq >> 7:
 * about 0.45 s from the last reload to a chip reset. */
#define LsiFreq 72000u
enum
{
    kWatchdogReload = LsiFreq >> 7,
    kUnlockWatchdogKey = 0x5555,
};

void bsp_init(void);
void InitWDT(void);
void power_ctrl_interface_init(void);
void key_interface_init(void);
void lcd_interface_init(void);
void _FSMC_Config(void);
void DO_interface_init(void);
void audio_interface_init(void);
void Sound_Mute(uint8_t on);

void voice_record_interface_init(ADC_TypeDef* adc, uint8_t port);
void voice_recoder_timer_init(TIM_TypeDef* timer, uint32_t rate);
void voice_recoder_timer_deinit(void);
int voice_recoder_packet_ready(void);
/* DAC channel 2 on PA5, converting at each TIM7 update, with its clocks;
 * then the channel, its DMA requests and TIM7 on. */
void speaker_dac_init(void);
void speaker_dac_start(void);
void voice_echo_interface_init(void);
void voice_dac_dma_init(const uint16_t* buffer, uint16_t count);

void stm32_rcc_config(void);
void stm32_gpio_config(void);

/* Device drivers that the bring-up starts, in their own areas. */
uint8_t lcd12864_init(void);
void sFLASH_Init(void);
void Set_USBClock(void);
void USB_Interrupts_Config(void);
void USB_Init(void);
void adc_init(void);
void pwm_init(void);
void encoder_init(void);
void init_control_tab(void);
void _TIM6_Init(void);
void rs485_init(void);
void bt_interface_init(void);
void uart5_init(void);

#ifdef __cplusplus
}
#endif

#endif /* BSP_H */
