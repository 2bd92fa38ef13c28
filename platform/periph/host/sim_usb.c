/* The USB device block: endpoint registers with their toggle and clear-on-0
 * bits, the interrupt status the hardware derives from them, the packet
 * memory, the unique id, and a host side that sends set-up and OUT packets
 * and takes IN packets. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* kEndpoints is the number of endpoint registers scanned. kEventBits keeps the upper byte, where
   pending_events pairs each ISTR flag with the CNTR bit at the same position. kServiceLimit caps
   how many times one service pass raises the interrupt. */
enum
{
    kEndpoints = 8,
    kEventBits = 0xFF00u,
    kServiceLimit = 64
};

/* A write flips a toggle bit only where the written bit is 1 (old XOR written), so writing 0
   leaves it as it is. A clear bit stays set only where both the old and the written bit are 1, so
   writing 0 clears it. */
static const uint32_t kToggleBits =
    USB_EP_DTOG_RX | USB_EP_STAT_RX | USB_EP_DTOG_TX | USB_EP_STAT_TX;
static const uint32_t kClearBits = USB_EP_CTR_RX | USB_EP_CTR_TX;

static uint32_t s_istr; /* the flags the device clears by writing 0 */

/* 4-byte aligned so it can be read as words; periph_sim_set_unique_id writes the unique id here at
   UID_BASE - kSimSysmemBase. */
_Alignas(4) uint8_t periph_host_sysmem[kSimSysmemSize];

static volatile uint32_t* ep_reg(int ep)
{
    return &USB->EPR[ep];
}

/* Maps a register address back to its endpoint number by comparing it with each EPR slot. It
   returns -1 for any other register, and sim_usb_write uses that to choose its path. */
static int ep_index(const volatile uint32_t* reg)
{
    for (int ep = 0; ep < kEndpoints; ++ep)
    {
        if (reg == ep_reg(ep))
        {
            return ep;
        }
    }
    return -1;
}

/* Applies a write from the device side with the chip's per-bit rules. */
void sim_usb_write(volatile uint32_t* reg, uint32_t value)
{
    const int ep = ep_index(reg);
    if (ep >= 0)
    {
        const uint32_t old = *reg;
        /* EA, KIND and TYPE are taken from the value, while SETUP always keeps its old state. For
           example, old STAT_RX 2 with 1 written into that field gives 2 ^ 1 = 3. */
        uint32_t next = (value & (USB_EP_EA | USB_EP_KIND | USB_EP_TYPE)) | (old & USB_EP_SETUP);
        next |= (old & kToggleBits) ^ (value & kToggleBits);
        next |= old & value & kClearBits;
        *reg = next;
        return;
    }
    /* Only the event flags live in s_istr. Writing 0 clears a flag and writing 1 leaves it, so a
       write of ~RESET clears RESET alone. */
    if (reg == &USB->ISTR)
    {
        s_istr &= value;
        return;
    }
    *reg = value & 0xFFFFu;
    if (reg == &USB->CNTR)
    {
        sim_usb_service(); /* an event unmasked while flagged */
    }
}

uint32_t sim_usb_read(const volatile uint32_t* reg)
{
    if (reg == &USB->ISTR)
    {
        /* CTR, DIR and EP_ID are never read from s_istr. They come from the lowest-numbered
           endpoint with CTR_RX or CTR_TX set. Endpoint 2 with only CTR_TX gives CTR | 2 with DIR
           clear. */
        uint32_t istr = s_istr & ~(USB_ISTR_CTR | USB_ISTR_DIR | USB_ISTR_EP_ID);
        for (int ep = 0; ep < kEndpoints; ++ep)
        {
            const uint32_t epr = *ep_reg(ep);
            if (epr & (USB_EP_CTR_RX | USB_EP_CTR_TX))
            {
                istr |= USB_ISTR_CTR | (uint32_t)ep | ((epr & USB_EP_CTR_RX) ? USB_ISTR_DIR : 0u);
                break;
            }
        }
        return istr;
    }
    return *reg;
}

/* Reads through sim_usb_read so the derived transfer flags count as well as the stored ones. */
static uint32_t pending_events(void)
{
    return sim_usb_read(&USB->ISTR) & USB->CNTR & kEventBits;
}

