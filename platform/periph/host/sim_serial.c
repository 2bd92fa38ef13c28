/* Serial lines (USART1-3, UART4-5) and SPI1-3 as byte streams the tests feed and read. */
#include <stdlib.h>
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

enum
{
    kRxCapacity = 4096,
    kTxCapacity = 65536,
    /* Bit 8 lies above any byte value, so the end-of-frame mark can share a uint16_t queue entry
       with its byte. */
    kEndOfFrame = 0x100,
    /* Limits how many times one serve_line call runs the handler. */
    kServiceLimit = 10000
};

/* Only these flags clear by writing 0 to SR; writing 1 never sets any flag. */
static const uint32_t kClearableStatus = USART_SR_RXNE | USART_SR_TC | USART_SR_LBD | USART_SR_CTS;

typedef struct
{
    uint16_t rx[kRxCapacity]; /* byte, plus kEndOfFrame on a frame's last byte */
    size_t rx_head;
    /* Queued entries sit at (rx_head + i) % kRxCapacity for i below rx_count. */
    size_t rx_count;
    bool idle_armed;   /* the byte in DR ended a frame */
    bool idle_sr_read; /* status read while idle was set */
    uint8_t tx[kTxCapacity];
    size_t tx_count;
    /* Keeps counting after tx fills up or is taken, so serve_line can tell that a handler sent
       something. */
    unsigned long tx_total;
    PeriphSimUartHook hook;
    void* hook_context;
} Line;

static Line s_lines[kSimUarts];
/* Something changed on a line since the last look found no interrupt to take:
 * the software's steps look again only then. */
static bool s_maybe_waiting;
static USART_TypeDef* const kUarts[kSimUarts] = {USART1, USART2, USART3, UART4, UART5};
static const int kUartIrq[kSimUarts] = {USART1_IRQn, USART2_IRQn, USART3_IRQn, UART4_IRQn,
                                        UART5_IRQn};

/* Only the periph_sim_ entry points go through this check; the sim_ register paths index the
   tables directly and need a line from 1 to 5. */
static Line* line_of(int line)
{
    return (line >= 1 && line <= kSimUarts) ? &s_lines[line - 1] : NULL;
}

/* Used at start-up and after an RCC reset has zeroed the block. Queued input and captured output
   are kept, and TXE|TC make the transmitter look ready. */
void sim_uart_reset_block(int line)
{
    Line* l = line_of(line);
    if (l == NULL)
    {
        return;
    }
    kUarts[line - 1]->SR = USART_SR_TXE | USART_SR_TC;
    l->idle_armed = false;
    l->idle_sr_read = false;
    s_maybe_waiting = true;
}

void sim_uart_reset(void)
{
    memset(s_lines, 0, sizeof s_lines);
    for (int line = 1; line <= kSimUarts; ++line)
    {
        sim_uart_reset_block(line);
    }
}

static bool receiving(const USART_TypeDef* u)
{
    return (u->CR1 & (USART_CR1_UE | USART_CR1_RE)) == (USART_CR1_UE | USART_CR1_RE);
}

/* Moves the next waiting byte into DR once the previous one was taken and
 * the line has gone idle after a frame. */
static void pump(int line)
{
    Line* l = &s_lines[line - 1];
    USART_TypeDef* u = kUarts[line - 1];
    /* A line that handles idle by interrupt sees the next frame only after
     * its handler has taken the idle flag (frames never overlap in time). */
    bool idle_pending = (u->SR & USART_SR_IDLE) && (u->CR1 & USART_CR1_IDLEIE);
    /* Bytes stay queued while the receiver or the USART is off, while the data register still
       holds an unread byte, or while an interrupt-handled idle flag is set. */
    if (!receiving(u) || (u->SR & USART_SR_RXNE) || idle_pending || l->rx_count == 0)
    {
        return;
    }
    uint16_t entry = l->rx[l->rx_head];
    l->rx_head = (l->rx_head + 1) % kRxCapacity;
    --l->rx_count;
    u->DR = entry & 0xFFu;
    u->SR |= USART_SR_RXNE;
    /* Only the low 8 bits reach DR; the end-of-frame mark is carried in idle_armed until the byte
       is read. */
    l->idle_armed = (entry & kEndOfFrame) != 0;
}

