/*
 * Test hooks of the simulated microcontroller (host build only).
 * Tests drive and inspect the peripherals through these; runtime code never
 * includes this header. Ports are named by letter ('A'..'G'), serial lines
 * by number (1-3 USART1-3, 4-5 UART4-5), timers 1..8, SPI 1..3.
 */
#ifndef PERIPH_SIM_H
#define PERIPH_SIM_H

#include <stddef.h>
#include <stdint.h>

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Every register to its reset value, flash erased (0xFF), hooks and logs
 * cleared. The clock tree is at reset too (8 MHz internal); run the
 * runtime's SystemInit for 72 MHz. */
void periph_sim_reset(void);

/* One millisecond of time: received bytes delivered to enabled serial
 * interrupts, timers advanced (their update interrupts run), the SysTick
 * handler run when SysTick is on, the watchdog counted. Installed as the
 * kernel's tick interrupt by SysTick_Config. */
void periph_sim_tick(void);
void periph_sim_advance_ms(uint32_t ms);

/* The crystal fails to start (the clock set-up's fallback path). */
void periph_sim_set_hse_fails(bool fails);

/* Bring-up log: one line per hardware step, e.g. "clock GPIOF on",
 * "gpio PF11 out_pp 50MHz", "irq 37 on", "iwdg start", "usart1 on". */
size_t periph_sim_log_count(void);
const char *periph_sim_log_line(size_t index);
/* Index of the first line at or after `from` that contains `text`, or -1. */
long periph_sim_log_find(const char *text, size_t from);
void periph_sim_log_clear(void);

/* ---- GPIO ---- */
typedef enum {
    PERIPH_SIM_ANALOG,
    PERIPH_SIM_IN_FLOATING,
    PERIPH_SIM_IN_PULLDOWN,
    PERIPH_SIM_IN_PULLUP,
    PERIPH_SIM_OUT_PP,
    PERIPH_SIM_OUT_OD,
    PERIPH_SIM_AF_PP,
    PERIPH_SIM_AF_OD,
} PeriphSimPinMode;

PeriphSimPinMode periph_sim_pin_mode(char port, int pin);
int periph_sim_pin_speed_mhz(char port, int pin); /* 0 for inputs */
/* The level on the pin's line: what its input data register reads. */
int periph_sim_pin_level(char port, int pin);
/* The pin's output data register bit. */
int periph_sim_pin_output(char port, int pin);
/* Drives the line from outside (a key, a sensor, a bus device); an open-drain
 * output reads low when either side pulls low. */
void periph_sim_pin_drive(char port, int pin, int level);
void periph_sim_pin_release(char port, int pin);
/* Called after a register write changed the level of a line. */
typedef void (*PeriphSimPinHook)(void *context, char port, int pin, int level);
void periph_sim_set_pin_hook(PeriphSimPinHook hook, void *context);
/* Effective debug-port setting of AFIO_MAPR (write-only in the chip). */
uint32_t periph_sim_swj_cfg(void);

/* ---- Serial lines ---- */
/* Bytes arrive as one frame: the idle-line flag follows its last byte. */
void periph_sim_uart_inject(int line, const uint8_t *bytes, size_t count);
size_t periph_sim_uart_rx_pending(int line);
/* Bytes the line has transmitted since the last take (at most `max` copied). */
size_t periph_sim_uart_tx_count(int line);
size_t periph_sim_uart_tx_take(int line, uint8_t *out, size_t max);
/* Called for each transmitted byte; may inject a reply. */
typedef void (*PeriphSimUartHook)(void *context, int line, uint8_t byte);
void periph_sim_set_uart_hook(int line, PeriphSimUartHook hook, void *context);
uint32_t periph_sim_uart_baud(int line); /* from the divider and the bus clock */
/* Runs the serial interrupts for bytes waiting now (the tick does this too). */
void periph_sim_uart_deliver(void);

