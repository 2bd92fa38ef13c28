/* The board's SPI NOR flash: a command set of 24-bit addresses, 256-byte
 * pages and 4 KiB sectors, driven through SPI2 and its chip-select line. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* Models a SPI NOR flash on SPI2, with chip select on port 1 pin 12. chip_select, registered as a
   GPIO watcher, opens a transaction on a low level and closes it on a high level. exchange,
   installed as the SPI2 hook, handles each byte in between: byte 0 is the command, bytes 1 to 3
   the address for commands that take one, and the rest data. finish_command applies program and
   erase at deselect, sets a busy count that status reads drain, and records the transaction.
   Misuse is counted in faults rather than rejected. */
enum
{
    /* kNorSpi is passed to periph_sim_set_spi_hook; kNorCsPort and kNorCsPin are compared with
       what the GPIO watcher reports. */
    kNorSpi = 2,
    kNorCsPort = 1, /* GPIOB */
    kNorCsPin = 12,
    kPageSize = 256,
    kSectorSize = 4096,
    /* Size of the transaction record. Transactions beyond it are still counted but not stored. */
    kMaxCommands = 8192,
    /* Status reads that see write-in-progress after each operation. */
    kProgramPolls = 2,
    kSectorErasePolls = 8,
    kBulkErasePolls = 64,
};

enum
{
    kCmdRead = 0x03,
    kCmdProgram = 0x02,
    kCmdSectorErase = 0x20,
    kCmdBulkErase = 0xC7,
    kCmdWriteEnable = 0x06,
    kCmdWriteDisable = 0x04,
    kCmdReadStatus = 0x05,
    kCmdReadId = 0x9F,
};

typedef struct
{
    bool attached;
    bool selected;
    bool write_enabled;
    /* Nonzero while an operation runs. Each status byte read decrements it, and while it is
       nonzero every command except read status is refused. */
    unsigned busy_polls;
    /* The transaction under way. */
    uint32_t bytes; /* clocked since the select */
    uint8_t command;
    uint32_t address;
    /* Set for a refused, unknown or cut-short command. Its bytes are still clocked but have no
       effect, and the record marks the transaction ignored. */
    bool ignored;
    uint8_t page[kPageSize]; /* program data, placed as the chip wraps it */
    /* Marks the columns written in this program transaction, so program_page changes only those
       cells. */
    bool page_used[kPageSize];
    /* Record. */
    size_t command_count;
    PeriphSimNorFaults faults;
} Nor;

static Nor s_nor;
static uint8_t s_memory[PERIPH_SIM_NOR_SIZE];
/* True when s_memory may hold anything besides 0xFF, letting a reset skip the large fill when the
   chip is already erased. It starts true because zeroed static memory is not the erased state. */
static bool s_memory_dirty = true;
static PeriphSimNorCommand s_commands[kMaxCommands];

static bool has_address(uint8_t command)
{
    return command == kCmdRead || command == kCmdProgram || command == kCmdSectorErase;
}

static bool needs_write_enable(uint8_t command)
{
    return command == kCmdProgram || command == kCmdSectorErase || command == kCmdBulkErase;
}

static bool known(uint8_t command)
{
    switch (command)
    {
    case kCmdRead:
    case kCmdProgram:
    case kCmdSectorErase:
    case kCmdBulkErase:
    case kCmdWriteEnable:
    case kCmdWriteDisable:
    case kCmdReadStatus:
    case kCmdReadId:
        return true;
    default:
        return false;
    }
}

/* Bit 0 is write-in-progress and bit 1 the write-enable latch; for example, right after a program
   it reads 0x03. */
static uint8_t status(void)
{
    return (uint8_t)((s_nor.busy_polls > 0 ? 1u : 0u) | (s_nor.write_enabled ? 2u : 0u));
}

/* The order matters: a busy chip refuses a command before write-enable is checked. The command
   byte is stored even when refused, so the record shows what was sent. */
static void start_command(uint8_t command)
{
    s_nor.command = command;
    if (s_nor.busy_polls > 0 && command != kCmdReadStatus)
    {
        ++s_nor.faults.while_busy;
        s_nor.ignored = true;
    }
    else if (needs_write_enable(command) && !s_nor.write_enabled)
    {
        ++s_nor.faults.not_write_enabled;
        s_nor.ignored = true;
    }
    else if (!known(command))
    {
        s_nor.ignored = true;
    }
}