void sim_uart_write(int line, volatile uint32_t* reg, uint32_t value)
{
    Line* l = &s_lines[line - 1];
    USART_TypeDef* u = kUarts[line - 1];
    s_maybe_waiting = true;
    if (reg == &u->SR)
    {
        /* Example: writing ~USART_SR_RXNE clears RXNE and leaves TC, LBD and CTS as they were. */
        u->SR &= value | ~kClearableStatus;
        return;
    }
    if (reg == &u->DR)
    {
        /* While UE or TE is off the byte is dropped without being captured, hooked or passed to
           the servo bus. */
        if ((u->CR1 & (USART_CR1_UE | USART_CR1_TE)) != (USART_CR1_UE | USART_CR1_TE))
        {
            return; /* transmitter off: nothing leaves */
        }
        uint8_t byte = (uint8_t)value;
        if (l->tx_count < kTxCapacity)
        {
            l->tx[l->tx_count++] = byte;
        }
        ++l->tx_total;
        /* Sending finishes at once, so TXE and TC are set again right after each write. */
        u->SR |= USART_SR_TXE | USART_SR_TC;
        if (l->hook != NULL)
        {
            l->hook(l->hook_context, line, byte);
        }
        /* The servo model decides from its direction pin whether the byte reaches the bus. */
        if (line == 4)
        {
            sim_servo_byte(byte);
        }
        return;
    }
    uint32_t before = *reg;
    *reg = value;
    /* Logs only when UE goes from 0 to 1, not on every CR1 write. */
    if (reg == &u->CR1 && !(before & USART_CR1_UE) && (value & USART_CR1_UE))
    {
        static const char* const kNames[] = {"usart1", "usart2", "usart3", "uart4", "uart5"};
        sim_log("%s on", kNames[line - 1]);
    }
}

uint32_t sim_uart_read(int line, const volatile uint32_t* reg)
{
    Line* l = &s_lines[line - 1];
    USART_TypeDef* u = kUarts[line - 1];
    s_maybe_waiting = true;
    if (reg == &u->SR)
    {
        /* Pumping first means a queued byte shows up as RXNE on this status read. */
        pump(line);
        if (u->SR & USART_SR_IDLE)
        {
            l->idle_sr_read = true;
        }
        return u->SR;
    }
    if (reg == &u->DR)
    {
        uint32_t value = u->DR;
        if (u->SR & USART_SR_RXNE)
        {
            u->SR &= ~USART_SR_RXNE;
            if (l->idle_armed)
            {
                l->idle_armed = false;
                u->SR |= USART_SR_IDLE;
                l->idle_sr_read = false;
            }
        }
        else if ((u->SR & USART_SR_IDLE) && l->idle_sr_read)
        {
            u->SR &= ~USART_SR_IDLE; /* status then data read clears idle */
            l->idle_sr_read = false;
        }
        /* The next queued byte is made ready for the following read. */
        pump(line);
        return value;
    }
    return *reg;
}

static bool interrupt_wanted(const USART_TypeDef* u)
{
    uint32_t sr = u->SR;
    uint32_t cr1 = u->CR1;
    return ((cr1 & USART_CR1_RXNEIE) && (sr & USART_SR_RXNE)) ||
           ((cr1 & USART_CR1_IDLEIE) && (sr & USART_SR_IDLE)) ||
           ((cr1 & USART_CR1_TXEIE) && (sr & USART_SR_TXE)) ||
           ((cr1 & USART_CR1_TCIE) && (sr & USART_SR_TC));
}

