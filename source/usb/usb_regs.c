/* Register access of the USB block. An endpoint register is written with its
 * CTR bits set (writing 1 keeps them) and its toggle bits 0 (writing 0 keeps
 * them), except for the bits a call means to change. */
#include "usb_regs.h"

#include "stm32f10x.h"

enum
{
    /* Each entry holds four 16-bit fields: send address at 0, send count at 2, receive address at
       4, receive count at 6. */
    kBufferTableEntry = 8
};

static const uint16_t kKeep = USB_EP_CTR_RX | USB_EP_CTR_TX;
/* Bits a write sets exactly as given; STAT and DTOG are left out, so the 0 written to them keeps
   them. */
static const uint16_t kPlainBits = USB_EP_EA | USB_EP_KIND | USB_EP_TYPE;

static volatile uint16_t* pma(uint16_t offset)
{
    /* Each 16-bit packet-memory word sits at a 32-bit stride, so offset 0x18 maps to base plus
       0x30; the mask clears bit 0. */
    return (volatile uint16_t*)PERIPH_BUS_PTR(USB_PMA_BASE +
                                              (uint32_t)(offset & (USB_PMA_SIZE - 2u)) * 2u);
}

static uint16_t pma_get(uint16_t offset)
{
    return (uint16_t)PERIPH_READ(*pma(offset));
}
static void pma_put(uint16_t offset, uint16_t value)
{
    PERIPH_WRITE(*pma(offset), value);
}

static uint16_t btable(void)
{
    /* The table is 8-byte aligned, so the low three bits are dropped. */
    return (uint16_t)(PERIPH_READ(USB->BTABLE) & 0xFFF8u);
}
static uint16_t entry(uint8_t ep, uint16_t field)
{
    return (uint16_t)(btable() + ep * kBufferTableEntry + field);
}

uint16_t GetEPReg(uint8_t ep)
{
    return (uint16_t)PERIPH_READ(USB->EPR[ep]);
}

static void write_ep(uint8_t ep, uint16_t value)
{
    PERIPH_WRITE(USB->EPR[ep], value);
}

void SetCNTR(uint16_t value)
{
    PERIPH_WRITE(USB->CNTR, value);
}
uint16_t GetCNTR(void)
{
    return (uint16_t)PERIPH_READ(USB->CNTR);
}
uint16_t GetISTR(void)
{
    return (uint16_t)PERIPH_READ(USB->ISTR);
}
void ClearISTR(uint16_t flags)
{
    /* ISTR flags clear on a written 0, so only the given flags become 0 and the rest are written
       as 1. */
    PERIPH_WRITE(USB->ISTR, (uint16_t)~flags);
}
void SetBTABLE(uint16_t offset)
{
    PERIPH_WRITE(USB->BTABLE, offset & 0xFFF8u);
}
void SetDeviceAddress(uint8_t address)
{
    PERIPH_WRITE(USB->DADDR, (address & USB_DADDR_ADD) | USB_DADDR_EF);
}

void SetEPType(uint8_t ep, uint16_t type)
{
    /* Keeps EA and KIND and replaces TYPE only. */
    write_ep(ep, (uint16_t)((GetEPReg(ep) & (kPlainBits & ~USB_EP_TYPE)) | (type & USB_EP_TYPE) |
                            kKeep));
}

void SetEPAddress(uint8_t ep, uint8_t address)
{
    write_ep(
        ep, (uint16_t)((GetEPReg(ep) & (kPlainBits & ~USB_EP_EA)) | (address & USB_EP_EA) | kKeep));
}

void SetEPTxStatus(uint8_t ep, uint16_t status)
{
    const uint16_t reg = GetEPReg(ep);
    /* A written 1 flips a toggle bit, so the XOR flips only the bits that differ. Example: NAK
       (10) to VALID (11) gives 01, flipping the low bit. */
    write_ep(ep, (uint16_t)((reg & kPlainBits) | kKeep | ((reg ^ status) & USB_EP_STAT_TX)));
}

