/* Two-wire buses on GPIO pins, seen bit by bit: pull-ups on both lines and
 * register devices that follow start, address, data, acknowledge and stop
 * from the line levels alone. Every transfer is logged; frames written to an
 * LED matrix are kept as pictures. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

enum
{
    kMaxDevices = 8,
    kTransferLogSize = 4096,
    kFrameLogSize = 8192,
    kLedMatrixAddress = 0x51,
    kLedMatrixRegister = 2,
    kLedMatrixRows = 8,
};

typedef enum
{
    kIdle,    /* no transfer, or one that is not ours: wait for a start */
    kReceive, /* clocking in a byte from the controller */
    kAckOut,  /* we hold SDA low through the acknowledge clock */
    kSend,    /* clocking out a byte to the controller */
    kAckIn,   /* the controller acknowledges (or not) what we sent */
} BusPhase;

typedef struct
{
    uint8_t address;
    bool led_matrix;
    uint8_t registers[256];
} Device;

typedef struct
{
    bool attached;
    char sda_port, scl_port;
    int sda_pin, scl_pin;
    int sda, scl; /* line levels last seen */
    BusPhase phase;
    int bits;
    uint8_t shift;
    bool address_byte;  /* the next byte received is an address */
    bool register_byte; /* the next byte written selects a register */
    bool reading;       /* the address asked for a read */
    Device* device;     /* addressed and answering, or NULL */
    uint8_t pointer;
    bool master_acked;
    unsigned violations;
    long transfer; /* index of the open transfer in the log, -1 none */
    Device devices[kMaxDevices];
    int device_count;
} Bus;

static Bus s_buses[PERIPH_SIM_I2C_BUSES];
static PeriphSimI2cTransfer s_transfers[kTransferLogSize];
static size_t s_transfer_count;
static PeriphSimLedFrame s_frames[kFrameLogSize];
static size_t s_frame_count;
static PeriphSimI2cReadHook s_read_hook;
static void* s_read_context;

void sim_i2c_reset(void)
{
    memset(s_buses, 0, sizeof s_buses);
    s_transfer_count = 0;
    s_frame_count = 0;
    s_read_hook = NULL;
    s_read_context = NULL;
}

/* A line we do not pull low reads high through its pull-up. */
static void release_sda(const Bus* bus)
{
    periph_sim_pin_drive(bus->sda_port, bus->sda_pin, 1);
}
static void pull_sda(const Bus* bus, int level)
{
    periph_sim_pin_drive(bus->sda_port, bus->sda_pin, level);
}

static PeriphSimI2cTransfer* open_transfer(Bus* bus)
{
    return bus->transfer >= 0 ? &s_transfers[bus->transfer] : NULL;
}

static void log_byte(Bus* bus, uint8_t value)
{
    PeriphSimI2cTransfer* t = open_transfer(bus);
    if (t == NULL)
    {
        return;
    }
    if (t->count < PERIPH_SIM_I2C_MAX_BYTES)
    {
        t->bytes[t->count] = value;
    }
    t->count++;
}

static void record_frame(int bus_number, const PeriphSimI2cTransfer* t)
{
    if (t->read || t->count != 1 + kLedMatrixRows || t->bytes[0] != kLedMatrixRegister ||
        s_frame_count >= kFrameLogSize)
    {
        return;
    }
    PeriphSimLedFrame* f = &s_frames[s_frame_count++];
    f->bus = bus_number;
    f->time_ms = t->time_ms;
    memcpy(f->rows, &t->bytes[1], kLedMatrixRows);
}

static void close_transfer(Bus* bus, bool stopped)
{
    PeriphSimI2cTransfer* t = open_transfer(bus);
    if (t != NULL)
    {
        t->stopped = stopped;
        if (bus->device != NULL && bus->device->led_matrix)
        {
            record_frame((int)(bus - s_buses), t);
        }
    }
    bus->transfer = -1;
}

static void start(Bus* bus)
{
    close_transfer(bus, false);
    bus->phase = kReceive;
    bus->bits = 0;
    bus->shift = 0;
    bus->address_byte = true;
    bus->device = NULL;
    release_sda(bus);
}

static void stop(Bus* bus)
{
    close_transfer(bus, true);
    bus->phase = kIdle;
    bus->device = NULL;
    release_sda(bus);
}

