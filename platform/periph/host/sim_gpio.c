/* GPIO ports: output register, set/reset registers, line levels and outside drivers. */
#include "periph_sim.h"
#include "sim_internal.h"

/* The index is the port letter minus 'A', so 0 is GPIOA and 6 is GPIOG. */
static GPIO_TypeDef* const kPorts[kSimGpioPorts] = {GPIOA, GPIOB, GPIOC, GPIOD,
                                                    GPIOE, GPIOF, GPIOG};

/* -1: nothing outside drives the line. */
static int8_t s_external[kSimGpioPorts][16];
/* The pin hook is told of each real level change and gets the port as a letter, while watchers get
   an index. */
static PeriphSimPinHook s_hook;
static void* s_hook_context;
/* Holds the SWJ_CFG field shifted down by 24, because MAPR is stored without it. */
static uint32_t s_swj_cfg;

/* What the board holds a line at while nothing else drives it: the Enter
 * key's circuit keeps PF13 high until the key pulls it low, whatever the
 * pin's own pull. */
static int8_t resting_level(int port, int pin)
{
    /* Port index 5 is F. */
    return (port == 'F' - 'A' && pin == 13) ? 1 : -1;
}

enum
{
    kMaxWatchers = 4
};
typedef struct
{
    SimPinWatcher watcher;
    void* context;
} Watch;
/* Slots fill from 0, and tell_watchers stops at the first empty one; only the reset clears slots,
   all at once, so the filled slots stay contiguous. */
static Watch s_watchers[kMaxWatchers];

/* Register contents are not touched here; only the outside drivers, hooks, SWJ setting and
   watchers are. */
void sim_gpio_reset(void)
{
    for (int p = 0; p < kSimGpioPorts; ++p)
    {
        for (int pin = 0; pin < 16; ++pin)
        {
            s_external[p][pin] = resting_level(p, pin);
        }
    }
    s_hook = NULL;
    s_hook_context = NULL;
    s_swj_cfg = 0;
    for (int i = 0; i < kMaxWatchers; ++i)
    {
        s_watchers[i].watcher = NULL;
    }
}

void sim_gpio_watch(SimPinWatcher watcher, void* context)
{
    /* When all four slots are full the watcher is dropped without an error, and registering the
       same watcher twice calls it twice. */
    for (int i = 0; i < kMaxWatchers; ++i)
    {
        if (s_watchers[i].watcher == NULL)
        {
            s_watchers[i].watcher = watcher;
            s_watchers[i].context = context;
            return;
        }
    }
}

static void tell_watchers(int port, uint16_t written, uint32_t odr)
{
    /* Each watcher hears every written pin with its ODR bit, even when the level did not change. */
    for (int i = 0; i < kMaxWatchers && s_watchers[i].watcher != NULL; ++i)
    {
        for (int pin = 0; pin < 16; ++pin)
        {
            if ((written >> pin) & 1u)
            {
                s_watchers[i].watcher(s_watchers[i].context, port, pin, (int)((odr >> pin) & 1u));
            }
        }
    }
}

static int port_index(char port)
{
    int index = port - 'A';
    /* Letters outside A to G, lowercase included, give -1. */
    return index >= 0 && index < kSimGpioPorts ? index : -1;
}

static uint32_t nibble(int port, int pin)
{
    const GPIO_TypeDef* gpio = kPorts[port];
    uint32_t cr = pin < 8 ? gpio->CRL : gpio->CRH;
    /* Each pin has four bits, in CRL for pins 0 to 7 and CRH for 8 to 15: MODE in the low two
       bits, CNF in the high two. Pin 10 reads CRH bits 8 to 11. */
    return (cr >> ((pin % 8) * 4)) & 0xFu;
}

