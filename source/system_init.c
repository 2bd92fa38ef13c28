/*
 * Clock and vector table set-up, run by the reset entry before any data is
 * used: 8 MHz crystal x 9 = 72 MHz; the vector table moves from the resident
 * program's to this image's at 0x08050000.
 */
#include "stm32f10x.h"
#include "board.h"

uint32_t SystemCoreClock = kCoreClockHz;

void SystemInit(void)
{
    RCC_DeInit();
    RCC_HSEConfig(RCC_HSE_ON);
    if (RCC_WaitForHSEStartUp() == SUCCESS)
    {
        FLASH_PrefetchBufferCmd(FLASH_PrefetchBuffer_Enable);
        FLASH_SetLatency(FLASH_Latency_2); /* two wait states above 48 MHz */
        RCC_HCLKConfig(RCC_SYSCLK_Div1);
        RCC_PCLK2Config(RCC_HCLK_Div1);
        RCC_PCLK1Config(RCC_HCLK_Div2); /* APB1 at most 36 MHz */
        RCC_PLLConfig(RCC_PLLSource_HSE_Div1, RCC_PLLMul_9);
        RCC_PLLCmd(ENABLE);
        while (RCC_GetFlagStatus(RCC_FLAG_PLLRDY) == RESET)
        {
        }
        RCC_SYSCLKConfig(RCC_SYSCLKSource_PLLCLK);
        while (RCC_GetSYSCLKSource() != kSysclkSourcePll)
        {
        }
    }
    else
    {
        /* No crystal: stay on the 8 MHz internal oscillator so the tick is still 1 ms. */
        SystemCoreClock = kInternalClockHz;
    }
    NVIC_SetVectorTable(NVIC_VectTab_FLASH, kImageOffset);
}
