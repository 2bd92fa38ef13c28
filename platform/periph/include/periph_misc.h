/* Interrupt-controller set-up by preemption and sub-priority, vector table, SysTick clock. */
#ifndef PERIPH_MISC_H
#define PERIPH_MISC_H

#include "periph_core.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    uint8_t NVIC_IRQChannel;
    uint8_t NVIC_IRQChannelPreemptionPriority;
    uint8_t NVIC_IRQChannelSubPriority;
    FunctionalState NVIC_IRQChannelCmd;
} NVIC_InitTypeDef;

/* Number of preemption bits among the four priority bits, as the AIRCR
 * PRIGROUP value that gives it. The reset value (0) behaves as group 4. */
#define NVIC_PriorityGroup_0 0x700u /* 0 preemption bits, 4 sub-priority bits */
#define NVIC_PriorityGroup_1 0x600u
#define NVIC_PriorityGroup_2 0x500u
#define NVIC_PriorityGroup_3 0x400u
#define NVIC_PriorityGroup_4 0x300u /* 4 preemption bits, no sub-priority */

#define NVIC_VectTab_RAM 0x20000000u
#define NVIC_VectTab_FLASH 0x08000000u

#define SysTick_CLKSource_HCLK_Div8 0x0u
#define SysTick_CLKSource_HCLK SysTick_CTRL_CLKSOURCE_Msk

void NVIC_PriorityGroupConfig(uint32_t group);
/* Priorities are cut to the bits the current grouping gives each. */
void NVIC_Init(const NVIC_InitTypeDef* init);
void NVIC_SetVectorTable(uint32_t base, uint32_t offset);
void SysTick_CLKSourceConfig(uint32_t source);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_MISC_H */
