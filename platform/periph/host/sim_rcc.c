/* Clock tree and peripheral resets. The crystal starts at once unless a test says otherwise. */
#include <string.h>

#include "sim_internal.h"

/* Models the clock-control registers behind sim_rcc_write. Oscillator and PLL ready flags are
   derived from their enable bits, the system-clock status follows a switch request only when the
   chosen source is ready, and the reset-flag clear bit is honoured. Three tables give each AHB,
   APB2 and APB1 enable bit a name and a peripheral base. Enable changes are logged by name. A bit
   newly set in an APB reset register zeroes that peripheral's register block and restores the
   non-zero defaults of GPIO, serial, SPI and timer blocks. The crystal reports ready whenever it
   is enabled unless periph_sim_set_hse_fails(true) was called, and sim_rcc_reset clears that
   setting. */
typedef struct
{
    uint32_t bit;
    const char* name;
    uint32_t base; /* 0: nothing to reset here */
} ClockLine;

/* AHB lines all have base 0 and sim_reset_peripheral only searches the APB tables, so these
   entries are only used to log clock changes. */
static const ClockLine kAhb[] = {
    {RCC_AHBENR_DMA1EN, "DMA1", 0}, {RCC_AHBENR_DMA2EN, "DMA2", 0},
    {RCC_AHBENR_SRAMEN, "SRAM", 0}, {RCC_AHBENR_FLITFEN, "FLITF", 0},
    {RCC_AHBENR_CRCEN, "CRC", 0},   {RCC_AHBENR_FSMCEN, "FSMC", 0},
    {RCC_AHBENR_SDIOEN, "SDIO", 0},
};

/* Log lines come out in table order, not bit order, since lookups match on the bit value. */
static const ClockLine kApb2[] = {
    {RCC_APB2ENR_AFIOEN, "AFIO", AFIO_BASE},   {RCC_APB2ENR_IOPAEN, "GPIOA", GPIOA_BASE},
    {RCC_APB2ENR_IOPBEN, "GPIOB", GPIOB_BASE}, {RCC_APB2ENR_IOPCEN, "GPIOC", GPIOC_BASE},
    {RCC_APB2ENR_IOPDEN, "GPIOD", GPIOD_BASE}, {RCC_APB2ENR_IOPEEN, "GPIOE", GPIOE_BASE},
    {RCC_APB2ENR_IOPFEN, "GPIOF", GPIOF_BASE}, {RCC_APB2ENR_IOPGEN, "GPIOG", GPIOG_BASE},
    {RCC_APB2ENR_ADC1EN, "ADC1", ADC1_BASE},   {RCC_APB2ENR_ADC2EN, "ADC2", ADC2_BASE},
    {RCC_APB2ENR_TIM1EN, "TIM1", TIM1_BASE},   {RCC_APB2ENR_SPI1EN, "SPI1", SPI1_BASE},
    {RCC_APB2ENR_TIM8EN, "TIM8", TIM8_BASE},   {RCC_APB2ENR_USART1EN, "USART1", USART1_BASE},
    {RCC_APB2ENR_ADC3EN, "ADC3", ADC3_BASE},
};

static const ClockLine kApb1[] = {
    {RCC_APB1ENR_TIM2EN, "TIM2", TIM2_BASE},
    {RCC_APB1ENR_TIM3EN, "TIM3", TIM3_BASE},
    {RCC_APB1ENR_TIM4EN, "TIM4", TIM4_BASE},
    {RCC_APB1ENR_TIM5EN, "TIM5", TIM5_BASE},
    {RCC_APB1ENR_TIM6EN, "TIM6", TIM6_BASE},
    {RCC_APB1ENR_TIM7EN, "TIM7", TIM7_BASE},
    {RCC_APB1ENR_WWDGEN, "WWDG", 0},
    {RCC_APB1ENR_SPI2EN, "SPI2", SPI2_BASE},
    {RCC_APB1ENR_SPI3EN, "SPI3", SPI3_BASE},
    {RCC_APB1ENR_USART2EN, "USART2", USART2_BASE},
    {RCC_APB1ENR_USART3EN, "USART3", USART3_BASE},
    {RCC_APB1ENR_UART4EN, "UART4", UART4_BASE},
    {RCC_APB1ENR_UART5EN, "UART5", UART5_BASE},
    {RCC_APB1ENR_I2C1EN, "I2C1", 0},
    {RCC_APB1ENR_I2C2EN, "I2C2", 0},
    {RCC_APB1ENR_USBEN, "USB", USB_BASE},
    {RCC_APB1ENR_CANEN, "CAN", 0},
    {RCC_APB1ENR_BKPEN, "BKP", 0},
    {RCC_APB1ENR_PWREN, "PWR", 0},
    {RCC_APB1ENR_DACEN, "DAC", DAC_BASE},
};

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* While true, enabling the crystal never sets HSERDY, so a CFGR switch request to it is not
   followed. */