/* Byte n of the transaction, after the command and its address. */
static uint8_t data_byte(uint32_t n, uint8_t out)
{
    /* n counts bytes since select. Data starts at n = 4 because only address-taking commands reach
       here. */
    uint32_t index = n - 4u;
    switch (s_nor.command)
    {
    case kCmdRead:
        /* Reading past the last byte wraps to address 0. */
        return s_memory[(s_nor.address + index) % PERIPH_SIM_NOR_SIZE];
    case kCmdProgram:
    {
        /* Program data wraps within its page. For example, address 0x1F0 with 32 data bytes puts
           the last 16 at columns 0x00 to 0x0F, and a later byte at the same column replaces an
           earlier one. */
        uint32_t column = (s_nor.address + index) % kPageSize;
        s_nor.page[column] = out;
        s_nor.page_used[column] = true;
        return 0xFF;
    }
    default:
        return 0xFF;
    }
}

static uint8_t exchange(void* context, int spi, uint8_t out)
{
    (void)context;
    (void)spi;
    if (!s_nor.selected)
    {
        ++s_nor.faults.deselected_bytes;
        return 0xFF;
    }
    uint32_t n = s_nor.bytes++;
    if (n == 0)
    {
        start_command(out);
        return 0xFF;
    }
    /* Address bytes arrive most significant first. The modulo keeps the running value inside the
       chip, dropping high bits a smaller chip lacks. */
    if (has_address(s_nor.command) && n <= 3)
    {
        s_nor.address = (s_nor.address << 8 | out) % PERIPH_SIM_NOR_SIZE;
        return 0xFF;
    }
    /* Ignored transactions still take their address bytes above, so the record holds the address
       that was sent. */
    if (s_nor.ignored)
    {
        return 0xFF;
    }
    switch (s_nor.command)
    {
    case kCmdReadStatus:
    {
        uint8_t value = status();
        /* The status is taken before the decrement, so the last busy read still reports busy.
           After a program (2 polls), two status bytes read 0x03, and the third reads 0x00 because
           the latch was cleared. */
        if (s_nor.busy_polls > 0 && --s_nor.busy_polls == 0)
        {
            s_nor.write_enabled = false; /* the chip clears it when done */
        }
        return value;
    }
    case kCmdReadId:
        /* Bytes 1 to 3 give bits 23-16, 15-8 and 7-0 of the ID; later bytes read 0xFF. */
        return n <= 3 ? (uint8_t)(PERIPH_SIM_NOR_JEDEC_ID >> (8u * (3u - n))) : 0xFF;
    default:
        break;
    }
    return has_address(s_nor.command) ? data_byte(n, out) : 0xFF;
}

static void program_page(void)
{
    /* A page wrap is counted as a fault but still written, with the wrapped bytes placed at the
       start of the page. */
    uint32_t data_bytes = s_nor.bytes - 4u;
    if (s_nor.address % kPageSize + data_bytes > kPageSize)
    {
        ++s_nor.faults.page_wraps;
    }
    uint32_t page = s_nor.address - s_nor.address % kPageSize;
    bool unerased = false;
    for (int column = 0; column < kPageSize; ++column)
    {
        if (!s_nor.page_used[column])
        {
            continue;
        }
        uint8_t* cell = &s_memory[page + (uint32_t)column];
        /* A cell counts as unerased when the data needs a 1 where the cell holds 0; for example,
           0x0F programmed with 0xF0 becomes 0x00 and is counted. */
        unerased |= (*cell & s_nor.page[column]) != s_nor.page[column];
        *cell &= s_nor.page[column]; /* programming only clears bits */
    }
    if (unerased)
    {
        ++s_nor.faults.unerased_writes;
    }
    s_memory_dirty = true;
    s_nor.busy_polls = kProgramPolls;
}

