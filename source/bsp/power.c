/* Switching the controller and its backlight, and leaving the runtime: Exit
 * back to the resident program, Run into another image. */
#include "power.h"

#include "board.h"
#include "board_pins.h"
#include "stm32f10x.h"
#include "vantrel.h"

void (*RunProgram)(void);

void MainPower(int32_t on)
{
    GPIO_WriteBit(POWER_HOLD_PORT, POWER_HOLD_PIN, on == 1 ? Bit_SET : Bit_RESET);
}

void LCD_Backlight(int32_t on)
{
    GPIO_WriteBit(LCD_BACKLIGHT_PORT, LCD_BACKLIGHT_PIN, on == 1 ? Bit_SET : Bit_RESET);
}

bool IS_USB_CNT(void)
{
    return GPIO_ReadInputDataBit(USB_SENSE_PORT, USB_SENSE_PIN) != 0;
}

void DisableDevice(void)
{
    ADC_DeInit(ADC1);
    USART_DeInit(USART1);
    ADC_DMACmd(ADC1, DISABLE);
    TIM_Cmd(TIM4, DISABLE);
    TIM_Cmd(TIM8, DISABLE);
}

static void reset_timers(void)
{
    TIM_TypeDef* const timers[] = {TIM1, TIM2, TIM3, TIM4, TIM5, TIM6, TIM7, TIM8};
    for (unsigned i = 0; i < sizeof timers / sizeof timers[0]; ++i)
    {
        TIM_DeInit(timers[i]);
    }
}

/* The resident program expects the chip as it finds it after a reset, as far
 * as this image touched it. */
void Exit(void)
{
    __set_FAULTMASK(1);
    __set_PRIMASK(1);

    ADC_DeInit(ADC1);
    USART_DeInit(USART1);
    DMA_DeInit(DMA1_Channel1);
    DMA_DeInit(DMA2_Channel1);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA1 | RCC_AHBPeriph_DMA2, DISABLE);
    reset_timers();

    NVIC_DisableIRQ(USART1_IRQn);
    NVIC_DisableIRQ(EXTI0_IRQn);
    NVIC_DisableIRQ(ADC1_2_IRQn);
    NVIC_DisableIRQ(DMA2_Channel4_5_IRQn);
    USART_ClearFlag(USART1, USART_FLAG_TC);
    USART_ClearITPendingBit(USART1, USART_IT_TC);
    USART_ITConfig(USART1, USART_IT_TC, DISABLE);
    PERIPH_CLEAR_BITS(SysTick->CTRL, SysTick_CTRL_TICKINT_Msk);
    PERIPH_CLEAR_BITS(SysTick->CTRL, SysTick_CTRL_ENABLE_Msk);

    board_enter_image(kResidentBase); /* clears the runtime's RAM on the way */
}

/* The other image starts as Exit's resident program does: on the main stack
 * its table names, with its own vector table. The stack pointer is loaded in
 * the hand-over itself, where no code of this function needs its stack. */
void Run(uint32_t vector_table)
{
    __set_FAULTMASK(1);
    __set_PRIMASK(1);
    __disable_irq();
    DisableDevice();
    RunProgram = (void (*)(void))(uintptr_t)PERIPH_READ(MEM32(vector_table + 4u));
    board_jump(vector_table, RunProgram);
}
