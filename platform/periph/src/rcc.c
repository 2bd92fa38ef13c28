/*
 * Controls the clock tree: oscillators, the PLL, the system clock switch, the bus dividers and
 * each peripheral's clock and reset lines. RCC_WaitForHSEStartUp is the only function here that
 * waits; the switch and PLL calls only write their fields. RCC_GetClocksFreq works backwards from
 * the current CFGR, starting from HSI_VALUE or HSE_VALUE, to report each clock. Flag codes give
 * the register in bits 5 and up and the bit position in bits 0 to 4.
 */
#include "stm32f10x.h"

enum
{
    kCfgrSwsShift = 2,
    kCfgrHpreShift = 4,
    kCfgrPpre1Shift = 8,
    kCfgrPpre2Shift = 11,
    kCfgrAdcpreShift = 14,
    kCfgrPllmulShift = 18,
};

void RCC_DeInit(void)
{
    /* HSI is switched on first so that a clock is running before CFGR switches back to it. */
    PERIPH_SET_BITS(RCC->CR, RCC_CR_HSION);
    /* Clock switch back to HSI, dividers and MCO to their reset values. */
    PERIPH_CLEAR_BITS(RCC->CFGR, 0x0F7FFFFFu);
    PERIPH_CLEAR_BITS(RCC->CR, RCC_CR_HSEON | RCC_CR_CSSON | RCC_CR_PLLON);
    /* Bypass is cleared in a separate write, after HSE has been turned off. */
    PERIPH_CLEAR_BITS(RCC->CR, RCC_CR_HSEBYP);
    PERIPH_CLEAR_BITS(RCC->CFGR,
                      RCC_CFGR_PLLSRC | RCC_CFGR_PLLXTPRE | RCC_CFGR_PLLMULL | RCC_CFGR_USBPRE);
    PERIPH_WRITE(RCC->CIR, 0x009F0000u); /* clear every ready flag, no interrupt */
}

void RCC_HSEConfig(uint32_t state)
{
    /* HSE is turned off and its bypass cleared before either is set again. Any state other than on
       or bypass leaves HSE off. */
    PERIPH_CLEAR_BITS(RCC->CR, RCC_CR_HSEON);
    PERIPH_CLEAR_BITS(RCC->CR, RCC_CR_HSEBYP);
    if (state == RCC_HSE_ON)
    {
        PERIPH_SET_BITS(RCC->CR, RCC_CR_HSEON);
    }
    else if (state == RCC_HSE_Bypass)
    {
        PERIPH_SET_BITS(RCC->CR, RCC_CR_HSEBYP | RCC_CR_HSEON);
    }
}

ErrorStatus RCC_WaitForHSEStartUp(void)
{
    /* Each step is one flag read. A final read after the loop decides the result. */
    for (uint32_t count = 0; count < HSE_STARTUP_TIMEOUT; ++count)
    {
        if (RCC_GetFlagStatus(RCC_FLAG_HSERDY) == SET)
        {
            return SUCCESS;
        }
    }
    return RCC_GetFlagStatus(RCC_FLAG_HSERDY) == SET ? SUCCESS : ERROR;
}

void RCC_PLLConfig(uint32_t source, uint32_t multiplier)
{
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_PLLSRC | RCC_CFGR_PLLXTPRE | RCC_CFGR_PLLMULL,
                  source | multiplier);
}

void RCC_PLLCmd(FunctionalState state)
{
    if (state == ENABLE)
    {
        PERIPH_SET_BITS(RCC->CR, RCC_CR_PLLON);
    }
    else
    {
        PERIPH_CLEAR_BITS(RCC->CR, RCC_CR_PLLON);
    }
}

void RCC_SYSCLKConfig(uint32_t source)
{
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_SW, source);
}

uint8_t RCC_GetSYSCLKSource(void)
{
    return (uint8_t)(PERIPH_READ(RCC->CFGR) & RCC_CFGR_SWS);
}

void RCC_HCLKConfig(uint32_t divider)
{
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_HPRE, divider);
}

void RCC_PCLK1Config(uint32_t divider)
{
    /* The divider is the raw field value and is shifted into place here. */
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_PPRE1, divider << kCfgrPpre1Shift);
}

void RCC_PCLK2Config(uint32_t divider)
{
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_PPRE2, divider << kCfgrPpre2Shift);
}

void RCC_ADCCLKConfig(uint32_t divider)
{
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_ADCPRE, divider << kCfgrAdcpreShift);
}

void RCC_USBCLKConfig(uint32_t source)
{
    /* Any source other than PLLCLK_Div1 clears the prescaler bit. */
    PERIPH_MODIFY(RCC->CFGR, RCC_CFGR_USBPRE,
                  source == RCC_USBCLKSource_PLLCLK_Div1 ? RCC_CFGR_USBPRE : 0u);
}

void RCC_LSICmd(FunctionalState state)
{
    if (state == ENABLE)
    {
        PERIPH_SET_BITS(RCC->CSR, RCC_CSR_LSION);
    }
    else
    {
        PERIPH_CLEAR_BITS(RCC->CSR, RCC_CSR_LSION);
    }
}