void sim_usb_service(void)
{
    static bool s_serving; /* the handler's own register writes do not nest it */
    if (s_serving)
    {
        return;
    }
    s_serving = true;
    sim_core_enter_interrupt();
    /* Pending events are re-read each round, so a handler that clears its flag ends the loop; the
       limit bounds a handler that does not. */
    for (int round = 0; round < kServiceLimit && pending_events() != 0; ++round)
    {
        if (sim_core_stopped() || !sim_irq_enabled(USB_LP_CAN1_RX0_IRQn))
        {
            break;
        }
        /* With interrupts masked, the IRQ is left pending and not raised. */
        if (sim_irq_masked())
        {
            sim_irq_pend(USB_LP_CAN1_RX0_IRQn);
            break;
        }
        sim_irq_raise(USB_LP_CAN1_RX0_IRQn);
    }
    if (pending_events() != 0 && !sim_core_stopped() && sim_irq_enabled(USB_LP_CAN1_RX0_IRQn) &&
        !sim_irq_masked())
    {
        /* The handler never clears what it is entered for: on the chip it
         * is entered again at once, for ever. */
        sim_log("irq %d never cleared", (int)USB_LP_CAN1_RX0_IRQn);
        /* The core header defines the argument as whether the loop reloads the watchdog; 0 records
           a loop that does not. */
        periph_host_park(0u);
    }
    sim_core_leave_interrupt();
    s_serving = false;
}

/* Clears the event flags and the whole system memory, which includes the unique id; endpoint
   registers are not touched here. */
void sim_usb_reset(void)
{
    s_istr = 0;
    memset(periph_host_sysmem, 0, sizeof periph_host_sysmem);
}

/* ---- Packet memory, as the device core sees it: half-words at word spacing ---- */

static volatile uint16_t* pma_cell(uint32_t offset)
{
    /* The offset is forced even within USB_PMA_SIZE and then doubled, because each half-word sits
       at word spacing. Offset 6 lands 12 bytes past USB_PMA_BASE, and offset 7 also lands on cell
       6. */
    return (volatile uint16_t*)PERIPH_BUS_PTR(USB_PMA_BASE + (offset & (USB_PMA_SIZE - 2u)) * 2u);
}

uint16_t periph_sim_usb_pma_read16(uint32_t offset)
{
    return *pma_cell(offset);
}

static uint32_t btable_entry(int ep, uint32_t field)
{
    /* BTABLE is aligned down to 8, with 8 bytes per endpoint. Field 0 is the TX address, 2 the TX
       count, 4 the RX address and 6 the RX count. With BTABLE 0, endpoint 1 field 6 is at 14. */
    return (USB->BTABLE & 0xFFF8u) + (uint32_t)ep * 8u + field;
}

PeriphSimUsbBuffers periph_sim_usb_buffers(int ep)
{
    PeriphSimUsbBuffers b = {0};
    /* An endpoint outside 0..7 gives an all-zero description, so its rx_size of 0 accepts only
       empty packets. */
    if (ep < 0 || ep >= kEndpoints)
    {
        return b;
    }
    b.tx_address = *pma_cell(btable_entry(ep, 0));
    b.tx_count = *pma_cell(btable_entry(ep, 2)) & USB_COUNT_RX_COUNT;
    b.rx_address = *pma_cell(btable_entry(ep, 4));
    const uint16_t rx = *pma_cell(btable_entry(ep, 6));
    const uint32_t blocks = (rx >> USB_COUNT_RX_NUM_BLOCK_Pos) & 0x1Fu;
    /* When BL_SIZE is set, blocks of 32 bytes are counted from one: 1 gives 64. Otherwise blocks
       counts 2-byte units: 4 gives 8. */
    b.rx_size = (rx & USB_COUNT_RX_BL_SIZE) ? (blocks + 1u) * 32u : blocks * 2u;
    b.type = (uint16_t)(*ep_reg(ep) & USB_EP_TYPE);
    b.address_field = (uint16_t)(*ep_reg(ep) & USB_EP_EA);
    return b;
}

int periph_sim_usb_rx_status(int ep)
{
    /* Gives the 2-bit receive field, 0..3; the host side sends OUT data only when it is 3. The
       endpoint number is not range-checked here. */
    return (int)((*ep_reg(ep) & USB_EP_STAT_RX) >> 12);
}
int periph_sim_usb_tx_status(int ep)
{
    return (int)((*ep_reg(ep) & USB_EP_STAT_TX) >> 4);
}
uint32_t periph_sim_usb_device_address(void)
{
    return USB->DADDR;
}