static int line_level(int port, int pin)
{
    uint32_t n = nibble(port, pin);
    uint32_t mode = n & 0x3u;
    uint32_t cnf = n >> 2;
    int out = (kPorts[port]->ODR >> pin) & 1;
    int ext = s_external[port][pin];
    /* Inputs take the outside driver when there is one; in pull mode the ODR bit picks the pull
       direction, and floating or reserved inputs read 0. */
    if (mode == 0)
    {
        switch (cnf)
        {
        case 0:
            return 0; /* analog: the digital input reads 0 */
        case 2:
            return ext >= 0 ? ext : out; /* pulled the way ODR says */
        default:
            return ext >= 0 ? ext : 0;
        }
    }
    /* Odd CNF covers both general-purpose and alternate-function open drain; push-pull outputs
       ignore outside drivers and read ODR. */
    if (cnf & 1u)
    { /* open drain: low wins */
        return out ? (ext >= 0 ? ext : 1) : 0;
    }
    return out;
}

static uint16_t port_levels(int port)
{
    uint16_t levels = 0;
    for (int pin = 0; pin < 16; ++pin)
    {
        levels |= (uint16_t)(line_level(port, pin) << pin);
    }
    return levels;
}

static const char* mode_name(uint32_t n)
{
    static const char* const kInputs[] = {"analog", "in_floating", "in_pull", "in_reserved"};
    static const char* const kOutputs[] = {"out_pp", "out_od", "af_pp", "af_od"};
    return (n & 3u) == 0 ? kInputs[n >> 2] : kOutputs[n >> 2];
}

static void log_config_changes(int port, uint32_t before, uint32_t after, int first_pin)
{
    /* The table is indexed by MODE: 1 is 10 MHz, 2 is 2 MHz, 3 is 50 MHz. */
    static const int kMhz[] = {0, 10, 2, 50};
    for (int i = 0; i < 8; ++i)
    {
        uint32_t old_n = (before >> (i * 4)) & 0xFu;
        uint32_t new_n = (after >> (i * 4)) & 0xFu;
        if (old_n == new_n)
        {
            continue;
        }
        int pin = first_pin + i;
        if ((new_n & 3u) == 0)
        {
            const char* name = mode_name(new_n);
            if ((new_n >> 2) == 2)
            {
                /* The pull direction is read from ODR at the moment of the CR write, so setting
                   ODR afterwards logs nothing about it. */
                name = ((kPorts[port]->ODR >> pin) & 1) ? "in_pullup" : "in_pulldown";
            }
            sim_log("gpio P%c%d %s", 'A' + port, pin, name);
        }
        else
        {
            sim_log("gpio P%c%d %s %dMHz", 'A' + port, pin, mode_name(new_n), kMhz[new_n & 3u]);
        }
    }
}

void sim_gpio_write(int port, volatile uint32_t* reg, uint32_t value)
{
    GPIO_TypeDef* gpio = kPorts[port];
    /* Levels are captured before and after the write, so I2C models and the pin hook hear only
       real level changes, while watchers hear every written bit. */
    uint16_t before = port_levels(port);
    uint32_t odr_before = gpio->ODR;
    uint16_t written = 0;
    if (reg == &gpio->BSRR)
    {
        /* Resets are applied after sets, so a pin named in both halves ends low; a value of
           0x00010001 leaves pin 0 low. */
        gpio->ODR = (gpio->ODR | (value & 0xFFFFu)) & ~(value >> 16);
        written = (uint16_t)(value | value >> 16);
    }
    else if (reg == &gpio->BRR)
    {
        gpio->ODR &= ~(value & 0xFFFFu);
        written = (uint16_t)value;
    }
    else if (reg == &gpio->ODR)
    {
        gpio->ODR = value & 0xFFFFu;
        /* For ODR writes only bits that changed count as written, unlike BSRR and BRR, where every
           named bit counts. */
        written = (uint16_t)(odr_before ^ gpio->ODR);
    }
    else if (reg == &gpio->CRL || reg == &gpio->CRH)
    {
        uint32_t old = *reg;
        *reg = value;
        /* A mode change, such as input to output, can change levels, and the after comparison
           picks that up. */
        log_config_changes(port, old, value, reg == &gpio->CRL ? 0 : 8);
    }
    else if (reg == &gpio->IDR)
    {
        /* Returns before any notification. */
        return; /* read-only */
    }
    else
    {
        *reg = value;
    }
    if (written != 0)
    {
        tell_watchers(port, written, gpio->ODR);
    }
    uint16_t after = port_levels(port);
    for (int pin = 0; pin < 16 && before != after; ++pin)
    {
        if (((before ^ after) >> pin) & 1u)
        {
            /* The I2C models are told before the hook. */
            sim_i2c_pin_changed((char)('A' + port), pin);
            if (s_hook != NULL)
            {
                s_hook(s_hook_context, (char)('A' + port), pin, (after >> pin) & 1);
            }
        }
    }
}

