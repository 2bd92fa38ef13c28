/* Board glue of the USB device. */
#include "hw_config.h"

#include "irq_setup.h"
#include "stm32f10x.h"
#include "usb_core.h"
#include "usb_desc.h"

void Set_USBClock(void)
{
    RCC_USBCLKConfig(RCC_USBCLKSource_PLLCLK_1Div5); /* 72 MHz / 1.5 = 48 MHz */
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_USB, ENABLE);
}

void USB_Interrupts_Config(void)
{
    irq_setup(USB_LP_CAN1_RX0_IRQn, 1, 0);
}

/* The events the device unmasks (suspend above all, on a bus with no host)
 * are served and cleared; a cable itself makes the tick reset the chip. */
void USB_LP_CAN1_RX0_IRQHandler(void)
{
    USB_Istr();
}

/* The board's pull-up is fixed. */
void USB_Cable_Config(uint8_t state)
{
    (void)state;
}

void Enter_LowPowerMode(void)
{
    bDeviceState = USB_SUSPENDED;
}

void Leave_LowPowerMode(void)
{
    bDeviceState = usb_info.current_configuration != 0 ? USB_CONFIGURED : USB_ATTACHED;
}

void DisableClock(void) {}

static uint32_t unique_id_word(unsigned index)
{
    return PERIPH_READ(*(volatile uint32_t*)PERIPH_MAP(UID_BASE + 4u * index));
}

/* Each id byte becomes one character's low byte: hosts already know the
 * devices by these raw values, so they are not turned into hex digits. */
void Get_SerialNum(void)
{
    const uint32_t words[3] = {unique_id_word(0), unique_id_word(1), unique_id_word(2)};
    if (words[0] == 0)
    {
        return;
    }
    for (unsigned i = 0; i < 12; ++i)
    {
        CustomHID_StringSerial[2 + 2 * i] = (uint8_t)(words[i / 4] >> (8u * (i % 4)));
        CustomHID_StringSerial[3 + 2 * i] = 0;
    }
}

void USB_Connect(uint8_t connect)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA, ENABLE);
    if (connect)
    {
        PERIPH_WRITE(USB->CNTR, PERIPH_READ(USB->CNTR) & ~USB_CNTR_PDWN);
        return;
    }
    PERIPH_WRITE(USB->CNTR, PERIPH_READ(USB->CNTR) | USB_CNTR_PDWN);
    const GPIO_InitTypeDef pins = {
        .GPIO_Pin = GPIO_Pin_11 | GPIO_Pin_12,
        .GPIO_Speed = GPIO_Speed_50MHz,
        .GPIO_Mode = GPIO_Mode_Out_PP,
    };
    GPIO_Init(GPIOA, &pins);
    GPIO_ResetBits(GPIOA, GPIO_Pin_12); /* the host sees a detach */
}