/* ---- SPI ---- */
/* Returns the byte clocked in for the byte clocked out; none: 0xFF. */
typedef uint8_t (*PeriphSimSpiHook)(void *context, int spi, uint8_t out);
void periph_sim_set_spi_hook(int spi, PeriphSimSpiHook hook, void *context);

/* ---- SPI NOR flash: the board's 4 MiB chip on SPI2, chip select PB12 ----
 * Attached at every reset, erased (0xFF), as SPI2's hook (a test's own hook
 * on SPI2 replaces it until the next reset). Like the chip it takes a command at
 * each select, acts on program and erase commands when deselected, and keeps
 * write-in-progress set for a few status reads afterwards. */
#define PERIPH_SIM_NOR_SIZE 0x400000u
#define PERIPH_SIM_NOR_JEDEC_ID 0x5A4016u /* capacity code 0x16: 2^22 bytes */

/* One transaction, select to deselect, in the order they ended. */
typedef struct {
    uint8_t command;
    uint32_t address; /* commands with an address; 0 otherwise */
    uint32_t length;  /* bytes after the command and its address */
    bool ignored;     /* not acted on: unknown, busy chip, no write enable */
} PeriphSimNorCommand;
size_t periph_sim_nor_command_count(void);
PeriphSimNorCommand periph_sim_nor_command(size_t index); /* past the end: all zero */
void periph_sim_nor_clear_commands(void);

/* What a careful driver never does; each is counted. */
typedef struct {
    unsigned not_write_enabled; /* program or erase without a write enable first */
    unsigned while_busy;        /* a command other than the status read while busy */
    unsigned interleaved;       /* selected again while selected: two transactions mixed */
    unsigned deselected_bytes;  /* bytes clocked with the chip not selected */
    unsigned page_wraps;        /* a page program ran past its page's end and wrapped */
    unsigned unerased_writes;   /* a page program over bytes that were not erased */
} PeriphSimNorFaults;
PeriphSimNorFaults periph_sim_nor_faults(void);

/* The chip's contents, outside the command rules (0 outside the chip). */
int periph_sim_nor_read(uint32_t address, void *out, size_t count);
int periph_sim_nor_load(uint32_t address, const void *data, size_t count);
/* Takes the chip off its bus (or puts it back); off, the bus reads 0xFF. */
void periph_sim_nor_attach(bool attached);

/* ---- Timers ---- */
uint16_t periph_sim_timer_compare(int timer, int channel); /* channel 1..4 */
uint16_t periph_sim_timer_counter(int timer);
void periph_sim_timer_set_counter(int timer, uint16_t value); /* e.g. encoder pulses */
int periph_sim_timer_running(int timer);
/* Update events per second from the prescaler, reload and bus clock; 0 when stopped. */
double periph_sim_timer_update_hz(int timer);

/* ---- Analog ---- */
void periph_sim_adc_set(int channel, uint16_t value); /* 0..17, shared by all ADCs */
/* DAC samples written while the channel is on (by software or DMA). */
size_t periph_sim_dac_sample_count(int channel); /* channel 1..2 */
uint16_t periph_sim_dac_sample(int channel, size_t index);
void periph_sim_dac_clear(void);

/* ---- Two-wire (I2C) buses on GPIO pins ---- */
enum { PERIPH_SIM_I2C_BUSES = 10, PERIPH_SIM_I2C_MAX_BYTES = 72 };

/* Puts a bus model on two pins, with pull-ups: each line reads high unless a
 * side pulls it low. The model follows start, address, data, acknowledge and
 * stop from the line levels. Returns the bus number, or -1 when all are used. */
int periph_sim_i2c_attach(char sda_port, int sda_pin, char scl_port, int scl_pin);
/* A register device at a 7-bit address: it acknowledges its address and each
 * byte written; the first byte written selects a register, further bytes fill
 * registers from there on; a read sends registers from the selected one on.
 * Returns 0 when the bus is not attached or the address is taken. */
