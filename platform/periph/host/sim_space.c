/* The simulated address space: register blocks in memory, and the one place
 * every register access of the host build passes through. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "periph_internal.h"
#include "periph_sim.h"
#include "sim_internal.h"

/* Backs the simulated chip with static byte arrays for the peripheral bus, the system control
   space, the FSMC registers, the flash and the external bus, and routes every host-build register
   access through periph_host_read and periph_host_write. periph_host_map turns a chip address into
   a pointer inside one of these arrays. On each access, write_register and read_register find
   which array the pointer falls in and, on the peripheral bus, which 1 KiB block. They then hand
   the access to that block's simulator or treat it as plain memory. Each access is also wrapped in
   the core simulator's hooks and a step. A bring-up log and periph_sim_reset, run once by a
   constructor before main, complete the file. */
_Alignas(8) uint8_t periph_host_bus[PERIPH_BUS_SIZE];
_Alignas(8) uint8_t periph_host_scs[kSimScsSize];
_Alignas(8) uint8_t periph_host_fsmc[kSimFsmcSize];
_Alignas(8) uint8_t periph_host_flash[kSimFlashSize];
_Alignas(8) uint8_t periph_host_extbus[kSimExtBusSize];

typedef enum
{
    /* The fallback for bus addresses in no listed block: accesses to it read and write the bytes
       as ordinary memory. */
    kPlain,
    kRcc,
    kGpio,
    kAfio,
    kUart,
    kTimer,
    kSpi,
    kAdc,
    kDma,
    kDac,
    kFlashRegs,
    kIwdg,
    kUsb,
} BlockKind;

/* One entry per simulated peripheral: its chip base address, the simulator that handles it, and
   the number passed to that simulator. */
typedef struct
{
    uint32_t base;
    BlockKind kind;
    /* The timer, port, UART, SPI, ADC or DMA number, or 0 for single-instance blocks; GPIO ports
       count from 0 for port A. */
    int index;
} Block;

/* Every simulated peripheral sits in its own 1 KiB slot. */
static const Block kBlocks[] = {
    {TIM2_BASE, kTimer, 2},  {TIM3_BASE, kTimer, 3},  {TIM4_BASE, kTimer, 4},
    {TIM5_BASE, kTimer, 5},  {TIM6_BASE, kTimer, 6},  {TIM7_BASE, kTimer, 7},
    {TIM1_BASE, kTimer, 1},  {TIM8_BASE, kTimer, 8},  {IWDG_BASE, kIwdg, 0},
    {SPI1_BASE, kSpi, 1},    {SPI2_BASE, kSpi, 2},    {SPI3_BASE, kSpi, 3},
    {USART1_BASE, kUart, 1}, {USART2_BASE, kUart, 2}, {USART3_BASE, kUart, 3},
    {UART4_BASE, kUart, 4},  {UART5_BASE, kUart, 5},  {DAC_BASE, kDac, 0},
    {AFIO_BASE, kAfio, 0},   {GPIOA_BASE, kGpio, 0},  {GPIOB_BASE, kGpio, 1},
    {GPIOC_BASE, kGpio, 2},  {GPIOD_BASE, kGpio, 3},  {GPIOE_BASE, kGpio, 4},
    {GPIOF_BASE, kGpio, 5},  {GPIOG_BASE, kGpio, 6},  {ADC1_BASE, kAdc, 1},
    {ADC2_BASE, kAdc, 2},    {ADC3_BASE, kAdc, 3},    {DMA1_BASE, kDma, 1},
    {DMA2_BASE, kDma, 2},    {RCC_BASE, kRcc, 0},     {FLASH_R_BASE, kFlashRegs, 0},
    {USB_BASE, kUsb, 0},
};

/* Linear search over kBlocks. The unsigned subtraction covers both bounds with one compare: an
   address below base wraps to a huge value and fails the < 0x400 test. For example, base
   0x40000000 and address 0x40000404 give 0x404, so the next entry is tried. When nothing matches
   it returns the static kPlain block, never NULL. */
static const Block* block_at(uint32_t address)
{
    static const Block kPlainBlock = {0, kPlain, 0};
    for (size_t i = 0; i < sizeof kBlocks / sizeof kBlocks[0]; ++i)
    {
        if (address - kBlocks[i].base < 0x400u)
        {
            return &kBlocks[i];
        }
    }
    return &kPlainBlock;
}