static Device* find_device(Bus* bus, uint8_t address)
{
    for (int i = 0; i < bus->device_count; ++i)
    {
        if (bus->devices[i].address == address)
        {
            return &bus->devices[i];
        }
    }
    return NULL;
}

static void begin_transfer(Bus* bus, uint8_t address_byte)
{
    bus->transfer = -1;
    if (s_transfer_count >= kTransferLogSize)
    {
        return;
    }
    PeriphSimI2cTransfer* t = &s_transfers[s_transfer_count];
    memset(t, 0, sizeof *t);
    t->bus = (int)(bus - s_buses);
    t->address = (uint8_t)(address_byte >> 1);
    t->read = (address_byte & 1u) != 0;
    t->acked = bus->device != NULL;
    t->time_ms = periph_sim_now_ms();
    bus->transfer = (long)s_transfer_count++;
}

static uint8_t next_read_byte(Bus* bus)
{
    uint8_t reg = bus->pointer++;
    uint8_t* value = &bus->device->registers[reg];
    if (s_read_hook != NULL)
    {
        s_read_hook(s_read_context, (int)(bus - s_buses), bus->device->address, reg, value);
    }
    log_byte(bus, *value);
    return *value;
}

/* A whole byte has come in; the acknowledge clock follows. */
static void byte_received(Bus* bus, uint8_t value)
{
    if (bus->address_byte)
    {
        bus->address_byte = false;
        bus->register_byte = true;
        bus->device = find_device(bus, (uint8_t)(value >> 1));
        bus->reading = (value & 1u) != 0;
        begin_transfer(bus, value);
    }
    else
    {
        log_byte(bus, value);
        if (bus->device != NULL)
        {
            if (bus->register_byte)
            {
                bus->pointer = value;
                bus->register_byte = false;
            }
            else
            {
                bus->device->registers[bus->pointer++] = value;
            }
        }
    }
    if (bus->device == NULL)
    {
        bus->phase = kIdle; /* not acknowledged: nothing for us until the next start */
        return;
    }
    bus->phase = kAckOut;
    pull_sda(bus, 0);
}

static void send_bit(Bus* bus)
{
    pull_sda(bus, (bus->shift >> (7 - bus->bits)) & 1u);
}

static void scl_rose(Bus* bus)
{
    if (bus->phase == kReceive)
    {
        bus->shift = (uint8_t)((bus->shift << 1) | (unsigned)bus->sda);
        bus->bits++;
    }
    else if (bus->phase == kAckIn)
    {
        bus->master_acked = bus->sda == 0;
    }
}

static void scl_fell(Bus* bus)
{
    switch (bus->phase)
    {
    case kReceive:
        if (bus->bits == 8)
        {
            byte_received(bus, bus->shift);
            bus->bits = 0;
            bus->shift = 0;
        }
        break;
    case kAckOut:
        if (bus->reading)
        {
            bus->phase = kSend;
            bus->bits = 0;
            bus->shift = next_read_byte(bus);
            send_bit(bus);
        }
        else
        {
            bus->phase = kReceive;
            release_sda(bus);
        }
        break;
    case kSend:
        if (++bus->bits < 8)
        {
            send_bit(bus);
        }
        else
        {
            bus->phase = kAckIn;
            release_sda(bus);
        }
        break;
    case kAckIn:
        if (bus->master_acked)
        {
            bus->phase = kSend;
            bus->bits = 0;
            bus->shift = next_read_byte(bus);
            send_bit(bus);
        }
        else
        {
            bus->phase = kIdle;
        }
        break;
    case kIdle:
        break;
    }
}

/* SDA moved while SCL was high: a start (falling) or a stop (rising). Both
 * belong between bytes, in the first clock of what would be the next byte;
 * one later in a byte or in an acknowledge clock is a glitch that would cut
 * the transfer short on a real bus. */
static void sda_moved_under_clock(Bus* bus, int level)
{
    bool between_bytes = bus->phase == kIdle || (bus->phase == kReceive && bus->bits <= 1);
    if (!between_bytes)
    {
        bus->violations++;
    }
    if (level == 0)
    {
        start(bus);
    }
    else
    {
        stop(bus);
    }
}