/* Program and erase start when the chip is deselected after a whole command. */
static void finish_command(void)
{
    /* n is the total number of bytes clocked. Write enable and bulk erase act only at exactly 1
       byte, sector erase at exactly 4, and program at more than 4. A write command of any other
       length is marked ignored. */
    uint32_t n = s_nor.bytes;
    bool acted = false;
    if (!s_nor.ignored)
    {
        switch (s_nor.command)
        {
        case kCmdWriteEnable:
            /* Extra bytes after the command clear the latch rather than set it. */
            s_nor.write_enabled = n == 1;
            break;
        case kCmdWriteDisable:
            s_nor.write_enabled = false;
            break;
        case kCmdProgram:
            if (n > 4)
            {
                program_page();
                acted = true;
            }
            break;
        case kCmdSectorErase:
            if (n == 4)
            {
                /* Rounds down to the 4 KiB sector; for example, address 0x1234 erases 0x1000 to
                   0x1FFF. */
                memset(&s_memory[s_nor.address - s_nor.address % kSectorSize], 0xFF, kSectorSize);
                s_memory_dirty = true;
                s_nor.busy_polls = kSectorErasePolls;
                acted = true;
            }
            break;
        case kCmdBulkErase:
            if (n == 1)
            {
                memset(s_memory, 0xFF, sizeof s_memory);
                /* The whole chip is now erased, so the dirty flag can be cleared. */
                s_memory_dirty = false;
                s_nor.busy_polls = kBulkErasePolls;
                acted = true;
            }
            break;
        default:
            break;
        }
        if (needs_write_enable(s_nor.command) && !acted)
        {
            s_nor.ignored = true; /* cut short: the chip does nothing */
        }
    }
    if (s_nor.command_count < kMaxCommands)
    {
        PeriphSimNorCommand* entry = &s_commands[s_nor.command_count];
        entry->command = s_nor.command;
        entry->address = has_address(s_nor.command) ? s_nor.address : 0;
        uint32_t header = has_address(s_nor.command) ? 4u : 1u;
        /* Only data bytes are counted; for example, a read with 4 header bytes and 16 data bytes
           records 16. */
        entry->length = n > header ? n - header : 0;
        entry->ignored = s_nor.ignored;
    }
    /* Counted even when the record is full, so the count can exceed kMaxCommands;
       periph_sim_nor_command checks both bounds. */
    ++s_nor.command_count;
}

/* A low level selects and clears the per-transaction state; a high level deselects and finishes
   the command if any byte was clocked. Selecting while already selected is counted and otherwise
   ignored, so the open transaction goes on. */
static void chip_select(void* context, int port, int pin, int level)
{
    (void)context;
    if (!s_nor.attached || port != kNorCsPort || pin != kNorCsPin)
    {
        return;
    }
    if (level == 0)
    {
        if (s_nor.selected)
        {
            ++s_nor.faults.interleaved; /* the chip sees one stream of bytes */
            return;
        }
        s_nor.selected = true;
        s_nor.bytes = 0;
        s_nor.address = 0;
        s_nor.ignored = false;
        memset(s_nor.page_used, 0, sizeof s_nor.page_used);
        return;
    }
    if (s_nor.selected)
    {
        s_nor.selected = false;
        if (s_nor.bytes > 0)
        {
            finish_command();
        }
    }
}

void sim_spi_nor_reset(void)
{
    /* Clears state, record and faults, then registers the chip-select watcher again and reattaches
       to SPI2. */
    memset(&s_nor, 0, sizeof s_nor);
    if (s_memory_dirty)
    {
        memset(s_memory, 0xFF, sizeof s_memory);
        s_memory_dirty = false;
    }
    sim_gpio_watch(chip_select, NULL);
    periph_sim_nor_attach(true);
}

void periph_sim_nor_attach(bool attached)
{
    /* Dropping selection here abandons any open transaction without finishing it, and detaching
       removes the SPI2 hook. */
    s_nor.attached = attached;
    s_nor.selected = false;
    periph_sim_set_spi_hook(kNorSpi, attached ? exchange : NULL, NULL);
}

size_t periph_sim_nor_command_count(void)
{
    return s_nor.command_count;
}

PeriphSimNorCommand periph_sim_nor_command(size_t index)
{
    PeriphSimNorCommand none = {0, 0, 0, false};
    return index < s_nor.command_count && index < kMaxCommands ? s_commands[index] : none;
}

void periph_sim_nor_clear_commands(void)
{
    s_nor.command_count = 0;
}

PeriphSimNorFaults periph_sim_nor_faults(void)
{
    return s_nor.faults;
}

static bool inside_chip(uint32_t address, size_t count)
{
    /* Compares count with the room left, so address + count is never computed. A zero count at the
       very end is accepted. */
    return address <= PERIPH_SIM_NOR_SIZE && count <= PERIPH_SIM_NOR_SIZE - address;
}

int periph_sim_nor_read(uint32_t address, void* out, size_t count)
{
    if (!inside_chip(address, count))
    {
        return 0;
    }
    memcpy(out, s_memory + address, count);
    return 1;
}

int periph_sim_nor_load(uint32_t address, const void* data, size_t count)
{
    if (!inside_chip(address, count))
    {
        return 0;
    }
    memcpy(s_memory + address, data, count);
    s_memory_dirty = true;
    return 1;
}
