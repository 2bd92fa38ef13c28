/* Independent watchdog, clocked by the ~40 kHz internal low-speed oscillator. */
#ifndef PERIPH_IWDG_H
#define PERIPH_IWDG_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

#define IWDG_WriteAccess_Enable IWDG_KEY_ACCESS
#define IWDG_WriteAccess_Disable 0x0000u
/* The divider is 4 << value, from 4 to 256. At about 40 kHz, value 4 (divide by 64) with reload
   0xFFF gives roughly 4096 × 64 / 40000 ≈ 6.6 s before a reset. */
#define IWDG_Prescaler_4 0u
#define IWDG_Prescaler_8 1u
#define IWDG_Prescaler_16 2u
#define IWDG_Prescaler_32 3u
#define IWDG_Prescaler_64 4u
#define IWDG_Prescaler_128 5u
#define IWDG_Prescaler_256 6u
#define IWDG_FLAG_PVU IWDG_SR_PVU
#define IWDG_FLAG_RVU IWDG_SR_RVU

void IWDG_WriteAccessCmd(uint16_t access);
void IWDG_SetPrescaler(uint8_t prescaler);
void IWDG_SetReload(uint16_t reload); /* 0..0xFFF */
void IWDG_ReloadCounter(void);
void IWDG_Enable(void);
FlagStatus IWDG_GetFlagStatus(uint16_t flag);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_IWDG_H */
