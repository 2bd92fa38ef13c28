/* Shared parts of the host simulation; not for runtime or test code. */
#ifndef SIM_INTERNAL_H
#define SIM_INTERNAL_H

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kSimFlashSize = 0x80000,
    kSimExtBusSize = 0x100, /* bank 1 region 1 window: address lines A0-A7 */
    kSimScsSize = 0x1000,
    kSimFsmcSize = 0x200,
    kSimGpioPorts = 7,
    kSimUarts = 5,
    kSimTimers = 8,
    kSimSpis = 3,
    kSimAdcChannels = 18,
};

/* System memory words the runtime reads: the unique id. */
#define kSimSysmemBase 0x1FFFF7E0u
enum
{
    kSimSysmemSize = 0x20
};
extern uint8_t periph_host_sysmem[kSimSysmemSize];

extern uint8_t periph_host_flash[kSimFlashSize];
extern uint8_t periph_host_extbus[kSimExtBusSize];

/* Plain register storage, used where a write has no side effect. */
uint32_t sim_load(const volatile void* reg, unsigned width);
void sim_store(volatile void* reg, uint32_t value, unsigned width);

void sim_log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* Interrupts: raise runs the handler now when the line is enabled and the
 * core does not mask it; masked, the interrupt pends and is taken once when
 * the mask is lifted. A source that keeps its request up (a serial line, the
 * USB device) pends itself when it finds the core masked. */
bool sim_irq_enabled(int irq);
bool sim_irq_masked(void);
void sim_irq_raise(int irq);
void sim_irq_pend(int irq);
/* Inside the kernel's critical section (BASEPRI on the chip): a point leaves
 * this interrupt waiting. */
bool sim_irq_held_by_basepri(int irq);
/* A point between two steps of the software (a register access): waiting
 * sources are taken when the core is in thread mode and unmasked. */
void sim_core_point(void);
void sim_core_begin_instruction(void);
void sim_core_end_instruction(void);
/* A step of the software in millisecond `ms` (a register access, once, with
 * the millisecond from before it): lets a masked section's hardware time move
 * on, and counts as the task's progress. */
void sim_core_step(uint32_t ms);
/* Around the simulated hardware's own work (its millisecond): the register
 * reads it makes through the library are no points. */
void sim_core_begin_hardware(void);
void sim_core_end_hardware(void);
/* Around handlers run on the task's own thread: the kernel takes it as an
 * interrupt, with no tick and no task switch inside (pairs nest). */
void sim_core_enter_interrupt(void);
void sim_core_leave_interrupt(void);
/* The core stopped for good (reset, parked, jumped away): no handler runs. */
bool sim_core_stopped(void);
/* The kernel's tick alone, for the milliseconds after the core stopped. */
void sim_core_stopped_tick(void);

/* Per-area register hooks: write applies the side effects, read returns
 * the value the hardware would give. */
void sim_rcc_write(volatile uint32_t* reg, uint32_t value);
void sim_rcc_reset(void);
uint32_t sim_timer_clock_hz(int timer);

void sim_gpio_write(int port, volatile uint32_t* reg, uint32_t value);
/* Device models that follow a line the controller drives (a chip select):
 * told of every write that drives the pin, even to the level it has, with its
 * output bit. Port 0 is GPIOA. Cleared by the reset. */
typedef void (*SimPinWatcher)(void* context, int port, int pin, int level);
void sim_gpio_watch(SimPinWatcher watcher, void* context);
uint32_t sim_gpio_read(int port, const volatile uint32_t* reg);
void sim_afio_write(volatile uint32_t* reg, uint32_t value);
void sim_gpio_reset(void);

void sim_uart_write(int uart, volatile uint32_t* reg, uint32_t value);
uint32_t sim_uart_read(int uart, const volatile uint32_t* reg);
void sim_uart_reset_block(int uart);
void sim_uart_reset(void);
void sim_uart_service(void);
/* Serves the lines that would enter their interrupt now, except those a
 * critical section holds back. */
void sim_uart_take_waiting(void);
/* Something changed on a line since the last look found nothing to take. */
bool sim_uart_maybe_waiting(void);

void sim_spi_write(int spi, volatile uint32_t* reg, uint32_t value);
uint32_t sim_spi_read(int spi, const volatile uint32_t* reg);
void sim_spi_reset(void);
/* The board's SPI NOR flash, erased and attached to its bus; after the GPIO and SPI resets. */
void sim_spi_nor_reset(void);

void sim_timer_write(int timer, volatile uint32_t* reg, uint32_t value);
void sim_timer_reset(void);
void sim_timer_advance_ms(void);

/* Two-wire bus models: told of every level change of a pin. */
void sim_i2c_pin_changed(char port, int pin);
void sim_i2c_reset(void);
void sim_motor_reset(void);
void sim_motor_advance_ms(void);
void sim_servo_reset(void);
void sim_servo_advance_ms(void);
void sim_servo_byte(uint8_t byte);

void sim_adc_write(int adc, volatile uint32_t* reg, uint32_t value);
uint32_t sim_adc_read(int adc, const volatile uint32_t* reg);
void sim_dma_write(int controller, volatile uint32_t* reg, uint32_t value);
void sim_dac_write(volatile uint32_t* reg, uint32_t value);
void sim_dma_refresh_adc(void);
/* One DMA request from a peripheral: the channel moves one item. */
void sim_dma_request(int controller, int number);
void sim_analog_reset(void);

/* DAC model: output and capture, trigger pacing, the transfer log. */
int sim_dac_channel_of(uintptr_t peripheral);
int sim_dac_trigger_timer(int channel); /* timer number, 0 when no timer triggers it */
void sim_dac_output(int channel, uintptr_t reg, uint32_t value);
void sim_dac_timer_update(int timer);
void sim_dac_log_transfer(int controller, int dma_channel, int dac_channel, uintptr_t memory,
                          uint32_t items, unsigned item_bits);
void sim_dac_reset(void);

void sim_flash_reg_write(volatile uint32_t* reg, uint32_t value);
void sim_flash_mem_write(uint32_t offset, uint32_t value, unsigned width);
void sim_extbus_write(uint32_t offset, uint32_t value, unsigned width);
uint32_t sim_extbus_read(uint32_t offset, unsigned width);
void sim_flash_reset(void);

/* The LCD module, the external bus's device unless a test hook replaces it. */
void sim_lcd_write(uint32_t offset, uint32_t value);
uint32_t sim_lcd_read(uint32_t offset);
void sim_lcd_reset(void);

void sim_usb_write(volatile uint32_t* reg, uint32_t value);
uint32_t sim_usb_read(const volatile uint32_t* reg);
void sim_usb_reset(void);
/* Runs the USB interrupt while an event it does not mask is flagged. */
void sim_usb_service(void);

void sim_iwdg_write(volatile uint32_t* reg, uint32_t value);
void sim_iwdg_reset(void);
void sim_iwdg_advance_ms(void);

void sim_core_write(volatile void* reg, uint32_t value, unsigned width);
uint32_t sim_core_read(const volatile void* reg, unsigned width);
void sim_core_reset(void);

/* Peripheral reset lines of RCC_APB1RSTR / RCC_APB2RSTR. */
void sim_reset_peripheral(bool apb2, uint32_t bit);
void sim_block_reset_values(void);

#ifdef __cplusplus
}
#endif

#endif /* SIM_INTERNAL_H */