FlagStatus RCC_GetFlagStatus(uint8_t flag)
{
    uint32_t reg;
    /* For example, a flag code of 0x31 reads CR bit 17. Any register code other than 1 or 2 reads
       CSR. */
    switch (flag >> 5)
    {
    case 1:
        reg = PERIPH_READ(RCC->CR);
        break;
    case 2:
        reg = PERIPH_READ(RCC->BDCR);
        break;
    default:
        reg = PERIPH_READ(RCC->CSR);
        break;
    }
    return (reg & (1u << (flag & 0x1Fu))) ? SET : RESET;
}

void RCC_ClearFlag(void)
{
    /* Setting this bit clears the reset-cause flags in CSR. */
    PERIPH_SET_BITS(RCC->CSR, 1u << 24); /* RMVF */
}

static uint32_t sysclk_hz(uint32_t cfgr)
{
    /* SWS reports the source actually in use, not the one requested. */
    switch ((cfgr & RCC_CFGR_SWS) >> kCfgrSwsShift)
    {
    case 1:
        return HSE_VALUE;
    case 2:
    {
        /* The multiplier is the field plus 2, so field 7 gives x9. With PLLSRC set and no
           predivider, SYSCLK is then 9 × HSE_VALUE. */
        uint32_t multiplier = ((cfgr & RCC_CFGR_PLLMULL) >> kCfgrPllmulShift) + 2u;
        if (multiplier > 16u)
        {
            multiplier = 16u; /* field value 0b1111 also means x16 */
        }
        uint32_t input;
        if ((cfgr & RCC_CFGR_PLLSRC) == 0u)
        {
            /* With PLLSRC clear, the PLL input is half of HSI. */
            input = HSI_VALUE / 2u;
        }
        else if (cfgr & RCC_CFGR_PLLXTPRE)
        {
            input = HSE_VALUE / 2u;
        }
        else
        {
            input = HSE_VALUE;
        }
        return input * multiplier;
    }
    default:
        return HSI_VALUE;
    }
}

void RCC_GetClocksFreq(RCC_ClocksTypeDef* clocks)
{
    /* These tables turn divider codes into shifts or divisors. AHB codes below 8 mean divide by 1,
       and code 12 divides by 64 because divide-by-32 is skipped. APB codes 4 to 7 mean /2 to /16,
       and ADC codes 0 to 3 mean /2, /4, /6 and /8. */
    static const uint8_t kAhbShift[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 6, 7, 8, 9};
    static const uint8_t kApbShift[8] = {0, 0, 0, 0, 1, 2, 3, 4};
    static const uint8_t kAdcDivider[4] = {2, 4, 6, 8};
    if (clocks == NULL)
    {
        return;
    }
    uint32_t cfgr = PERIPH_READ(RCC->CFGR);
    clocks->SYSCLK_Frequency = sysclk_hz(cfgr);
    /* For example, AHB code 9 gives shift 2, so HCLK is SYSCLK / 4. */
    clocks->HCLK_Frequency =
        clocks->SYSCLK_Frequency >> kAhbShift[(cfgr & RCC_CFGR_HPRE) >> kCfgrHpreShift];
    clocks->PCLK1_Frequency =
        clocks->HCLK_Frequency >> kApbShift[(cfgr & RCC_CFGR_PPRE1) >> kCfgrPpre1Shift];
    clocks->PCLK2_Frequency =
        clocks->HCLK_Frequency >> kApbShift[(cfgr & RCC_CFGR_PPRE2) >> kCfgrPpre2Shift];
    clocks->ADCCLK_Frequency =
        clocks->PCLK2_Frequency / kAdcDivider[(cfgr & RCC_CFGR_ADCPRE) >> kCfgrAdcpreShift];
}

static void switch_bits(volatile uint32_t* reg, uint32_t bits, FunctionalState state)
{
    /* Several peripheral bits may be ORed together and switched in one write. */
    if (state == ENABLE)
    {
        PERIPH_SET_BITS(*reg, bits);
    }
    else
    {
        PERIPH_CLEAR_BITS(*reg, bits);
    }
}

void RCC_AHBPeriphClockCmd(uint32_t peripherals, FunctionalState state)
{
    switch_bits(&RCC->AHBENR, peripherals, state);
}

void RCC_APB2PeriphClockCmd(uint32_t peripherals, FunctionalState state)
{
    switch_bits(&RCC->APB2ENR, peripherals, state);
}

void RCC_APB1PeriphClockCmd(uint32_t peripherals, FunctionalState state)
{
    switch_bits(&RCC->APB1ENR, peripherals, state);
}

void RCC_APB2PeriphResetCmd(uint32_t peripherals, FunctionalState state)
{
    switch_bits(&RCC->APB2RSTR, peripherals, state);
}

void RCC_APB1PeriphResetCmd(uint32_t peripherals, FunctionalState state)
{
    switch_bits(&RCC->APB1RSTR, peripherals, state);
}