/* Tests the half-open range [area, area + size) on uintptr_t values. *offset is written only on a
   match, so callers read it only after a true result. */
static bool inside(const volatile void* reg, const uint8_t* area, size_t size, uint32_t* offset)
{
    uintptr_t p = (uintptr_t)reg;
    uintptr_t start = (uintptr_t)area;
    if (p >= start && p - start < size)
    {
        *offset = (uint32_t)(p - start);
        return true;
    }
    return false;
}

/* Raw load with no side effects. Any width other than 1 or 2 reads 32 bits. */
uint32_t sim_load(const volatile void* reg, unsigned width)
{
    switch (width)
    {
    case 1:
        return *(const volatile uint8_t*)reg;
    case 2:
        return *(const volatile uint16_t*)reg;
    default:
        return *(const volatile uint32_t*)reg;
    }
}

/* Raw store with no side effects. Any width other than 1 or 2 writes all 32 bits. */
void sim_store(volatile void* reg, uint32_t value, unsigned width)
{
    switch (width)
    {
    case 1:
        *(volatile uint8_t*)reg = (uint8_t)value;
        break;
    case 2:
        *(volatile uint16_t*)reg = (uint16_t)value;
        break;
    default:
        *(volatile uint32_t*)reg = value;
        break;
    }
}

/* Areas are tested one after another and the first match wins. A peripheral block simulator
   receives the word pointer and the value unshifted, so a byte store at offset 1 reaches it as a
   write of that value to the whole register. */
static void write_register(volatile void* reg, uint32_t value, unsigned width)
{
    uint32_t offset;
    if (inside(reg, periph_host_bus, sizeof periph_host_bus, &offset))
    {
        /* Adding PERIPH_BASE rebuilds the chip address, because kBlocks is written in chip
           addresses. */
        const Block* block = block_at(PERIPH_BASE + offset);
        volatile uint32_t* word = (volatile uint32_t*)reg;
        if (width != 4 && block->kind != kPlain)
        {
            /* Narrow accesses to a peripheral act on the whole register. */
            word = (volatile uint32_t*)((uintptr_t)reg & ~(uintptr_t)3u);
        }
        switch (block->kind)
        {
        case kRcc:
            sim_rcc_write(word, value);
            return;
        case kGpio:
            sim_gpio_write(block->index, word, value);
            return;
        case kAfio:
            sim_afio_write(word, value);
            return;
        case kUart:
            sim_uart_write(block->index, word, value);
            return;
        case kTimer:
            sim_timer_write(block->index, word, value);
            return;
        case kSpi:
            sim_spi_write(block->index, word, value);
            return;
        case kAdc:
            sim_adc_write(block->index, word, value);
            return;
        case kDma:
            sim_dma_write(block->index, word, value);
            return;
        case kDac:
            sim_dac_write(word, value);
            return;
        case kFlashRegs:
            sim_flash_reg_write(word, value);
            return;
        case kIwdg:
            sim_iwdg_write(word, value);
            return;
        case kUsb:
            sim_usb_write(word, value);
            return;
        case kPlain:
            break;
        }
        /* Reached only for kPlain, since every other case returns. The store keeps its original
           address and width. */
        sim_store(reg, value, width);
        return;
    }
    if (inside(reg, periph_host_scs, sizeof periph_host_scs, &offset))
    {
        /* Core registers get the original pointer and width, not a rounded word. */
        sim_core_write(reg, value, width);
        return;
    }
    if (inside(reg, periph_host_flash, sizeof periph_host_flash, &offset))
    {
        /* Flash and the external bus receive byte offsets rather than pointers. */
        sim_flash_mem_write(offset, value, width);
        return;
    }
    if (inside(reg, periph_host_extbus, sizeof periph_host_extbus, &offset))
    {
        sim_extbus_write(offset, value, width);
        return;
    }
    if (inside(reg, periph_host_fsmc, sizeof periph_host_fsmc, &offset))
    {
        sim_store(reg, value, width);
        /* Region 1 comes out of reset enabled, so every enabling write is logged. */
        if ((offset % 8u) == 0 && offset < 0x20u && (value & FSMC_BCR_MBKEN))
        {
            /* Offsets 0, 8, 16 and 24 log region1 to region4; for example, offset 16 gives 16 / 8
               + 1 = 3. Offsets that are odd multiples of 4 fail the % 8 test and are not logged. */
            sim_log("fsmc bank1 region%u on", offset / 8u + 1u);
        }
        return;
    }
    /* Any other pointer, including one into the sysmem range from periph_host_map, is written
       directly. */
    sim_store(reg, value, width); /* ordinary memory */
}

