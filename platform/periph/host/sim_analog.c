/* ADC conversions and DMA transfers. Conversions finish at once: a started
 * conversion has its result, a circular ADC transfer keeps its buffer current.
 * A transfer into the DAC moves one item per trigger of the DAC channel when a
 * timer triggers it, else plays its whole buffer when the channel starts. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* DMA1 has seven channels and DMA2 five. kMaxNesting limits how deeply completion interrupts
   raised from finish may nest. */
enum
{
    kDma1Channels = 7,
    kDma2Channels = 5,
    kMaxNesting = 4
};

/* Indexed by ADC number minus one; the ADC numbers are 1 to 3. */
static ADC_TypeDef* const kAdcs[3] = {ADC1, ADC2, ADC3};
/* Input levels shared by all three ADCs. Tests set them, and an installed signal overwrites a
   channel each time it is converted, so the signal's last value stays after the signal is removed. */
static uint16_t s_channel_value[kSimAdcChannels];
enum
{
    kBatteryChannel = 2,
    kChargedBatteryReading = 2600
};
/* Converting: a continuous conversion runs, or a single one is under way. */
static bool s_converting[3];

/* Transfers use these bound addresses and never the channel's address registers. A memory value of
   0 means the channel is unbound, and every transfer path skips it. */
typedef struct
{
    uintptr_t peripheral;
    uintptr_t memory;
    uint32_t next;        /* items moved since the channel started (paced transfers) */
    uint32_t start_count; /* the count it started with, for circular reloads */
} Binding;

/* Rows are indexed by controller minus one; DMA2 uses only its first five entries. */
static Binding s_bindings[2][kDma1Channels];

static int s_nesting;
static PeriphSimAdcSignal s_signal;
static void* s_signal_context;

void sim_analog_reset(void)
{
    memset(s_channel_value, 0, sizeof s_channel_value);
    /* The board's battery divider sits on channel 2: a simulated controller
     * powers up with a charged pack, so the tick does not switch it off. */
    s_channel_value[kBatteryChannel] = kChargedBatteryReading;
    memset(s_converting, 0, sizeof s_converting);
    memset(s_bindings, 0, sizeof s_bindings);
    s_nesting = 0;
    s_signal = NULL;
    s_signal_context = NULL;
    sim_dac_reset();
}

/* ---- ADC ---- */

static unsigned regular_channel(const ADC_TypeDef* adc, unsigned rank_index)
{
    const volatile uint32_t* sqr = rank_index < 6    ? &adc->SQR3
                                   : rank_index < 12 ? &adc->SQR2
                                                     : &adc->SQR1;
    /* Ranks 0 to 5 live in SQR3, 6 to 11 in SQR2 and the rest in SQR1, five bits each. For
       example, rank 7 is read from bits 5 to 9 of SQR2. A channel number out of range falls back
       to channel 0. */
    unsigned channel = (*sqr >> (5u * (rank_index % 6u))) & 0x1Fu;
    return channel < kSimAdcChannels ? channel : 0u;
}

static unsigned sequence_length(const ADC_TypeDef* adc)
{
    /* The L field holds the length minus one, so 0 means one conversion. */
    return ((adc->SQR1 & ADC_SQR1_L) >> 20) + 1u;
}

static uint16_t converted(const ADC_TypeDef* adc, unsigned channel)
{
    uint16_t value = s_channel_value[channel] & 0x0FFFu;
    /* Keeps 12 bits and, with left alignment, shifts them to the top: 0x0ABC reads as 0xABC0. */
    return (adc->CR2 & ADC_CR2_ALIGN) ? (uint16_t)(value << 4) : value;
}

/* In scan mode DR gets only the last rank's result; the other ranks reach memory only through the
   DMA buffer refresh. converting is forced on while the buffers refresh and then stays on only in
   continuous mode. */
static void convert(int adc_number)
{
    ADC_TypeDef* adc = kAdcs[adc_number - 1];
    unsigned last = (adc->CR1 & ADC_CR1_SCAN) ? sequence_length(adc) - 1u : 0u;
    unsigned channel = regular_channel(adc, last);
    if (s_signal != NULL)
    {
        s_channel_value[channel] = s_signal(s_signal_context, (int)channel);
    }
    adc->DR = converted(adc, channel);
    adc->SR |= ADC_SR_EOC | ADC_SR_STRT;
    s_converting[adc_number - 1] = true;
    sim_dma_refresh_adc();
    s_converting[adc_number - 1] = (adc->CR2 & ADC_CR2_CONT) != 0;
}

