/*
 * Provides thin wrappers over the watchdog's key, prescaler, reload and status registers: the
 * prescaler is cut to 3 bits, the reload to 12 bits, and keys are written as given.
 */
#include "stm32f10x.h"

void IWDG_WriteAccessCmd(uint16_t access)
{
    PERIPH_WRITE(IWDG->KR, access);
}

void IWDG_SetPrescaler(uint8_t prescaler)
{
    PERIPH_WRITE(IWDG->PR, prescaler & 0x7u);
}

void IWDG_SetReload(uint16_t reload)
{
    PERIPH_WRITE(IWDG->RLR, reload & 0xFFFu);
}

void IWDG_ReloadCounter(void)
{
    PERIPH_WRITE(IWDG->KR, IWDG_KEY_RELOAD);
}

void IWDG_Enable(void)
{
    PERIPH_WRITE(IWDG->KR, IWDG_KEY_START);
}

FlagStatus IWDG_GetFlagStatus(uint16_t flag)
{
    return (PERIPH_READ(IWDG->SR) & flag) ? SET : RESET;
}
