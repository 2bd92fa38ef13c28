/* The LCD's bus: an 8-bit SRAM-like device on FSMC bank 1 region 1,
 * command at 0x60000000 and data at 0x60000040 (A6). */
#include "bsp.h"

#include "board_pins.h"
#include "gpio_setup.h"

enum
{
    /* FSMC timings count HCLK cycles of about 13.9 ns at 72 MHz: an address setup of 2 is roughly
       28 ns. */
    kFsmcAddressSetup = 2,
    kFsmcAddressHold = 2,
    kFsmcDataSetup = 2,
    kFsmcBusTurnAround = 2,
    kFsmcClockDivision = 72,
    kFsmcDataLatency = 2,
};

/* Under the FSMC pin mapping the GPIOD pins carry D0-D3 (PD14, PD15, PD0, PD1) with NOE, NWE and
   NE1 (PD4, PD5, PD7), and the GPIOE pins carry D4-D7 (PE7-PE10); PF12 is A6. */
static void fsmc_pins_init(void)
{
    gpio_setup(LCD_FSMC_A6_PORT, LCD_FSMC_A6_PIN, GPIO_Mode_AF_PP, GPIO_Speed_50MHz);
    gpio_setup(GPIOD, LCD_FSMC_GPIOD_PINS, GPIO_Mode_AF_PP, GPIO_Speed_50MHz);
    gpio_setup(GPIOE, LCD_FSMC_GPIOE_PINS, GPIO_Mode_AF_PP, GPIO_Speed_50MHz);
}

static void fsmc_bank_init(void)
{
    FSMC_NORSRAMTimingInitTypeDef timing;
    timing.FSMC_AddressSetupTime = kFsmcAddressSetup;
    timing.FSMC_AddressHoldTime = kFsmcAddressHold;
    timing.FSMC_DataSetupTime = kFsmcDataSetup;
    timing.FSMC_BusTurnAroundDuration = kFsmcBusTurnAround;
    timing.FSMC_CLKDivision = kFsmcClockDivision;
    timing.FSMC_DataLatency = kFsmcDataLatency;
    timing.FSMC_AccessMode = FSMC_AccessMode_A;

    FSMC_NORSRAMInitTypeDef init;
    init.FSMC_Bank = FSMC_Bank1_NORSRAM1;
    init.FSMC_DataAddressMux = FSMC_DataAddressMux_Disable;
    init.FSMC_MemoryType = FSMC_MemoryType_SRAM;
    /* At 8-bit width address bit 6 reaches A6 unshifted, so the data offset 0x40 raises it. */
    init.FSMC_MemoryDataWidth = FSMC_MemoryDataWidth_8b;
    init.FSMC_BurstAccessMode = FSMC_BurstAccessMode_Disable;
    init.FSMC_AsynchronousWait = FSMC_AsynchronousWait_Disable;
    init.FSMC_WaitSignalPolarity = FSMC_WaitSignalPolarity_Low;
    init.FSMC_WrapMode = FSMC_WrapMode_Disable;
    init.FSMC_WaitSignalActive = FSMC_WaitSignalActive_BeforeWaitState;
    init.FSMC_WriteOperation = FSMC_WriteOperation_Enable;
    init.FSMC_WaitSignal = FSMC_WaitSignal_Disable;
    init.FSMC_ExtendedMode = FSMC_ExtendedMode_Disable;
    init.FSMC_WriteBurst = FSMC_WriteBurst_Disable;
    init.FSMC_ReadWriteTimingStruct = &timing;
    /* With extended mode off the read-write timing governs writes too; the write timing pointer
       gets the same set. */
    init.FSMC_WriteTimingStruct = &timing;
    FSMC_NORSRAMInit(&init);
    FSMC_NORSRAMCmd(FSMC_Bank1_NORSRAM1, ENABLE);
}

void lcd_interface_init(void)
{
    /* Port and FSMC clocks go on first, since pin and bank registers take no writes while their
       clock is off. */
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_AFIO | RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOD |
                               RCC_APB2Periph_GPIOE | RCC_APB2Periph_GPIOF,
                           ENABLE);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_FSMC, ENABLE);
    /* The backlight pin becomes an output, but its level is not set here. */
    gpio_setup(LCD_BACKLIGHT_PORT, LCD_BACKLIGHT_PIN, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    fsmc_pins_init();
    fsmc_bank_init();
}

/* The same bus without clocks or backlight; kept for boards that bring the
 * clocks up elsewhere. */
void _FSMC_Config(void)
{
    /* Needs the AFIO, GPIOD, GPIOE, GPIOF and FSMC clocks already on. */
    fsmc_pins_init();
    fsmc_bank_init();
}