/* Reads always compute the aligned word and a byte shift, because block simulators return a whole
   register and the narrow part is cut from it. For example, a 16-bit read at byte offset 2 gives
   shift 16 and mask 0xFFFF, which returns the upper half. */
static uint32_t read_register(const volatile void* reg, unsigned width)
{
    uint32_t offset;
    if (inside(reg, periph_host_bus, sizeof periph_host_bus, &offset))
    {
        const Block* block = block_at(PERIPH_BASE + offset);
        const volatile uint32_t* word = (const volatile uint32_t*)((uintptr_t)reg & ~(uintptr_t)3u);
        unsigned shift = (unsigned)((uintptr_t)reg & 3u) * 8u;
        /* Width 4 or more takes all ones directly, because 1u << 32 would be undefined. */
        uint32_t mask = width >= 4 ? 0xFFFFFFFFu : (1u << (8u * width)) - 1u;
        /* Only these kinds have read handlers. RCC, timers, DMA, DAC, flash registers and IWDG
           read back the bytes as last stored. */
        switch (block->kind)
        {
        case kGpio:
            return (sim_gpio_read(block->index, word) >> shift) & mask;
        case kUart:
            return (sim_uart_read(block->index, word) >> shift) & mask;
        case kSpi:
            return (sim_spi_read(block->index, word) >> shift) & mask;
        case kAdc:
            return (sim_adc_read(block->index, word) >> shift) & mask;
        case kUsb:
            return (sim_usb_read(word) >> shift) & mask;
        case kAfio:
            /* The debug-port field of MAPR is write-only. */
            if (word == &AFIO->MAPR)
            {
                /* Only the SWJ_CFG bits are masked; the rest of MAPR reads back as stored. */
                return ((*word & ~AFIO_MAPR_SWJ_CFG) >> shift) & mask;
            }
            break;
        default:
            break;
        }
        /* kPlain blocks and kinds without a read handler load the raw bytes at the original
           address and width. */
        return sim_load(reg, width);
    }
    if (inside(reg, periph_host_scs, sizeof periph_host_scs, &offset))
    {
        return sim_core_read(reg, width);
    }
    if (inside(reg, periph_host_extbus, sizeof periph_host_extbus, &offset))
    {
        return sim_extbus_read(offset, width);
    }
    /* Flash, FSMC and any other pointer fall through to a direct load of the bytes. */
    return sim_load(reg, width);
}

/* Every access is a step of the software: an interrupt waiting before it, or
 * raised by it, comes in between. */
void periph_host_write(volatile void* reg, uint32_t value, unsigned width)
{
    sim_core_begin_instruction();
    sim_core_point();
    /* The time is sampled before the access and handed to sim_core_step after it, so the step sees
       the millisecond in which the access began. */
    const uint32_t ms = periph_sim_now_ms();
    write_register(reg, value, width);
    sim_core_step(ms);
    sim_core_point();
    sim_core_end_instruction();
}

uint32_t periph_host_read(const volatile void* reg, unsigned width)
{
    sim_core_begin_instruction();
    sim_core_point();
    /* Same sequence as periph_host_write. The value is captured before the step and the second
       point, so interrupts entered there do not change what the caller gets. */
    const uint32_t ms = periph_sim_now_ms();
    const uint32_t value = read_register(reg, width);
    sim_core_step(ms);
    sim_core_point();
    sim_core_end_instruction();
    return value;
}

/* Each test is written as address >= base && address - base < size, so base + size is never
   computed and cannot overflow at the top of the 32-bit space. An unmapped address prints a
   message and aborts rather than returning NULL, so callers never check the result. */