static void flag_event(uint32_t flags)
{
    /* Sets the flags and then serves them, so an enabled handler runs before the call returns. */
    s_istr |= flags;
    sim_usb_service();
}

void periph_sim_usb_bus_reset(void)
{
    flag_event(USB_ISTR_RESET);
}
void periph_sim_usb_suspend(void)
{
    /* A suspend also flags ESOF. */
    flag_event(USB_ISTR_SUSP | USB_ISTR_ESOF);
}
void periph_sim_usb_wake_up(void)
{
    flag_event(USB_ISTR_WKUP);
}

/* The host's packet lands in the endpoint's receive buffer; the endpoint
 * then NAKs until the device re-arms it. */
static int deliver(int ep, const uint8_t* data, size_t count, bool setup)
{
    volatile uint32_t* reg = ep_reg(ep);
    const PeriphSimUsbBuffers b = periph_sim_usb_buffers(ep);
    /* A packet longer than the buffer is refused with nothing written and 0 returned; a packet of
       exactly rx_size fits. */
    if (count > b.rx_size)
    {
        return 0;
    }
    /* Bytes are packed low byte first, with the last odd byte padded by 0. Bytes 12 34 56 become
       cells 0x3412 and 0x0056. */
    for (size_t i = 0; i < count; i += 2)
    {
        const uint16_t low = data[i];
        const uint16_t high = i + 1 < count ? data[i + 1] : 0u;
        *pma_cell(b.rx_address + (uint32_t)i) = (uint16_t)(low | (high << 8));
    }
    /* Only the COUNT bits are replaced; the block-size bits the device set keep their values. */
    volatile uint16_t* count_cell = pma_cell(btable_entry(ep, 6));
    *count_cell = (uint16_t)((*count_cell & ~USB_COUNT_RX_COUNT) | count);
    /* Written straight to the register, bypassing sim_usb_write's toggle rules. STAT_RX becomes
       NAK, CTR_RX is raised, and SETUP is set only for set-up packets. */
    uint32_t epr = (*reg & ~(USB_EP_STAT_RX | USB_EP_SETUP)) | USB_EP_RX_NAK | USB_EP_CTR_RX;
    if (setup)
    {
        epr |= USB_EP_SETUP;
    }
    *reg = epr;
    return 1;
}

int periph_sim_usb_setup(const uint8_t packet[8])
{
    /* A set-up packet goes to endpoint 0 whatever its receive status, unlike periph_sim_usb_out.
       The device is served even when the packet is refused. */
    const int taken = deliver(0, packet, 8, true);
    sim_usb_service();
    return taken;
}

int periph_sim_usb_out(int ep, const uint8_t* data, size_t count)
{
    /* Returns 0 for a bad endpoint, an endpoint not at receive status 3, or a packet too long for
       its buffer, and 1 when the packet is taken. */
    if (ep < 0 || ep >= kEndpoints || periph_sim_usb_rx_status(ep) != 3)
    {
        return 0;
    }
    const int taken = deliver(ep, data, count, false);
    sim_usb_service();
    return taken;
}

long periph_sim_usb_in(int ep, uint8_t* out, size_t max)
{
    /* Returns -1 unless the transmit status is 3. */
    if (ep < 0 || ep >= kEndpoints || periph_sim_usb_tx_status(ep) != 3)
    {
        return -1;
    }
    volatile uint32_t* reg = ep_reg(ep);
    const PeriphSimUsbBuffers b = periph_sim_usb_buffers(ep);
    /* The full tx_count is returned while at most max bytes are copied, so a result above max
       means the packet was cut short. */
    size_t count = b.tx_count;
    for (size_t i = 0; i < count && i < max; ++i)
    {
        /* Byte i comes from the cell at the even offset below it: the low byte when i is even, the
           high byte when it is odd. */
        const uint16_t cell = *pma_cell(b.tx_address + (uint32_t)(i & ~(size_t)1u));
        out[i] = (uint8_t)((i & 1u) ? cell >> 8 : cell);
    }
    *reg = (*reg & ~USB_EP_STAT_TX) | USB_EP_TX_NAK | USB_EP_CTR_TX;
    sim_usb_service();
    return (long)count;
}

void periph_sim_set_unique_id(const uint8_t id[12])
{
    /* Copies exactly 12 bytes; sim_usb_reset zeroes them again. */
    memcpy(periph_host_sysmem + (UID_BASE - kSimSysmemBase), id, 12);
}
