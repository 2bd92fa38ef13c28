/*
 * The one way to touch a hardware register.
 *
 * Every register access of the peripheral library goes through PERIPH_READ and
 * PERIPH_WRITE. On the board they are plain volatile accesses; in the host
 * build they call the simulation, which keeps the register blocks in memory
 * and applies the side effects the hardware would (set/reset registers, data
 * registers, flash programming, ...). Runtime code that must reach a register
 * or a fixed address itself uses the same two macros, so it behaves the same
 * in both builds: a plain `GPIOA->BSRR = x` would still compile on the host
 * but its side effect would be lost.
 */
#ifndef PERIPH_ACCESS_H
#define PERIPH_ACCESS_H

#include "periph_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef PERIPH_HOST

uint32_t periph_host_read(const volatile void* reg, unsigned width);
void periph_host_write(volatile void* reg, uint32_t value, unsigned width);
volatile void* periph_host_map(uint32_t address);
void periph_host_dma_bind(const volatile void* channel, uintptr_t peripheral, uintptr_t memory);

/* Simulated register blocks (host back-end). */
extern uint8_t periph_host_bus[];  /* 0x40000000: APB1, APB2, AHB */
extern uint8_t periph_host_scs[];  /* 0xE000E000: SysTick, NVIC, SCB */
extern uint8_t periph_host_fsmc[]; /* 0xA0000000: FSMC control registers */

#define PERIPH_READ(reg) periph_host_read(&(reg), sizeof(reg))
#define PERIPH_WRITE(reg, value) periph_host_write(&(reg), (uint32_t)(value), sizeof(reg))
#define PERIPH_MAP(address) periph_host_map((uint32_t)(address))

#define PERIPH_BUS_PTR(address) ((void*)(periph_host_bus + ((address)-0x40000000u)))
#define PERIPH_SCS_PTR(address) ((void*)(periph_host_scs + ((address)-0xE000E000u)))
#define PERIPH_FSMC_PTR(address) ((void*)(periph_host_fsmc + ((address)-0xA0000000u)))

/* A DMA channel's addresses are wider than its 32-bit registers on the host;
 * the library tells the simulation the full ones. */
#define PERIPH_DMA_BIND(channel, peripheral, memory)                                               \
    periph_host_dma_bind((channel), (uintptr_t)(peripheral), (uintptr_t)(memory))

/* After a reset request the chip restarts; the simulation returns to the test. */
#define PERIPH_AWAIT_RESET() ((void)0)

#else

#define PERIPH_READ(reg) (reg)
#define PERIPH_WRITE(reg, value) ((reg) = (value))
#define PERIPH_MAP(address) ((volatile void*)(uintptr_t)(address))

#define PERIPH_BUS_PTR(address) ((void*)(uintptr_t)(address))
#define PERIPH_SCS_PTR(address) ((void*)(uintptr_t)(address))
#define PERIPH_FSMC_PTR(address) ((void*)(uintptr_t)(address))

#define PERIPH_DMA_BIND(channel, peripheral, memory) ((void)0)

#define PERIPH_AWAIT_RESET()                                                                       \
    for (;;)                                                                                       \
    {                                                                                              \
    }

#endif

/* Fixed addresses as the processor sees them (on-chip flash, the external
 * memory bus, a register given by number): use as lvalues inside
 * PERIPH_READ/PERIPH_WRITE, e.g. PERIPH_READ(MEM16(0x0804FC00)). */
#define MEM8(address) (*(volatile uint8_t*)PERIPH_MAP(address))
#define MEM16(address) (*(volatile uint16_t*)PERIPH_MAP(address))
#define MEM32(address) (*(volatile uint32_t*)PERIPH_MAP(address))

/* Read-modify-write helpers built on the accessor. */
#define PERIPH_SET_BITS(reg, bits) PERIPH_WRITE(reg, PERIPH_READ(reg) | (uint32_t)(bits))
#define PERIPH_CLEAR_BITS(reg, bits) PERIPH_WRITE(reg, PERIPH_READ(reg) & ~(uint32_t)(bits))
#define PERIPH_MODIFY(reg, mask, bits)                                                             \
    PERIPH_WRITE(reg,                                                                              \
                 (PERIPH_READ(reg) & ~(uint32_t)(mask)) | ((uint32_t)(bits) & (uint32_t)(mask)))

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_ACCESS_H */