volatile void* periph_host_map(uint32_t address)
{
    if (address >= FLASH_BASE && address - FLASH_BASE < kSimFlashSize)
    {
        return periph_host_flash + (address - FLASH_BASE);
    }
    if (address >= FSMC_BANK1_NORSRAM1_BASE && address - FSMC_BANK1_NORSRAM1_BASE < kSimExtBusSize)
    {
        return periph_host_extbus + (address - FSMC_BANK1_NORSRAM1_BASE);
    }
    if (address >= PERIPH_BASE && address - PERIPH_BASE < PERIPH_BUS_SIZE)
    {
        return periph_host_bus + (address - PERIPH_BASE);
    }
    if (address >= kSimSysmemBase && address - kSimSysmemBase < kSimSysmemSize)
    {
        return periph_host_sysmem + (address - kSimSysmemBase);
    }
    if (address >= SCS_BASE && address - SCS_BASE < kSimScsSize)
    {
        return periph_host_scs + (address - SCS_BASE);
    }
    if (address >= FSMC_R_BASE && address - FSMC_R_BASE < kSimFsmcSize)
    {
        return periph_host_fsmc + (address - FSMC_R_BASE);
    }
    fprintf(stderr, "periph: address 0x%08lX is not simulated\n", (unsigned long)address);
    abort();
}

/* ---- Bring-up log ---- */

enum
{
    /* Lines past the 4096th are dropped silently. vsnprintf cuts each line to 63 characters plus
       the terminator. */
    kLogLines = 4096,
    kLogWidth = 64
};
static char s_log[kLogLines][kLogWidth];
static size_t s_log_count;

/* Silently drops the line once the log is full; a clear or reset makes room again. */
void sim_log(const char* format, ...)
{
    if (s_log_count >= kLogLines)
    {
        return;
    }
    va_list args;
    va_start(args, format);
    vsnprintf(s_log[s_log_count], kLogWidth, format, args);
    va_end(args);
    ++s_log_count;
}

size_t periph_sim_log_count(void)
{
    return s_log_count;
}

/* An index out of range gives an empty string rather than NULL, so the result can go straight to
   string functions. */
const char* periph_sim_log_line(size_t index)
{
    return index < s_log_count ? s_log[index] : "";
}

/* Returns the first index at or after from whose line contains text, or -1. Passing the previous
   match + 1 as from finds successive matches; a from at or past the count returns -1 at once. */
long periph_sim_log_find(const char* text, size_t from)
{
    for (size_t i = from; i < s_log_count; ++i)
    {
        if (strstr(s_log[i], text) != NULL)
        {
            return (long)i;
        }
    }
    return -1;
}

void periph_sim_log_clear(void)
{
    /* Only the count is reset. Old text stays in the buffer but is unreachable, because every
       reader stops at s_log_count. */
    s_log_count = 0;
}

/* ---- Reset ---- */

void sim_block_reset_values(void)
{
    /* Ports A to G, in the same order as the GPIO indices in kBlocks. */
    static GPIO_TypeDef* const kPorts[] = {GPIOA, GPIOB, GPIOC, GPIOD, GPIOE, GPIOF, GPIOG};
    for (size_t i = 0; i < sizeof kPorts / sizeof kPorts[0]; ++i)
    {
        kPorts[i]->CRL = 0x44444444u; /* floating inputs */
        kPorts[i]->CRH = 0x44444444u;
    }
}

void periph_sim_reset(void)
{
    /* Every array is zeroed except flash, which is filled with 0xFF. Block reset values are
       written after the clearing so they are not wiped. The log is emptied before the simulators
       reset, so lines they log while resetting are kept. */
    memset(periph_host_bus, 0, sizeof periph_host_bus);
    memset(periph_host_scs, 0, sizeof periph_host_scs);
    memset(periph_host_fsmc, 0, sizeof periph_host_fsmc);
    memset(periph_host_flash, 0xFF, sizeof periph_host_flash);
    memset(periph_host_extbus, 0, sizeof periph_host_extbus);
    s_log_count = 0;
    gpio_forget_state();
    sim_block_reset_values();
    sim_rcc_reset();
    sim_gpio_reset();
    sim_i2c_reset();
    sim_uart_reset();
    sim_servo_reset();
    sim_motor_reset();
    sim_spi_reset();
    sim_timer_reset();
    sim_analog_reset();
    sim_flash_reset();
    sim_lcd_reset();
    sim_iwdg_reset();
    sim_usb_reset();
    sim_core_reset();
    sim_spi_nor_reset();
}

/* Runs before any test so that the registers start at their reset values. */
__attribute__((constructor)) static void sim_power_on(void)
{
    /* Uses the same reset that tests can call later; power-on does nothing beyond it. */
    periph_sim_reset();
}
