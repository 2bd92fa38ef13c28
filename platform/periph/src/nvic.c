/*
 * Provides interrupt-controller and SysTick helpers. Device interrupts from 0 to PERIPH_IRQ_COUNT
 * - 1 use the NVIC set, clear and priority registers. Negative numbers are core exceptions, whose
 * priorities live in the SCB's handler priority bytes. A priority is stored in the top
 * __NVIC_PRIO_BITS bits of its byte. NVIC_Init splits the priority according to the grouping
 * already set in AIRCR, so the grouping set by NVIC_PriorityGroupConfig applies only to later
 * NVIC_Init calls.
 */
#include "stm32f10x.h"

enum
{
    /* This moves a priority into the upper bits of its byte. */
    kPriorityShift = 8 - __NVIC_PRIO_BITS,
    kPrigroupShift = 8
};

void NVIC_EnableIRQ(IRQn_Type irq)
{
    if (irq >= 0 && irq < PERIPH_IRQ_COUNT)
    {
        /* Each word covers 32 interrupts, so IRQ 37 is bit 5 of word 1. A written 0 leaves the
           other interrupts unchanged. */
        PERIPH_WRITE(NVIC->ISER[(uint32_t)irq >> 5], 1u << ((uint32_t)irq & 0x1Fu));
    }
}

void NVIC_DisableIRQ(IRQn_Type irq)
{
    if (irq >= 0 && irq < PERIPH_IRQ_COUNT)
    {
        PERIPH_WRITE(NVIC->ICER[(uint32_t)irq >> 5], 1u << ((uint32_t)irq & 0x1Fu));
    }
}

void NVIC_SetPendingIRQ(IRQn_Type irq)
{
    if (irq >= 0 && irq < PERIPH_IRQ_COUNT)
    {
        PERIPH_WRITE(NVIC->ISPR[(uint32_t)irq >> 5], 1u << ((uint32_t)irq & 0x1Fu));
    }
}

void NVIC_ClearPendingIRQ(IRQn_Type irq)
{
    if (irq >= 0 && irq < PERIPH_IRQ_COUNT)
    {
        PERIPH_WRITE(NVIC->ICPR[(uint32_t)irq >> 5], 1u << ((uint32_t)irq & 0x1Fu));
    }
}

void NVIC_SetPriority(IRQn_Type irq, uint32_t priority)
{
    /* Bits shifted past the top of the byte are lost. */
    uint8_t value = (uint8_t)((priority << kPriorityShift) & 0xFFu);
    if (irq < 0)
    {
        /* The low four bits of a negative number give the exception number. For example, SysTick's
           -1 gives 15, which is index 11. Exceptions below 4 have no priority byte and are
           skipped. */
        int index = (int)((uint32_t)irq & 0xFu) - 4;
        if (index >= 0)
        {
            PERIPH_WRITE(SCB->SHP[index], value);
        }
    }
    else if (irq < PERIPH_IRQ_COUNT)
    {
        PERIPH_WRITE(NVIC->IP[irq], value);
    }
}

uint32_t NVIC_GetPriority(IRQn_Type irq)
{
    if (irq < 0)
    {
        int index = (int)((uint32_t)irq & 0xFu) - 4;
        return index >= 0 ? PERIPH_READ(SCB->SHP[index]) >> kPriorityShift : 0u;
    }
    return irq < PERIPH_IRQ_COUNT ? PERIPH_READ(NVIC->IP[irq]) >> kPriorityShift : 0u;
}

void NVIC_SystemReset(void)
{
    __DSB();
    /* The grouping is read back and kept, because this write replaces the whole register. The key
       must be present for the write to take effect. */
    uint32_t group = PERIPH_READ(SCB->AIRCR) & SCB_AIRCR_PRIGROUP_Msk;
    PERIPH_WRITE(SCB->AIRCR, SCB_AIRCR_VECTKEY | group | SCB_AIRCR_SYSRESETREQ_Msk);
    __DSB();
    PERIPH_AWAIT_RESET();
}

uint32_t SysTick_Config(uint32_t ticks)
{
    /* The reload field is 24 bits wide, so ticks - 1 must fit in it. Zero ticks is rejected, and
       any rejection returns 1. */
    if (ticks == 0 || ticks - 1u > SysTick_LOAD_RELOAD_Msk)
    {
        return 1;
    }
    PERIPH_WRITE(SysTick->LOAD, ticks - 1u);
    /* This gives SysTick the lowest priority. */
    NVIC_SetPriority(SysTick_IRQn, (1u << __NVIC_PRIO_BITS) - 1u);
    /* Clearing the current value makes the first period a full one. */
    PERIPH_WRITE(SysTick->VAL, 0);
    PERIPH_WRITE(SysTick->CTRL,
                 SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk);
    return 0;
}

void NVIC_PriorityGroupConfig(uint32_t group)
{
    /* Every other writable AIRCR bit is written as 0 here. */
    PERIPH_WRITE(SCB->AIRCR, SCB_AIRCR_VECTKEY | (group & SCB_AIRCR_PRIGROUP_Msk));
}

void NVIC_Init(const NVIC_InitTypeDef* init)
{
    if (init == NULL || init->NVIC_IRQChannel >= PERIPH_IRQ_COUNT)
    {
        return;
    }
    IRQn_Type irq = (IRQn_Type)init->NVIC_IRQChannel;
    if (init->NVIC_IRQChannelCmd != ENABLE)
    {
        NVIC_DisableIRQ(irq);
        return;
    }
    /* PRIGROUP p splits the priority byte at bit p: bits above it preempt. */
    uint32_t prigroup = (PERIPH_READ(SCB->AIRCR) & SCB_AIRCR_PRIGROUP_Msk) >> kPrigroupShift;
    /* For example, grouping 5 leaves 2 preemption bits. With 4 priority bits that leaves 2 sub
       bits, so preemption 3 with sub 1 gives 13. Groupings below 3 are clamped to all preemption
       bits. */
    uint32_t preempt_bits = 7u - prigroup;
    if (preempt_bits > __NVIC_PRIO_BITS)
    {
        preempt_bits = __NVIC_PRIO_BITS;
    }
    uint32_t sub_bits = __NVIC_PRIO_BITS - preempt_bits;
    /* Out-of-range preemption or sub priorities lose their high bits. */
    uint32_t preempt = init->NVIC_IRQChannelPreemptionPriority & ((1u << preempt_bits) - 1u);
    uint32_t sub = init->NVIC_IRQChannelSubPriority & ((1u << sub_bits) - 1u);
    NVIC_SetPriority(irq, (preempt << sub_bits) | sub);
    NVIC_EnableIRQ(irq);
}

void NVIC_SetVectorTable(uint32_t base, uint32_t offset)
{
    PERIPH_WRITE(SCB->VTOR, base | (offset & SCB_VTOR_TBLOFF_Msk));
}

void SysTick_CLKSourceConfig(uint32_t source)
{
    PERIPH_MODIFY(SysTick->CTRL, SysTick_CTRL_CLKSOURCE_Msk, source);
}
