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
 * kernel's tick interrupt by SysTick_Config. There, while the core masks an
 * interrupt the last millisecond raised, the next one waits until the
 * software takes a step (a register access): the host's ticks come in
 * batches, and a batch that lands in a short masked section must not run
 * the hardware ahead of the ticks it merges. So a long masked stretch sees
 * at most one millisecond per batch, and none while it touches no register;
 * its ticks merge into one, taken as the mask is lifted, as on the chip. */
void periph_sim_tick(void);
void periph_sim_advance_ms(uint32_t ms);

/* The crystal fails to start (the clock set-up's fallback path). */
void periph_sim_set_hse_fails(bool fails);

/* Bring-up log: one line per hardware step, e.g. "clock GPIOF on",
 * "gpio PF11 out_pp 50MHz", "irq 37 on", "iwdg start", "usart1 on". */
size_t periph_sim_log_count(void);
const char* periph_sim_log_line(size_t index);
/* Index of the first line at or after `from` that contains `text`, or -1. */
long periph_sim_log_find(const char* text, size_t from);
void periph_sim_log_clear(void);

/* ---- GPIO ---- */
typedef enum
{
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
/* Stops driving: the line goes back to what the board holds it at (the Enter
 * key's PF13 high: released), or to the pin's own pull. */
void periph_sim_pin_release(char port, int pin);
/* Called after a register write changed the level of a line. */
typedef void (*PeriphSimPinHook)(void* context, char port, int pin, int level);
void periph_sim_set_pin_hook(PeriphSimPinHook hook, void* context);
/* Effective debug-port setting of AFIO_MAPR (write-only in the chip). */
uint32_t periph_sim_swj_cfg(void);

/* ---- Serial lines ---- */
/* Bytes arrive as one frame: the idle-line flag follows its last byte. */
void periph_sim_uart_inject(int line, const uint8_t* bytes, size_t count);
size_t periph_sim_uart_rx_pending(int line);
/* Bytes the line has transmitted since the last take (at most `max` copied). */
size_t periph_sim_uart_tx_count(int line);
size_t periph_sim_uart_tx_take(int line, uint8_t* out, size_t max);
/* Called for each transmitted byte; may inject a reply. */
typedef void (*PeriphSimUartHook)(void* context, int line, uint8_t byte);
void periph_sim_set_uart_hook(int line, PeriphSimUartHook hook, void* context);
uint32_t periph_sim_uart_baud(int line); /* from the divider and the bus clock */
/* Runs the serial interrupts for bytes waiting now (the tick does this too,
 * and so does the software's next register access in thread mode). */
void periph_sim_uart_deliver(void);

/* ---- SPI ---- */
/* Returns the byte clocked in for the byte clocked out; none: 0xFF. */
typedef uint8_t (*PeriphSimSpiHook)(void* context, int spi, uint8_t out);
void periph_sim_set_spi_hook(int spi, PeriphSimSpiHook hook, void* context);

/* ---- SPI NOR flash: the board's 4 MiB chip on SPI2, chip select PB12 ----
 * Attached at every reset, erased (0xFF), as SPI2's hook (a test's own hook
 * on SPI2 replaces it until the next reset). Like the chip it takes a command at
 * each select, acts on program and erase commands when deselected, and keeps
 * write-in-progress set for a few status reads afterwards. */
#define PERIPH_SIM_NOR_SIZE 0x400000u
#define PERIPH_SIM_NOR_JEDEC_ID 0x5A4016u /* capacity code 0x16: 2^22 bytes */

/* One transaction, select to deselect, in the order they ended. */
typedef struct
{
    uint8_t command;
    uint32_t address; /* commands with an address; 0 otherwise */
    uint32_t length;  /* bytes after the command and its address */
    bool ignored;     /* not acted on: unknown, busy chip, no write enable */
} PeriphSimNorCommand;
size_t periph_sim_nor_command_count(void);
PeriphSimNorCommand periph_sim_nor_command(size_t index); /* past the end: all zero */
void periph_sim_nor_clear_commands(void);

/* What a careful driver never does; each is counted. */
typedef struct
{
    unsigned not_write_enabled; /* program or erase without a write enable first */
    unsigned while_busy;        /* a command other than the status read while busy */
    unsigned interleaved;       /* selected again while selected: two transactions mixed */
    unsigned deselected_bytes;  /* bytes clocked with the chip not selected */
    unsigned page_wraps;        /* a page program ran past its page's end and wrapped */
    unsigned unerased_writes;   /* a page program over bytes that were not erased */
} PeriphSimNorFaults;
PeriphSimNorFaults periph_sim_nor_faults(void);

/* The chip's contents, outside the command rules (0 outside the chip). */
int periph_sim_nor_read(uint32_t address, void* out, size_t count);
int periph_sim_nor_load(uint32_t address, const void* data, size_t count);
/* Takes the chip off its bus (or puts it back); off, the bus reads 0xFF. */
void periph_sim_nor_attach(bool attached);

/* ---- Timers ---- */
uint16_t periph_sim_timer_compare(int timer, int channel); /* channel 1..4 */
uint16_t periph_sim_timer_counter(int timer);
void periph_sim_timer_set_counter(int timer, uint16_t value); /* e.g. encoder pulses */
int periph_sim_timer_running(int timer);
/* Update events per second from the prescaler, reload and bus clock; 0 when stopped. */
double periph_sim_timer_update_hz(int timer);
uint32_t periph_sim_timer_reload(int timer); /* auto-reload register */

/* ---- DC motors (the board's four, on TIM2/TIM8 PWM and TIM5/4/3/1 encoders) ---- */
/* Each motor follows the drive its bridge gets (compare values, forward minus
 * reverse channel) with a 30 ms lag, 80 counts per 10 ms at full drive, and
 * moves its encoder counter (positive counts = the runtime's forward). */
void periph_sim_motor_set_blocked(int motor,
                                  bool blocked); /* motor 1..4; a blocked shaft stands still */
double periph_sim_motor_speed(int motor);        /* counts per 10 ms */
long long periph_sim_motor_travel(int motor);    /* counts since the reset */

/* ---- Serial servos on the UART4 bus (direction line PD10 high = transmit) ---- */
enum
{
    PERIPH_SIM_SERVO_FRAME_MAX = 128
};
typedef struct
{
    uint32_t ms; /* simulated milliseconds since the reset */
    size_t length;
    uint8_t bytes[PERIPH_SIM_SERVO_FRAME_MAX];
} PeriphSimServoFrame;
/* A servo with this id (1..32) answers ping, read and write a millisecond after
 * the frame; its goal (register 30) and present position (register 36, 0..4095,
 * four times the goal, reached at once) start at `position`. */
void periph_sim_servo_add(uint8_t id, uint16_t position);
void periph_sim_servo_remove(uint8_t id);
int periph_sim_servo_register(uint8_t id, uint8_t reg, int width); /* width 1 or 2 */
void periph_sim_servo_set_register(uint8_t id, uint8_t reg, uint8_t value);
/* Bytes the bus delivers to the controller at the next millisecond. */
void periph_sim_servo_reply_later(const uint8_t* bytes, size_t count);
/* Every 0xFF 0xFF frame the controller put on the bus, in order. */
size_t periph_sim_servo_frame_count(void);
const PeriphSimServoFrame* periph_sim_servo_frame(size_t index);
void periph_sim_servo_clear_frames(void);

/* ---- Analog ---- */
void periph_sim_adc_set(int channel, uint16_t value); /* 0..17, shared by all ADCs */
/* A test signal: gives the value of each conversion started on `channel`
 * (software-started conversions); NULL returns to the values set above. */
typedef uint16_t (*PeriphSimAdcSignal)(void* context, int channel);
void periph_sim_set_adc_signal(PeriphSimAdcSignal signal, void* context);

/* DAC output, 12-bit, as put out while the channel is on. A channel triggered
 * by a timer outputs one DMA item per update event of that timer (the timer's
 * trigger output must be its update); an untriggered channel outputs software
 * writes at once and a DMA transfer whole when it starts. */
size_t periph_sim_dac_sample_count(int channel); /* channel 1..2 */
uint16_t periph_sim_dac_sample(int channel, size_t index);
/* Clears the samples and the transfer log. */
void periph_sim_dac_clear(void);
/* Writes the channel's samples as a 16-bit mono WAV file (12-bit offset
 * binary shifted back to signed 16-bit); 0 when the file cannot be written. */
int periph_sim_dac_write_wav(int channel, const char* path, uint32_t rate_hz);

/* Every DMA transfer into the DAC, logged when its channel is enabled. */
typedef struct
{
    int controller;     /* DMA 1 or 2 */
    int dma_channel;    /* 1..7 */
    int dac_channel;    /* 1..2 */
    uintptr_t memory;   /* first memory item */
    uint32_t items;     /* transfer count */
    unsigned item_bits; /* memory item width: 8, 16 or 32 */
    int trigger_timer;  /* timer pacing the DAC channel; 0: played at once */
    uint32_t timer_reload;
    int timer_running;
    double rate_hz; /* the trigger timer's update rate; 0 when stopped */
} PeriphSimDacTransfer;
size_t periph_sim_dac_transfer_count(void);
PeriphSimDacTransfer periph_sim_dac_transfer(size_t index); /* zeroes past the end */

/* ---- Two-wire (I2C) buses on GPIO pins ---- */
enum
{
    PERIPH_SIM_I2C_BUSES = 10,
    PERIPH_SIM_I2C_MAX_BYTES = 72
};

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
uint8_t* periph_sim_i2c_registers(int bus, uint8_t address);
/* Called as a register is about to be sent; may change it (a value that
 * becomes ready later). */
typedef void (*PeriphSimI2cReadHook)(void* context, int bus, uint8_t address, uint8_t reg,
                                     uint8_t* value);
void periph_sim_i2c_set_read_hook(PeriphSimI2cReadHook hook, void* context);

/* One transfer: a start (or repeated start), an address, the bytes after it. */
typedef struct
{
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
const PeriphSimI2cTransfer* periph_sim_i2c_transfer(size_t index);
/* SDA changes while SCL was high in the middle of a byte or an acknowledge:
 * a start or stop where none belongs. */
unsigned periph_sim_i2c_violations(int bus);

/* Frames the LED matrix modules received, in order. */
typedef struct
{
    int bus;
    uint32_t time_ms;
    uint8_t rows[8]; /* row 0 the top, bit 7 the leftmost LED */
} PeriphSimLedFrame;
size_t periph_sim_led_frame_count(void);
const PeriphSimLedFrame* periph_sim_led_frame(size_t index);
/* Forgets the logged transfers and frames; devices stay. */
void periph_sim_i2c_clear_log(void);

/* Simulated milliseconds since the reset (periph_sim_tick counts them). */
uint32_t periph_sim_now_ms(void);

/* ---- On-chip flash ---- */
int periph_sim_flash_read(uint32_t address, void* out, size_t count); /* 0 outside the flash */
int periph_sim_flash_load(uint32_t address, const void* data,
                          size_t count); /* bypasses the rules */
int periph_sim_flash_locked(void);
unsigned periph_sim_flash_erase_count(void);

/* ---- External memory bus (bank 1 region 1, 0x60000000) ---- */
typedef void (*PeriphSimBusWrite)(void* context, uint32_t offset, uint32_t value);
typedef uint32_t (*PeriphSimBusRead)(void* context, uint32_t offset);
void periph_sim_set_extbus_hook(PeriphSimBusWrite on_write, PeriphSimBusRead on_read,
                                void* context);
/* Accesses made while the controller's clock or the bank was off (a bus fault on the chip). */
unsigned periph_sim_extbus_faults(void);

/* ---- LCD module: the bus's device while no bus hook is set ---- */
/* Command bytes in the order written (contrast values included). */
size_t periph_sim_lcd_command_count(void);
uint8_t periph_sim_lcd_command(size_t index);
size_t periph_sim_lcd_data_writes(void);
void periph_sim_lcd_clear_log(void);
uint8_t periph_sim_lcd_ram(int page, int column); /* the controller's memory */
int periph_sim_lcd_display_on(void);
/* The picture as seen on the screen: x 0-127 from the left, y 0-63 from the top. */
int periph_sim_lcd_pixel(int x, int y);
/* 64 lines of 128 '#' (lit) or '.' each ending in a line feed, NUL-terminated
 * into out; returns the size needed (and writes nothing when size is smaller). */
size_t periph_sim_lcd_ascii(char* out, size_t size);
/* The picture as a plain PBM image; 0 when the file cannot be written. */
int periph_sim_lcd_write_pbm(const char* path);

/* ---- USB device (the host's side of the cable) ---- */
/* An endpoint's packet buffers as the buffer table describes them. */
typedef struct
{
    uint16_t tx_address, tx_count; /* packet-memory offsets and bytes */
    uint16_t rx_address, rx_size;
    uint16_t type;          /* USB_EP_CONTROL, USB_EP_INTERRUPT, ... */
    uint16_t address_field; /* the register's endpoint address */
} PeriphSimUsbBuffers;
PeriphSimUsbBuffers periph_sim_usb_buffers(int ep);
uint16_t periph_sim_usb_pma_read16(uint32_t offset);
/* STAT_RX / STAT_TX: 0 disabled, 1 stall, 2 NAK, 3 valid. */
int periph_sim_usb_rx_status(int ep);
int periph_sim_usb_tx_status(int ep);
uint32_t periph_sim_usb_device_address(void); /* DADDR */
/* Flags a bus reset for the device core to serve. Every event, packet and
 * flag the device unmasks runs the USB interrupt at once when it is enabled. */
void periph_sim_usb_bus_reset(void);
/* The host leaves the bus idle (suspend, with the missed frame flagged), then wakes it. */
void periph_sim_usb_suspend(void);
void periph_sim_usb_wake_up(void);
/* A set-up packet on endpoint 0 (always taken, as the hardware does). */
int periph_sim_usb_setup(const uint8_t packet[8]);
/* An OUT packet; 0 when the endpoint is not ready for it or it is too big. */
int periph_sim_usb_out(int ep, const uint8_t* data, size_t count);
/* Takes the IN packet the endpoint offers (at most max bytes copied) and
 * returns its length; -1 when the endpoint offers none (NAK or stall). */
long periph_sim_usb_in(int ep, uint8_t* out, size_t max);
/* The chip's 96-bit unique id, byte by byte as memory holds it (zero after a reset). */
void periph_sim_set_unique_id(const uint8_t id[12]);

/* ---- Watchdog ---- */
typedef struct
{
    int started;
    unsigned divider; /* 4..256 */
    unsigned reload;
    unsigned kicks; /* reloads since the reset */
    double ms_since_kick;
    unsigned expiries; /* times it would have reset the chip */
    double timeout_ms; /* at the nominal 40 kHz */
} PeriphSimWatchdog;
PeriphSimWatchdog periph_sim_watchdog(void);

/* ---- Core ---- */
int periph_sim_irq_enabled(int irq);
/* Raised while PRIMASK or FAULTMASK masked it and not taken yet: each
 * interrupt pends once, however often it is raised, and is taken when the
 * mask is lifted, the most urgent priority first. */
int periph_sim_irq_pending(int irq);
/* Called at every point where the core lets a waiting interrupt in while the
 * software runs in thread mode: before and after each register access, and at
 * the entry and exit of every function of code built with
 * -finstrument-functions. Bytes injected into a serial line from the hook
 * arrive at that point; inside the kernel's critical section a line its
 * ceiling masks waits for the section to end. A handler taken on a task's
 * thread is an interrupt to the kernel: no tick or task switch comes inside
 * it, and a switch it asks for is made as the task goes on. NULL removes the
 * hook; cleared by the reset. */
typedef void (*PeriphSimPointHook)(void* context);
void periph_sim_set_point_hook(PeriphSimPointHook hook, void* context);
/* Places amid the simulation's own work where the host's tick signal could land, for tests
 * that make one land there (host_kernel_land_tick_signals): as the software goes on from a
 * point; as it takes a step (just after a register access), before the step is noted; and as
 * it lifts PRIMASK or FAULTMASK, once the mask is cleared and once what it held back was
 * taken. NULL removes the hook; cleared by the reset. */
typedef enum
{
    PERIPH_SIM_GAP_AFTER_POINT,
    PERIPH_SIM_GAP_STEP,
    PERIPH_SIM_GAP_MASK_CLEARED,
    PERIPH_SIM_GAP_HELD_TAKEN,
} PeriphSimGap;
typedef void (*PeriphSimGapHook)(void* context, PeriphSimGap gap);
void periph_sim_set_gap_hook(PeriphSimGapHook hook, void* context);
/* Priority 0..15 as the interrupt controller holds it; -1 for SysTick. */
unsigned periph_sim_irq_priority(int irq);
void periph_sim_set_irq_handler(int irq, void (*handler)(void)); /* NULL: the default */
unsigned periph_sim_reset_requests(void);
void periph_sim_set_reset_hook(void (*hook)(void));
int periph_sim_systick_running(void);
uint32_t periph_sim_systick_reload(void);
uint32_t periph_sim_vector_table(void);
uint32_t periph_sim_primask(void);

/* What became of the core. It stops for good on a reset request, when the
 * software parks it in an endless loop (starving the watchdog or reloading
 * it), or when it jumps to another image; from then on no handler runs, while
 * the kernel's clock still advances so that a run reaches its end. */
typedef enum
{
    PERIPH_SIM_CORE_RUNNING,
    PERIPH_SIM_CORE_RESET,
    PERIPH_SIM_CORE_PARKED,
    PERIPH_SIM_CORE_PARKED_FEEDING,
    PERIPH_SIM_CORE_JUMPED,
} PeriphSimCoreState;
PeriphSimCoreState periph_sim_core_state(void);
/* Vector table the core jumped to (PERIPH_SIM_CORE_JUMPED). */
uint32_t periph_sim_core_jump_target(void);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_SIM_H */