static bool s_hse_fails;

void periph_sim_set_hse_fails(bool fails);
/* Takes effect on the next write to RCC->CR, because the ready flags are only recomputed there; an
   HSERDY already set stays until then. */
void periph_sim_set_hse_fails(bool fails)
{
    s_hse_fails = fails;
}

void sim_rcc_reset(void)
{
    RCC->CR = 0x00000083u;
    /* These are stored directly rather than through sim_rcc_write, so the initial SRAM and
       flash-interface clocks are never logged. */
    RCC->AHBENR = RCC_AHBENR_SRAMEN | RCC_AHBENR_FLITFEN;
    RCC->CSR = 0x0C000000u; /* reset by pin and power-on */
    /* Each test starts with a crystal that works. */
    s_hse_fails = false;
}

/* Example: APB2ENR going from 0 to IOPAEN|IOPBEN logs "clock GPIOA on" then "clock GPIOB on". */
static void log_clock_changes(const ClockLine* lines, size_t count, uint32_t before, uint32_t after)
{
    for (size_t i = 0; i < count; ++i)
    {
        uint32_t bit = lines[i].bit;
        if ((before & bit) != (after & bit))
        {
            sim_log("clock %s %s", lines[i].name, (after & bit) ? "on" : "off");
        }
    }
}

/* Only 0-to-1 transitions reset a peripheral, so a reset bit must be cleared and set again to
   reset the same peripheral twice. */
static void reset_lines(const ClockLine* lines, size_t count, bool apb2, uint32_t newly_set)
{
    for (size_t i = 0; i < count; ++i)
    {
        if ((newly_set & lines[i].bit) == 0)
        {
            continue;
        }
        sim_log("reset %s", lines[i].name);
        sim_reset_peripheral(apb2, lines[i].bit);
    }
}

/* Bits that are not in the bus table, or whose entry has base 0, do nothing. */
void sim_reset_peripheral(bool apb2, uint32_t bit)
{
    const ClockLine* lines = apb2 ? kApb2 : kApb1;
    size_t count = apb2 ? COUNT(kApb2) : COUNT(kApb1);
    for (size_t i = 0; i < count; ++i)
    {
        if (lines[i].bit != bit || lines[i].base == 0)
        {
            continue;
        }
        /* Register blocks start zeroed; the branches below put back the values that are not zero. */
        memset(PERIPH_BUS_PTR(lines[i].base), 0, 0x400);
        uint32_t base = lines[i].base;
        if (base >= GPIOA_BASE && base <= GPIOG_BASE)
        {
            ((GPIO_TypeDef*)PERIPH_BUS_PTR(base))->CRL = 0x44444444u;
            ((GPIO_TypeDef*)PERIPH_BUS_PTR(base))->CRH = 0x44444444u;
        }
        else if (base == USART1_BASE || base == USART2_BASE || base == USART3_BASE ||
                 base == UART4_BASE || base == UART5_BASE)
        {
            /* The enclosing test already limited base to the five serial blocks, so anything else
               is UART5. */
            int line = base == USART1_BASE   ? 1
                       : base == USART2_BASE ? 2
                       : base == USART3_BASE ? 3
                       : base == UART4_BASE  ? 4
                                             : 5;
            sim_uart_reset_block(line);
        }
        else if (base == SPI1_BASE || base == SPI2_BASE || base == SPI3_BASE)
        {
            ((SPI_TypeDef*)PERIPH_BUS_PTR(base))->SR = SPI_SR_TXE;
            ((SPI_TypeDef*)PERIPH_BUS_PTR(base))->CRCPR = 7;
        }
        else if (base == TIM1_BASE || base == TIM8_BASE || (base >= TIM2_BASE && base <= TIM7_BASE))
        {
            ((TIM_TypeDef*)PERIPH_BUS_PTR(base))->ARR = 0xFFFF;
        }
    }
}