void sim_adc_write(int adc_number, volatile uint32_t* reg, uint32_t value)
{
    ADC_TypeDef* adc = kAdcs[adc_number - 1];
    if (reg == &adc->SR)
    {
        /* SR flags clear when written as 0 and cannot be set by software. */
        adc->SR &= value; /* bits clear by writing 0 */
        return;
    }
    if (reg != &adc->CR2)
    {
        *reg = value;
        return;
    }
    uint32_t before = adc->CR2;
    /* Calibration and its reset finish at once; the start bit clears as the conversion starts. */
    adc->CR2 = value & ~(ADC_CR2_CAL | ADC_CR2_RSTCAL | ADC_CR2_SWSTART);
    bool on = (value & ADC_CR2_ADON) != 0;
    if (!on)
    {
        s_converting[adc_number - 1] = false;
    }
    if (!(before & ADC_CR2_ADON) && on)
    {
        sim_log("adc%d on", adc_number);
        return; /* the first ADON only powers the converter up */
    }
    /* A conversion starts on SWSTART while on, or when the same CR2 value is written again with
       ADON already set and no calibration bits. For example, CR2 holding ADON|CONT, written again
       as ADON|CONT, starts one. */
    bool started = on && ((value & ADC_CR2_SWSTART) ||
                          ((before & ADC_CR2_ADON) && (value & ADC_CR2_ADON) &&
                           !(value & (ADC_CR2_CAL | ADC_CR2_RSTCAL)) && value == before));
    if (started)
    {
        convert(adc_number);
    }
}

uint32_t sim_adc_read(int adc_number, const volatile uint32_t* reg)
{
    ADC_TypeDef* adc = kAdcs[adc_number - 1];
    if (reg == &adc->DR)
    {
        /* Reading the result clears end-of-conversion, as on the chip. */
        adc->SR &= ~ADC_SR_EOC;
    }
    return *reg;
}

void periph_sim_adc_set(int channel, uint16_t value)
{
    if (channel >= 0 && channel < kSimAdcChannels)
    {
        s_channel_value[channel] = value;
        /* Refreshing at once keeps circular ADC buffers current without waiting for a conversion. */
        sim_dma_refresh_adc();
    }
}

void periph_sim_set_adc_signal(PeriphSimAdcSignal signal, void* context)
{
    s_signal = signal;
    s_signal_context = context;
}

/* ---- DMA ---- */

static DMA_Channel_TypeDef* channel_regs(int controller, int number)
{
    uintptr_t base = controller == 1 ? DMA1_Channel1_BASE : DMA2_Channel1_BASE;
    /* Channel register blocks sit 0x14 bytes apart, so channel 3 is at the base plus 0x28. */
    return (DMA_Channel_TypeDef*)PERIPH_BUS_PTR(base + 0x14u * (uint32_t)(number - 1));
}

static int channel_count(int controller)
{
    return controller == 1 ? kDma1Channels : kDma2Channels;
}

/* Which channel a register belongs to (0: the controller's own ISR/IFCR). */
static int channel_number(int controller, const volatile uint32_t* reg)
{
    for (int n = 1; n <= channel_count(controller); ++n)
    {
        uintptr_t start = (uintptr_t)channel_regs(controller, n);
        /* The unsigned subtraction wraps for addresses below start, so one comparison checks both
           ends of the block. */
        if ((uintptr_t)reg - start < sizeof(DMA_Channel_TypeDef))
        {
            return n;
        }
    }
    return 0;
}

static DMA_TypeDef* controller_regs(int controller)
{
    return controller == 1 ? DMA1 : DMA2;
}

static int channel_irq(int controller, int number)
{
    if (controller == 1)
    {
        return DMA1_Channel1_IRQn + number - 1;
    }
    /* DMA2 channels 4 and 5 share one interrupt line. */
    return number >= 4 ? DMA2_Channel4_5_IRQn : DMA2_Channel1_IRQn + number - 1;
}

static uint32_t read_item(uintptr_t address, unsigned size)
{
    /* size is the MSIZE field: 0 is a byte, 1 a halfword and anything else a word. */
    switch (size)
    {
    case 0:
        return *(const uint8_t*)address;
    case 1:
        return *(const uint16_t*)address;
    default:
        return *(const uint32_t*)address;
    }
}

