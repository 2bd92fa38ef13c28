/* Drivers these tests do not exercise: the user program's wait(), recorded by
 * the fixture instead of blocking, and the bring-up steps of other devices
 * (the tests call the tick's own interface set-ups one by one). */
void tick_fake_on_wait(float seconds);

void wait(float seconds);
void wait(float seconds)
{
    tick_fake_on_wait(seconds);
}

void sFLASH_Init(void) {}
void Set_USBClock(void) {}
void USB_Interrupts_Config(void) {}
void USB_Init(void) {}
void adc_init(void) {}
void pwm_init(void) {}
void encoder_init(void) {}
void init_control_tab(void) {}
void _TIM6_Init(void) {}
void rs485_init(void) {}
void bt_interface_init(void) {}
void uart5_init(void) {}