/* CR, CFGR and CSR get special handling and return before the plain store below; other registers
   are stored first, then their side effects run. */
void sim_rcc_write(volatile uint32_t* reg, uint32_t value)
{
    uint32_t before = *reg;
    if (reg == &RCC->CR)
    {
        /* Ready bits written by software are dropped and recomputed. For example, writing only
           HSEON stores HSEON|HSERDY, or just HSEON while the crystal is set to fail. */
        value &= ~(RCC_CR_HSIRDY | RCC_CR_HSERDY | RCC_CR_PLLRDY);
        if (value & RCC_CR_HSION)
            value |= RCC_CR_HSIRDY;
        if ((value & RCC_CR_HSEON) && !s_hse_fails)
            value |= RCC_CR_HSERDY;
        if (value & RCC_CR_PLLON)
            value |= RCC_CR_PLLRDY;
        *reg = value;
        return;
    }
    if (reg == &RCC->CFGR)
    {
        /* The switch follows the request when the chosen source runs. */
        uint32_t sw = value & RCC_CFGR_SW;
        uint32_t cr = RCC->CR;
        /* A switch value of 3 names no source here and never becomes ready. Example: asking for
           the PLL (2) with PLLRDY set stores SWS = 2 << 2 = 8; otherwise SWS keeps its previous
           value. */
        bool ready = sw == 0   ? (cr & RCC_CR_HSIRDY)
                     : sw == 1 ? (cr & RCC_CR_HSERDY)
                     : sw == 2 ? (cr & RCC_CR_PLLRDY)
                               : false;
        uint32_t sws = ready ? sw << 2 : (before & RCC_CFGR_SWS);
        *reg = (value & ~RCC_CFGR_SWS) | sws;
        return;
    }
    if (reg == &RCC->CSR)
    {
        /* LSIRDY mirrors LSION on every write. */
        value = (value & ~RCC_CSR_LSIRDY) | ((value & RCC_CSR_LSION) ? RCC_CSR_LSIRDY : 0u);
        /* The mask also clears bit 24 itself, so RMVF never reads back as set. */
        if (value & (1u << 24))
        {
            value &= 0x00FFFFFFu; /* RMVF clears the reset flags */
        }
        *reg = value;
        return;
    }
    *reg = value;
    /* The new value is already stored, so comparing against before shows exactly which enable bits
       changed. */
    if (reg == &RCC->AHBENR)
    {
        log_clock_changes(kAhb, COUNT(kAhb), before, value);
    }
    else if (reg == &RCC->APB2ENR)
    {
        log_clock_changes(kApb2, COUNT(kApb2), before, value);
    }
    else if (reg == &RCC->APB1ENR)
    {
        log_clock_changes(kApb1, COUNT(kApb1), before, value);
    }
    else if (reg == &RCC->APB2RSTR)
    {
        /* value & ~before keeps only the bits that went from 0 to 1. */
        reset_lines(kApb2, COUNT(kApb2), true, value & ~before);
    }
    else if (reg == &RCC->APB1RSTR)
    {
        reset_lines(kApb1, COUNT(kApb1), false, value & ~before);
    }
}

/* Timers run at twice their bus clock when the bus is divided. */
uint32_t sim_timer_clock_hz(int timer)
{
    RCC_ClocksTypeDef clocks;
    RCC_GetClocksFreq(&clocks);
    uint32_t cfgr = RCC->CFGR;
    /* Timers 1 and 8 use the APB2 prescaler; every other timer number is treated as an APB1 timer. */
    if (timer == 1 || timer == 8)
    {
        /* Example: PCLK2 at 36 MHz with the PPRE2 field non-zero gives 72 MHz. */
        return (cfgr & RCC_CFGR_PPRE2) ? clocks.PCLK2_Frequency * 2u : clocks.PCLK2_Frequency;
    }
    return (cfgr & RCC_CFGR_PPRE1) ? clocks.PCLK1_Frequency * 2u : clocks.PCLK1_Frequency;
}