static void write_item(uintptr_t address, unsigned size, uint32_t value)
{
    switch (size)
    {
    case 0:
        *(uint8_t*)address = (uint8_t)value;
        break;
    case 1:
        *(uint16_t*)address = (uint16_t)value;
        break;
    default:
        *(uint32_t*)address = value;
        break;
    }
}

static int adc_of(uintptr_t peripheral)
{
    for (int i = 0; i < 3; ++i)
    {
        if (peripheral == (uintptr_t)&kAdcs[i]->DR)
        {
            return i + 1;
        }
    }
    return 0;
}

static void finish(int controller, int number)
{
    DMA_TypeDef* dma = controller_regs(controller);
    DMA_Channel_TypeDef* ch = channel_regs(controller, number);
    /* Sets the global, transfer-complete and half-transfer flags together. An interrupt is raised
       only when one of the two interrupt enables is set and the nesting limit is not reached; past
       the limit the flags are still set. */
    dma->ISR |= DMA_ISR_GIF(number) | DMA_ISR_TCIF(number) | DMA_ISR_HTIF(number);
    if ((ch->CCR & (DMA_CCR_TCIE | DMA_CCR_HTIE)) && s_nesting < kMaxNesting)
    {
        ++s_nesting;
        sim_irq_raise(channel_irq(controller, number));
        --s_nesting;
    }
}

static uintptr_t item_address(const DMA_Channel_TypeDef* ch, const Binding* b, uint32_t index)
{
    unsigned msize = (ch->CCR & DMA_CCR_MSIZE) >> 10;
    /* With memory increment on, an item index is scaled by the item size, so halfword item 3 is at
       memory+6; without it every item reads the first address. */
    return (ch->CCR & DMA_CCR_MINC) ? b->memory + ((uintptr_t)index << msize) : b->memory;
}

static unsigned item_bits(const DMA_Channel_TypeDef* ch)
{
    return 8u << ((ch->CCR & DMA_CCR_MSIZE) >> 10);
}

/* A memory-to-DAC transfer: logged when it starts; played item by item on the
 * DAC's timer trigger, or at once when no timer triggers the channel. */
static void run_transfer(int controller, int number)
{
    DMA_Channel_TypeDef* ch = channel_regs(controller, number);
    Binding* b = &s_bindings[controller - 1][number - 1];
    uint32_t ccr = ch->CCR;
    if (!(ccr & DMA_CCR_DIR) || b->memory == 0)
    {
        return;
    }
    int dac = sim_dac_channel_of(b->peripheral);
    if (dac == 0)
    {
        return;
    }
    /* Only the low 16 bits of CNDTR hold the count. start_count lets a circular paced transfer
       reload it. */
    uint32_t count = ch->CNDTR & 0xFFFFu;
    sim_dac_log_transfer(controller, number, dac, b->memory, count, item_bits(ch));
    b->next = 0;
    b->start_count = count;
    /* A timer-paced channel is only logged and rewound here; sim_dma_request moves its items. */
    if (sim_dac_trigger_timer(dac) != 0)
    {
        return;
    }
    unsigned msize = (ccr & DMA_CCR_MSIZE) >> 10;
    for (uint32_t i = 0; i < count; ++i)
    {
        sim_dac_output(dac, b->peripheral, read_item(item_address(ch, b, i), msize));
    }
    /* The whole buffer has already been played, but completion is flagged only when the DAC's DMA
       enable for this channel is set. */
    if (!(DAC->CR & (dac == 1 ? DAC_CR_DMAEN1 : DAC_CR_DMAEN2)))
    {
        return;
    }
    if (!(ccr & DMA_CCR_CIRC))
    {
        ch->CNDTR = 0;
    }
    finish(controller, number);
}

/* Called per DAC trigger: moves one item, counts CNDTR down, and at zero reloads a circular
   transfer before flagging completion once for the pass. */