uint32_t sim_gpio_read(int port, const volatile uint32_t* reg)
{
    if (reg == &kPorts[port]->IDR)
    {
        /* IDR is computed from the current line levels; every other register reads as stored. */
        return port_levels(port);
    }
    return *reg;
}

void sim_afio_write(volatile uint32_t* reg, uint32_t value)
{
    if (reg == &AFIO->MAPR)
    {
        uint32_t old = *reg & ~AFIO_MAPR_SWJ_CFG;
        s_swj_cfg = (value & AFIO_MAPR_SWJ_CFG) >> 24;
        *reg = value & ~AFIO_MAPR_SWJ_CFG;
        /* Logged when the other MAPR bits change or when SWJ_CFG is non-zero. */
        if (old != (value & ~AFIO_MAPR_SWJ_CFG) || s_swj_cfg != 0)
        {
            sim_log("remap MAPR=0x%06X SWJ=%u", (unsigned)(value & ~AFIO_MAPR_SWJ_CFG),
                    (unsigned)s_swj_cfg);
        }
        return;
    }
    *reg = value;
}

uint32_t periph_sim_swj_cfg(void)
{
    return s_swj_cfg;
}

PeriphSimPinMode periph_sim_pin_mode(char port, int pin)
{
    int p = port_index(port);
    if (p < 0 || pin < 0 || pin > 15)
    {
        /* An invalid port or pin reports floating input. */
        return PERIPH_SIM_IN_FLOATING;
    }
    uint32_t n = nibble(p, pin);
    if ((n & 3u) == 0)
    {
        switch (n >> 2)
        {
        case 0:
            return PERIPH_SIM_ANALOG;
        case 2:
            return ((kPorts[p]->ODR >> pin) & 1) ? PERIPH_SIM_IN_PULLUP : PERIPH_SIM_IN_PULLDOWN;
        default:
            return PERIPH_SIM_IN_FLOATING;
        }
    }
    static const PeriphSimPinMode kOut[] = {PERIPH_SIM_OUT_PP, PERIPH_SIM_OUT_OD, PERIPH_SIM_AF_PP,
                                            PERIPH_SIM_AF_OD};
    /* Output modes are indexed by CNF. */
    return kOut[n >> 2];
}

int periph_sim_pin_speed_mhz(char port, int pin)
{
    static const int kMhz[] = {0, 10, 2, 50};
    int p = port_index(port);
    return (p < 0 || pin < 0 || pin > 15) ? 0 : kMhz[nibble(p, pin) & 3u];
}

int periph_sim_pin_level(char port, int pin)
{
    int p = port_index(port);
    return (p < 0 || pin < 0 || pin > 15) ? 0 : line_level(p, pin);
}

int periph_sim_pin_output(char port, int pin)
{
    int p = port_index(port);
    return (p < 0 || pin < 0 || pin > 15) ? 0 : (int)((kPorts[p]->ODR >> pin) & 1u);
}

void periph_sim_pin_drive(char port, int pin, int level)
{
    int p = port_index(port);
    if (p >= 0 && pin >= 0 && pin <= 15)
    {
        /* Any non-zero level drives 1. Nothing is notified from here; the new level shows in IDR
           reads and level queries. */
        s_external[p][pin] = level ? 1 : 0;
    }
}

void periph_sim_pin_release(char port, int pin)
{
    int p = port_index(port);
    if (p >= 0 && pin >= 0 && pin <= 15)
    {
        /* Releasing returns the pin to its resting level, so PF13 goes back high. */
        s_external[p][pin] = resting_level(p, pin);
    }
}

void periph_sim_set_pin_hook(PeriphSimPinHook hook, void* context)
{
    /* A single hook replaces the previous one; NULL turns it off. */
    s_hook = hook;
    s_hook_context = context;
}