/* Runs the line's interrupt for as long as its flags ask for it. */
static void serve_line(int line)
{
    Line* l = &s_lines[line - 1];
    USART_TypeDef* u = kUarts[line - 1];
    /* Each round pumps first, so a handler that reads DR is offered the next queued byte in the
       next round. */
    for (int round = 0; round < kServiceLimit; ++round)
    {
        pump(line);
        if (!(u->CR1 & USART_CR1_UE) || !interrupt_wanted(u) ||
            !sim_irq_enabled(kUartIrq[line - 1]))
        {
            break;
        }
        /* With interrupts masked the line is marked pending instead of run. */
        if (sim_irq_masked())
        {
            sim_irq_pend(kUartIrq[line - 1]);
            break;
        }
        uint32_t sr = u->SR;
        size_t waiting = l->rx_count;
        unsigned long sent = l->tx_total;
        sim_irq_raise(kUartIrq[line - 1]);
        /* Example: with TXEIE set, a handler that only reads SR changes nothing, so the loop stops
           after one round instead of running 10000. */
        if (u->SR == sr && l->rx_count == waiting && l->tx_total == sent)
        {
            break; /* the handler left the flags as they were: it would run forever */
        }
    }
}

void sim_uart_service(void)
{
    for (int line = 1; line <= kSimUarts; ++line)
    {
        serve_line(line);
    }
}

/* A flag the line's interrupt is enabled for, or a received byte that sets
 * one the moment it moves into the data register. */
static bool would_enter(int line)
{
    const Line* l = &s_lines[line - 1];
    const USART_TypeDef* u = kUarts[line - 1];
    if (!(u->CR1 & USART_CR1_UE) || !sim_irq_enabled(kUartIrq[line - 1]))
    {
        return false;
    }
    /* A queued byte with RXNEIE counts as well, because pump would raise RXNE as soon as it moves
       into DR. */
    return interrupt_wanted(u) ||
           (l->rx_count > 0 && receiving(u) && (u->CR1 & USART_CR1_RXNEIE) != 0);
}

void sim_uart_take_waiting(void)
{
    if (!s_maybe_waiting)
    {
        return;
    }
    bool served = false;
    bool held_back = false;
    for (int line = 1; line <= kSimUarts; ++line)
    {
        if (!would_enter(line))
        {
            continue;
        }
        /* Lines held back by BASEPRI keep s_maybe_waiting set so they are checked again. */
        if (sim_irq_held_by_basepri(kUartIrq[line - 1]))
        {
            held_back = true; /* looked at again at the next step */
            continue;
        }
        served = true;
        serve_line(line);
    }
    /* The flag is cleared only when a full pass found no line to serve and none held back. */
    if (!served && !held_back)
    {
        s_maybe_waiting = false;
    }
}

bool sim_uart_maybe_waiting(void)
{
    return s_maybe_waiting;
}

/* Runs every line without the s_maybe_waiting shortcut. */
void periph_sim_uart_deliver(void)
{
    sim_uart_service();
}

void periph_sim_uart_inject(int line, const uint8_t* bytes, size_t count)
{
    Line* l = line_of(line);
    if (l == NULL || bytes == NULL)
    {
        return;
    }
    for (size_t i = 0; i < count && l->rx_count < kRxCapacity; ++i)
    {
        uint16_t entry = bytes[i];
        /* Only the last byte of each call is marked as a frame end, so one call is one frame;
           bytes past the ring capacity are dropped. */
        if (i + 1 == count)
        {
            entry |= kEndOfFrame;
        }
        l->rx[(l->rx_head + l->rx_count) % kRxCapacity] = entry;
        ++l->rx_count;
    }
    s_maybe_waiting = true;
}

size_t periph_sim_uart_rx_pending(int line)
{
    Line* l = line_of(line);
    if (l == NULL)
    {
        return 0;
    }
    /* Counts the unread byte in DR as well as the queue. */
    return l->rx_count + ((kUarts[line - 1]->SR & USART_SR_RXNE) ? 1u : 0u);
}