void sim_dma_request(int controller, int number)
{
    DMA_Channel_TypeDef* ch = channel_regs(controller, number);
    Binding* b = &s_bindings[controller - 1][number - 1];
    uint32_t ccr = ch->CCR;
    if (!(ccr & DMA_CCR_EN) || !(ccr & DMA_CCR_DIR) || b->memory == 0 || (ch->CNDTR & 0xFFFFu) == 0)
    {
        return;
    }
    int dac = sim_dac_channel_of(b->peripheral);
    if (dac == 0)
    {
        return;
    }
    sim_dac_output(dac, b->peripheral,
                   read_item(item_address(ch, b, b->next), (ccr & DMA_CCR_MSIZE) >> 10));
    ++b->next;
    ch->CNDTR = (ch->CNDTR & 0xFFFFu) - 1u;
    if (ch->CNDTR != 0)
    {
        return;
    }
    if (ccr & DMA_CCR_CIRC)
    {
        ch->CNDTR = b->start_count;
        b->next = 0;
    }
    finish(controller, number);
}

/* Rewrites every enabled ADC-bound buffer with current conversions, cycling through the sequence
   ranks: with a length of 3 and CNDTR 6 it writes ranks 0,1,2,0,1,2. CNDTR and the flags stay
   unchanged, so the buffer simply stays current. */
void sim_dma_refresh_adc(void)
{
    for (int controller = 1; controller <= 2; ++controller)
    {
        for (int n = 1; n <= channel_count(controller); ++n)
        {
            DMA_Channel_TypeDef* ch = channel_regs(controller, n);
            Binding* b = &s_bindings[controller - 1][n - 1];
            int adc_number = adc_of(b->peripheral);
            if (!(ch->CCR & DMA_CCR_EN) || (ch->CCR & DMA_CCR_DIR) || adc_number == 0 ||
                b->memory == 0)
            {
                continue;
            }
            ADC_TypeDef* adc = kAdcs[adc_number - 1];
            if ((adc->CR2 & (ADC_CR2_ADON | ADC_CR2_DMA)) != (ADC_CR2_ADON | ADC_CR2_DMA) ||
                !s_converting[adc_number - 1])
            {
                continue;
            }
            unsigned length = (adc->CR1 & ADC_CR1_SCAN) ? sequence_length(adc) : 1u;
            unsigned msize = (ch->CCR & DMA_CCR_MSIZE) >> 10;
            uintptr_t address = b->memory;
            for (uint32_t i = 0; i < (ch->CNDTR & 0xFFFFu); ++i)
            {
                write_item(address, msize, converted(adc, regular_channel(adc, i % length)));
                if (ch->CCR & DMA_CCR_MINC)
                {
                    address += (uintptr_t)1u << msize;
                }
            }
        }
    }
}

void sim_dma_write(int controller, volatile uint32_t* reg, uint32_t value)
{
    DMA_TypeDef* dma = controller_regs(controller);
    if (reg == &dma->IFCR)
    {
        /* A channel's global clear bit clears all four of its flags. */
        uint32_t clear = value;
        for (int n = 1; n <= channel_count(controller); ++n)
        {
            if (value & DMA_ISR_GIF(n))
            {
                /* Channel n's four flags start at bit 4(n-1), so a global clear for channel 2
                   clears mask 0xF0. */
                clear |= 0xFu << (4u * (uint32_t)(n - 1));
            }
        }
        dma->ISR &= ~clear;
        return;
    }
    if (reg == &dma->ISR)
    {
        return; /* read-only */
    }
    /* Registers outside any channel block, other than ISR and IFCR, are stored as written. */
    int number = channel_number(controller, reg);
    if (number == 0)
    {
        *reg = value;
        return;
    }
    DMA_Channel_TypeDef* ch = channel_regs(controller, number);
    uint32_t before = ch->CCR;
    *reg = value;
    /* Only a change of EN from 0 to 1 starts a transfer; writing CCR again with EN still set does
       not restart it. */
    if (reg == &ch->CCR && !(before & DMA_CCR_EN) && (value & DMA_CCR_EN))
    {
        sim_log("dma%d ch%d on", controller, number);
        run_transfer(controller, number);
        sim_dma_refresh_adc();
    }
}

/* Matches the channel by the address of its register block; a pointer that matches no channel
   changes nothing. Binding memory 0 leaves the channel unbound. */
void periph_host_dma_bind(const volatile void* channel, uintptr_t peripheral, uintptr_t memory)
{
    for (int controller = 1; controller <= 2; ++controller)
    {
        for (int n = 1; n <= channel_count(controller); ++n)
        {
            if ((const volatile void*)channel_regs(controller, n) == channel)
            {
                s_bindings[controller - 1][n - 1].peripheral = peripheral;
                s_bindings[controller - 1][n - 1].memory = memory;
            }
        }
    }
}