void SetEPRxStatus(uint8_t ep, uint16_t status)
{
    const uint16_t reg = GetEPReg(ep);
    write_ep(ep, (uint16_t)((reg & kPlainBits) | kKeep | ((reg ^ status) & USB_EP_STAT_RX)));
}

uint16_t GetEPTxStatus(uint8_t ep)
{
    return GetEPReg(ep) & USB_EP_STAT_TX;
}
uint16_t GetEPRxStatus(uint8_t ep)
{
    return GetEPReg(ep) & USB_EP_STAT_RX;
}
void SetEPTxValid(uint8_t ep)
{
    SetEPTxStatus(ep, USB_EP_TX_VALID);
}
void SetEPRxValid(uint8_t ep)
{
    SetEPRxStatus(ep, USB_EP_RX_VALID);
}

void ClearEP_CTR_RX(uint8_t ep)
{
    /* Writes 0 to CTR_RX to clear it and 1 to CTR_TX to keep it. */
    write_ep(ep, (uint16_t)((GetEPReg(ep) & kPlainBits) | USB_EP_CTR_TX));
}
void ClearEP_CTR_TX(uint8_t ep)
{
    write_ep(ep, (uint16_t)((GetEPReg(ep) & kPlainBits) | USB_EP_CTR_RX));
}

void Clear_Status_Out(uint8_t ep)
{
    /* Drops KIND and keeps EA and TYPE, with both CTR bits kept. */
    write_ep(ep, (uint16_t)((GetEPReg(ep) & (kPlainBits & ~USB_EP_KIND)) | kKeep));
}

void SetEPTxAddr(uint8_t ep, uint16_t offset)
{
    pma_put(entry(ep, 0), offset & 0xFFFEu);
}
void SetEPRxAddr(uint8_t ep, uint16_t offset)
{
    pma_put(entry(ep, 4), offset & 0xFFFEu);
}
uint16_t GetEPTxAddr(uint8_t ep)
{
    return pma_get(entry(ep, 0));
}
uint16_t GetEPRxAddr(uint8_t ep)
{
    return pma_get(entry(ep, 4));
}
void SetEPTxCount(uint8_t ep, uint16_t count)
{
    pma_put(entry(ep, 2), count & USB_COUNT_RX_COUNT);
}

void SetEPRxCount(uint8_t ep, uint16_t size)
{
    uint16_t field;
    if (size > 62u)
    {
        /* Above 62 bytes the field counts 32-byte blocks, minus one: 64 gives 2 blocks and the
           field value 1, and 100 rounds up to 4 blocks (128 bytes). */
        const uint16_t blocks = (uint16_t)((size + 31u) / 32u);
        field = (uint16_t)(USB_COUNT_RX_BL_SIZE | ((blocks - 1u) << USB_COUNT_RX_NUM_BLOCK_Pos));
    }
    else
    {
        /* Otherwise it counts 2-byte blocks: 62 gives 31, 7 rounds to 4, and 0 gives 0. */
        field = (uint16_t)(((size + 1u) / 2u) << USB_COUNT_RX_NUM_BLOCK_Pos);
    }
    pma_put(entry(ep, 6), field);
}

uint16_t GetEPRxCount(uint8_t ep)
{
    /* Masks off the block-size bits, leaving the byte count received. */
    return pma_get(entry(ep, 6)) & USB_COUNT_RX_COUNT;
}

void UserToPMABufferCopy(const uint8_t* source, uint16_t offset, uint16_t count)
{
    for (uint16_t i = 0; i < count; i += 2)
    {
        /* Packs two bytes per word, low byte first; with an odd count the last word's high byte is
           0. */
        const uint16_t high = (uint16_t)(i + 1u < count ? source[i + 1] : 0u);
        pma_put((uint16_t)(offset + i), (uint16_t)(source[i] | (high << 8)));
    }
}

void PMAToUserBufferCopy(uint8_t* target, uint16_t offset, uint16_t count)
{
    for (uint16_t i = 0; i < count; ++i)
    {
        /* Reads the word holding byte i; an odd i takes its high byte. */
        const uint16_t cell = pma_get((uint16_t)(offset + (i & ~1u)));
        target[i] = (uint8_t)((i & 1u) ? cell >> 8 : cell);
    }
}
