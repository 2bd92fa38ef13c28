/*
 * Processor core: interrupt masks, barriers, the NVIC enable and priority
 * registers, SysTick and the system reset request.
 * The part implements the top four bits of every priority byte.
 */
#ifndef PERIPH_CORE_H
#define PERIPH_CORE_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

#define __NVIC_PRIO_BITS 4

#ifdef PERIPH_HOST

/* The simulation keeps the masks; interrupts it raises honour them. */
void periph_host_set_primask(uint32_t value);
uint32_t periph_host_get_primask(void);
void periph_host_set_faultmask(uint32_t value);
void periph_host_set_msp(uint32_t value);
uint32_t periph_host_get_msp(void);
uint32_t periph_host_get_ipsr(void);
/* The software's ways of leaving for good, which the simulation records and
 * returns from: an endless loop (reloading the watchdog or not) and a jump
 * into the image whose vector table is at `vector_table`. */
void periph_host_park(uint32_t reloads_watchdog);
void periph_host_jump(uint32_t vector_table);

static inline void __enable_irq(void)
{
    periph_host_set_primask(0);
}
static inline void __disable_irq(void)
{
    periph_host_set_primask(1);
}
static inline void __set_PRIMASK(uint32_t value)
{
    periph_host_set_primask(value);
}
static inline uint32_t __get_PRIMASK(void)
{
    return periph_host_get_primask();
}
static inline void __set_FAULTMASK(uint32_t value)
{
    periph_host_set_faultmask(value);
}
static inline void __set_MSP(uint32_t value)
{
    periph_host_set_msp(value);
}
static inline uint32_t __get_MSP(void)
{
    return periph_host_get_msp();
}
/* The active exception number; 0 in thread mode (a task). */
static inline uint32_t __get_IPSR(void)
{
    return periph_host_get_ipsr();
}
static inline void __NOP(void) {}
static inline void __DSB(void) {}
static inline void __ISB(void) {}
static inline void __WFI(void) {}

#else

static inline void __enable_irq(void)
{
    __asm volatile("cpsie i" ::: "memory");
}
static inline void __disable_irq(void)
{
    __asm volatile("cpsid i" ::: "memory");
}
static inline void __set_PRIMASK(uint32_t value)
{
    __asm volatile("msr primask, %0" ::"r"(value) : "memory");
}
static inline uint32_t __get_PRIMASK(void)
{
    uint32_t value;
    __asm volatile("mrs %0, primask" : "=r"(value));
    return value;
}
static inline void __set_FAULTMASK(uint32_t value)
{
    __asm volatile("msr faultmask, %0" ::"r"(value) : "memory");
}
static inline void __set_MSP(uint32_t value)
{
    __asm volatile("msr msp, %0" ::"r"(value) :);
}
static inline uint32_t __get_MSP(void)
{
    uint32_t value;
    __asm volatile("mrs %0, msp" : "=r"(value));
    return value;
}
static inline uint32_t __get_IPSR(void)
{
    uint32_t value;
    __asm volatile("mrs %0, ipsr" : "=r"(value));
    return value;
}
static inline void __NOP(void)
{
    __asm volatile("nop");
}
static inline void __DSB(void)
{
    __asm volatile("dsb 0xF" ::: "memory");
}
static inline void __ISB(void)
{
    __asm volatile("isb 0xF" ::: "memory");
}
static inline void __WFI(void)
{
    __asm volatile("wfi");
}

#endif

/* Peripheral interrupts (IRQn >= 0) in the NVIC; core exceptions by their
 * system-handler priority byte. */
void NVIC_EnableIRQ(IRQn_Type irq);
void NVIC_DisableIRQ(IRQn_Type irq);
void NVIC_SetPendingIRQ(IRQn_Type irq);
void NVIC_ClearPendingIRQ(IRQn_Type irq);
/* priority: 0 (highest) .. 15 (lowest) */
void NVIC_SetPriority(IRQn_Type irq, uint32_t priority);
uint32_t NVIC_GetPriority(IRQn_Type irq);

/* Requests a chip reset. On the board it does not return; in the host
 * simulation the request is recorded and the call returns. */
void NVIC_SystemReset(void);

/* Starts the core timer: interrupt every `ticks` core clocks, processor
 * clock, lowest priority. Returns 1 (and changes nothing) when `ticks` does
 * not fit the 24-bit reload register, else 0. */
uint32_t SysTick_Config(uint32_t ticks);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_CORE_H */