int periph_sim_i2c_add_device(int bus, uint8_t address);
/* An 8x8 LED matrix module (address 0x51): a register device that also keeps
 * every 8-byte write to register 2 as a frame. */
int periph_sim_i2c_add_led_matrix(int bus);
/* The device's 256 registers, to preset or inspect; NULL when there is none. */
uint8_t *periph_sim_i2c_registers(int bus, uint8_t address);
/* Called as a register is about to be sent; may change it (a value that
 * becomes ready later). */
typedef void (*PeriphSimI2cReadHook)(void *context, int bus, uint8_t address, uint8_t reg, uint8_t *value);
void periph_sim_i2c_set_read_hook(PeriphSimI2cReadHook hook, void *context);

/* One transfer: a start (or repeated start), an address, the bytes after it. */
typedef struct {
    int bus;
    uint8_t address; /* 7-bit */
    bool read;
    bool acked;   /* a device answered the address */
    bool stopped; /* ended by a stop rather than a repeated start */
    uint32_t time_ms;
    size_t count; /* bytes transferred after the address (the first ones kept) */
    uint8_t bytes[PERIPH_SIM_I2C_MAX_BYTES];
} PeriphSimI2cTransfer;
size_t periph_sim_i2c_transfer_count(void);
const PeriphSimI2cTransfer *periph_sim_i2c_transfer(size_t index);
/* SDA changes while SCL was high in the middle of a byte or an acknowledge:
 * a start or stop where none belongs. */
unsigned periph_sim_i2c_violations(int bus);

/* Frames the LED matrix modules received, in order. */
typedef struct {
    int bus;
    uint32_t time_ms;
    uint8_t rows[8]; /* row 0 the top, bit 7 the leftmost LED */
} PeriphSimLedFrame;
size_t periph_sim_led_frame_count(void);
const PeriphSimLedFrame *periph_sim_led_frame(size_t index);
/* Forgets the logged transfers and frames; devices stay. */
void periph_sim_i2c_clear_log(void);

/* Simulated milliseconds since the reset (periph_sim_tick counts them). */
uint32_t periph_sim_now_ms(void);

/* ---- On-chip flash ---- */
int periph_sim_flash_read(uint32_t address, void *out, size_t count);         /* 0 outside the flash */
int periph_sim_flash_load(uint32_t address, const void *data, size_t count); /* bypasses the rules */
int periph_sim_flash_locked(void);
unsigned periph_sim_flash_erase_count(void);

/* ---- External memory bus (bank 1 region 1, 0x60000000) ---- */
typedef void (*PeriphSimBusWrite)(void *context, uint32_t offset, uint32_t value);
typedef uint32_t (*PeriphSimBusRead)(void *context, uint32_t offset);
void periph_sim_set_extbus_hook(PeriphSimBusWrite on_write, PeriphSimBusRead on_read, void *context);
/* Accesses made while the controller's clock or the bank was off (a bus fault on the chip). */
unsigned periph_sim_extbus_faults(void);

/* ---- Watchdog ---- */
typedef struct {
    int started;
    unsigned divider; /* 4..256 */
    unsigned reload;
    unsigned kicks;        /* reloads since the reset */
    double ms_since_kick;
    unsigned expiries;     /* times it would have reset the chip */
    double timeout_ms;     /* at the nominal 40 kHz */
} PeriphSimWatchdog;
PeriphSimWatchdog periph_sim_watchdog(void);

/* ---- Core ---- */
int periph_sim_irq_enabled(int irq);
/* Priority 0..15 as the interrupt controller holds it; -1 for SysTick. */
unsigned periph_sim_irq_priority(int irq);
void periph_sim_set_irq_handler(int irq, void (*handler)(void)); /* NULL: the default */
unsigned periph_sim_reset_requests(void);
void periph_sim_set_reset_hook(void (*hook)(void));
int periph_sim_systick_running(void);
uint32_t periph_sim_systick_reload(void);
uint32_t periph_sim_vector_table(void);
uint32_t periph_sim_primask(void);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_SIM_H */
