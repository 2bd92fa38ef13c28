/*
 * Reset entry and vector table of the runtime image at 0x08050000.
 * The resident program jumps here with the vector table base still its own;
 * SystemInit moves it to this table.
 */
#include <stdint.h>

extern uint32_t _sidata, _sdata, _edata, _sbss, _ebss, _estack;

extern void SystemInit(void);
extern void __libc_init_array(void);
extern int main(void);

void Reset_Handler(void);
void Default_Handler(void);

/* Installed handlers; all are strong symbols so a missing one fails the link
 * instead of silently falling back to the default handler. */
extern void vPortSVCHandler(void);
extern void xPortPendSVHandler(void);
extern void SysTick_Handler(void);
extern void USART1_IRQHandler(void);
extern void UART5_IRQHandler(void);
extern void TIM6_IRQHandler(void);
extern void TIM7_IRQHandler(void);
extern void DMA2_Channel4_5_IRQHandler(void);
extern void USB_LP_CAN1_RX0_IRQHandler(void);

typedef void (*vector_t)(void);

enum
{
    kVectorWords = 121,
    kMarkerWord = 0x1E0 / 4, /* the resident software looks for this marker */
};

#define MARKER ((vector_t)0xF1E0F85Fu)
#define D Default_Handler

/* The table keeps a group of vectors a row, numbered in the comments. */
/* clang-format off */
__attribute__((section(".isr_vector"), used))
const vector_t g_vectors[kVectorWords] = {
    (vector_t)&_estack,
    Reset_Handler,
    D, /* NMI */
    D, /* HardFault */
    D, /* MemManage */
    D, /* BusFault */
    D, /* UsageFault */
    0, 0, 0, 0,
    vPortSVCHandler,
    D, /* DebugMon */
    0,
    xPortPendSVHandler,
    SysTick_Handler,
    /* IRQ 0-15: WWDG, PVD, TAMPER, RTC, FLASH, RCC, EXTI0-4, DMA1 channels 1-5 */
    D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D,
    /* IRQ 16-19: DMA1 channels 6-7, ADC1_2, USB_HP/CAN_TX */
    D, D, D, D,
    USB_LP_CAN1_RX0_IRQHandler, /* IRQ 20 */
    /* IRQ 21-31: CAN_RX1, CAN_SCE, EXTI9_5, TIM1 x4, TIM2-4, I2C1_EV */
    D, D, D, D, D, D, D, D, D, D, D,
    /* IRQ 32-36: I2C1_ER, I2C2_EV, I2C2_ER, SPI1, SPI2 */
    D, D, D, D, D,
    USART1_IRQHandler, /* IRQ 37 */
    /* IRQ 38-52: USART2-3, EXTI15_10, RTCAlarm, USBWakeUp, TIM8 x4, ADC3, FSMC, SDIO, TIM5, SPI3, UART4 */
    D, D, D, D, D, D, D, D, D, D, D, D, D, D, D,
    UART5_IRQHandler, /* IRQ 53 */
    TIM6_IRQHandler,  /* IRQ 54 */
    TIM7_IRQHandler,  /* IRQ 55 */
    D, D, D,          /* IRQ 56-58: DMA2 channels 1-3 */
    DMA2_Channel4_5_IRQHandler, /* IRQ 59 */
    [kMarkerWord] = MARKER,
};
/* clang-format on */

void Reset_Handler(void)
{
    uint32_t* src = &_sidata;
    for (uint32_t* dst = &_sdata; dst < &_edata;)
    {
        *dst++ = *src++;
    }
    for (uint32_t* dst = &_sbss; dst < &_ebss;)
    {
        *dst++ = 0;
    }
    SystemInit();
    __libc_init_array();
    main();
    for (;;)
    {
    }
}

/* Faults and unexpected interrupts stop here; the watchdog then resets the chip. */
void Default_Handler(void)
{
    for (;;)
    {
    }
}