static void update(Bus* bus)
{
    int sda = periph_sim_pin_level(bus->sda_port, bus->sda_pin);
    int scl = periph_sim_pin_level(bus->scl_port, bus->scl_pin);
    if (scl != bus->scl)
    {
        bus->scl = scl;
        bus->sda = sda;
        if (scl)
        {
            scl_rose(bus);
        }
        else
        {
            scl_fell(bus);
        }
    }
    else if (sda != bus->sda)
    {
        bus->sda = sda;
        if (scl)
        {
            sda_moved_under_clock(bus, sda);
        }
    }
    /* What we drove ourselves in answer is not an event. */
    bus->sda = periph_sim_pin_level(bus->sda_port, bus->sda_pin);
}

void sim_i2c_pin_changed(char port, int pin)
{
    for (int i = 0; i < PERIPH_SIM_I2C_BUSES; ++i)
    {
        Bus* bus = &s_buses[i];
        if (bus->attached && ((port == bus->sda_port && pin == bus->sda_pin) ||
                              (port == bus->scl_port && pin == bus->scl_pin)))
        {
            update(bus);
        }
    }
}

int periph_sim_i2c_attach(char sda_port, int sda_pin, char scl_port, int scl_pin)
{
    for (int i = 0; i < PERIPH_SIM_I2C_BUSES; ++i)
    {
        Bus* bus = &s_buses[i];
        if (bus->attached)
        {
            continue;
        }
        memset(bus, 0, sizeof *bus);
        bus->attached = true;
        bus->sda_port = sda_port;
        bus->sda_pin = sda_pin;
        bus->scl_port = scl_port;
        bus->scl_pin = scl_pin;
        bus->transfer = -1;
        release_sda(bus);
        periph_sim_pin_drive(scl_port, scl_pin, 1);
        bus->sda = periph_sim_pin_level(sda_port, sda_pin);
        bus->scl = periph_sim_pin_level(scl_port, scl_pin);
        return i;
    }
    return -1;
}

static Bus* attached_bus(int bus)
{
    return bus >= 0 && bus < PERIPH_SIM_I2C_BUSES && s_buses[bus].attached ? &s_buses[bus] : NULL;
}

static Device* add_device(int bus_number, uint8_t address)
{
    Bus* bus = attached_bus(bus_number);
    if (bus == NULL || bus->device_count >= kMaxDevices || find_device(bus, address) != NULL)
    {
        return NULL;
    }
    Device* d = &bus->devices[bus->device_count++];
    memset(d, 0, sizeof *d);
    d->address = address;
    return d;
}

int periph_sim_i2c_add_device(int bus, uint8_t address)
{
    return add_device(bus, address) != NULL;
}

int periph_sim_i2c_add_led_matrix(int bus)
{
    Device* d = add_device(bus, kLedMatrixAddress);
    if (d != NULL)
    {
        d->led_matrix = true;
    }
    return d != NULL;
}

uint8_t* periph_sim_i2c_registers(int bus_number, uint8_t address)
{
    Bus* bus = attached_bus(bus_number);
    Device* d = bus != NULL ? find_device(bus, address) : NULL;
    return d != NULL ? d->registers : NULL;
}

void periph_sim_i2c_set_read_hook(PeriphSimI2cReadHook hook, void* context)
{
    s_read_hook = hook;
    s_read_context = context;
}

unsigned periph_sim_i2c_violations(int bus_number)
{
    Bus* bus = attached_bus(bus_number);
    return bus != NULL ? bus->violations : 0u;
}

size_t periph_sim_i2c_transfer_count(void)
{
    return s_transfer_count;
}

const PeriphSimI2cTransfer* periph_sim_i2c_transfer(size_t index)
{
    return index < s_transfer_count ? &s_transfers[index] : NULL;
}

size_t periph_sim_led_frame_count(void)
{
    return s_frame_count;
}

const PeriphSimLedFrame* periph_sim_led_frame(size_t index)
{
    return index < s_frame_count ? &s_frames[index] : NULL;
}

void periph_sim_i2c_clear_log(void)
{
    s_transfer_count = 0;
    s_frame_count = 0;
    for (int i = 0; i < PERIPH_SIM_I2C_BUSES; ++i)
    {
        s_buses[i].transfer = -1;
    }
}