size_t periph_sim_uart_tx_count(int line)
{
    Line* l = line_of(line);
    return l == NULL ? 0 : l->tx_count;
}

size_t periph_sim_uart_tx_take(int line, uint8_t* out, size_t max)
{
    Line* l = line_of(line);
    if (l == NULL)
    {
        return 0;
    }
    size_t n = l->tx_count < max ? l->tx_count : max;
    if (out != NULL)
    {
        memcpy(out, l->tx, n);
    }
    /* Example: with 10 bytes captured and max 4, four are returned and the other six move to the
       front. A NULL out just discards the bytes. */
    memmove(l->tx, l->tx + n, l->tx_count - n);
    l->tx_count -= n;
    return n;
}

void periph_sim_set_uart_hook(int line, PeriphSimUartHook hook, void* context)
{
    Line* l = line_of(line);
    if (l != NULL)
    {
        l->hook = hook;
        l->hook_context = context;
    }
}

uint32_t periph_sim_uart_baud(int line)
{
    if (line_of(line) == NULL || kUarts[line - 1]->BRR == 0)
    {
        return 0;
    }
    RCC_ClocksTypeDef clocks;
    RCC_GetClocksFreq(&clocks);
    uint32_t clock = line == 1 ? clocks.PCLK2_Frequency : clocks.PCLK1_Frequency;
    return (clock + kUarts[line - 1]->BRR / 2u) / kUarts[line - 1]->BRR;
}

/* ---- SPI ---- */

typedef struct
{
    PeriphSimSpiHook hook;
    void* context;
    /* The hook's answer to the last data write, returned by the next DR read. */
    uint16_t received;
} Spi;

static Spi s_spis[kSimSpis];
static SPI_TypeDef* const kSpis[kSimSpis] = {SPI1, SPI2, SPI3};

void sim_spi_reset(void)
{
    memset(s_spis, 0, sizeof s_spis);
    for (int i = 0; i < kSimSpis; ++i)
    {
        kSpis[i]->SR = SPI_SR_TXE;
        kSpis[i]->CRCPR = 7;
    }
}

void sim_spi_write(int spi, volatile uint32_t* reg, uint32_t value)
{
    Spi* s = &s_spis[spi - 1];
    SPI_TypeDef* regs = kSpis[spi - 1];
    if (reg == &regs->DR)
    {
        if (!(regs->CR1 & SPI_CR1_SPE))
        {
            return;
        }
        /* Data writes are dropped while SPE is off. The exchange happens at once, and with no hook
           the received byte is 0xFF. */
        uint8_t in = s->hook != NULL ? s->hook(s->context, spi, (uint8_t)value) : 0xFFu;
        if (regs->SR & SPI_SR_RXNE)
        {
            /* The new byte still replaces the unread one. */
            regs->SR |= SPI_SR_OVR; /* the previous byte was never read */
        }
        s->received = in;
        regs->SR |= SPI_SR_RXNE | SPI_SR_TXE;
        return;
    }
    if (reg == &regs->SR)
    {
        regs->SR =
            (regs->SR & ~0x10u) | (value & 0x10u & regs->SR); /* only CRCERR clears by writing 0 */
        return;
    }
    *reg = value;
}

uint32_t sim_spi_read(int spi, const volatile uint32_t* reg)
{
    SPI_TypeDef* regs = kSpis[spi - 1];
    if (reg == &regs->DR)
    {
        /* Reading DR clears RXNE only; OVR stays set. */
        regs->SR &= ~SPI_SR_RXNE;
        return s_spis[spi - 1].received;
    }
    return *reg;
}

void periph_sim_set_spi_hook(int spi, PeriphSimSpiHook hook, void* context)
{
    if (spi >= 1 && spi <= kSimSpis)
    {
        s_spis[spi - 1].hook = hook;
        s_spis[spi - 1].context = context;
    }
}
