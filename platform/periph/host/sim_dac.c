/* DAC output: the samples each channel puts out, the DMA transfers that fed
 * it, and the timer trigger that paces a DMA-fed channel. */
#include <stdio.h>
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* Collects the samples each DAC channel puts out, in fixed buffers, and logs the DMA transfers
   that fed them. sim_dac_write stores a holding-register write and converts it at once through
   sim_dac_output unless the channel has a timer trigger. A triggered channel instead waits for
   sim_dac_timer_update, which requests DMA2 channel 3 or 4 when that channel has both EN and DMAEN
   set and its trigger timer matches the one that updated. Samples are kept only while the
   channel's EN bit is set, and only until its buffer fills. periph_sim_dac_write_wav writes one
   channel out as mono 16-bit PCM. */
enum
{
    kDacCapacity = 1 << 18,
    kTransferCapacity = 4096,
    kChannel2Shift = 16,
    kTselShift = 3
};

/* DMA2 channel that serves each DAC channel's requests. */
static const int kDacDmaChannel[2] = {3, 4};

static uint16_t s_dac[2][kDacCapacity];
static size_t s_dac_count[2];
static PeriphSimDacTransfer s_transfers[kTransferCapacity];
static size_t s_transfer_count;

void sim_dac_reset(void)
{
    /* Only the counts are cleared: old samples and transfers stay in the arrays and are
       overwritten as new ones arrive. */
    memset(s_dac_count, 0, sizeof s_dac_count);
    s_transfer_count = 0;
}

static uint32_t channel_bits(int channel)
{
    /* Channel 2's control bits sit 16 higher, so shifting them down lets callers test either
       channel with the channel-1 masks. */
    return DAC->CR >> (channel == 1 ? 0 : kChannel2Shift);
}

int sim_dac_channel_of(uintptr_t peripheral)
{
    if (peripheral == (uintptr_t)&DAC->DHR12R1 || peripheral == (uintptr_t)&DAC->DHR12L1 ||
        peripheral == (uintptr_t)&DAC->DHR8R1)
    {
        return 1;
    }
    if (peripheral == (uintptr_t)&DAC->DHR12R2 || peripheral == (uintptr_t)&DAC->DHR12L2 ||
        peripheral == (uintptr_t)&DAC->DHR8R2)
    {
        return 2;
    }
    return 0;
}

int sim_dac_trigger_timer(int channel)
{
    static const int kTimerOfTsel[8] = {6, 8, 7, 5, 2, 4, 0, 0}; /* 6: external line, 7: software */
    uint32_t bits = channel_bits(channel);
    if (!(bits & DAC_CR_TEN1))
    {
        return 0;
    }
    /* A cleared TEN gives 0, and so does a TSEL entry of 0, so in both cases sim_dac_write
       converts at once. */
    return kTimerOfTsel[(bits & DAC_CR_TSEL1) >> kTselShift];
}

void sim_dac_output(int channel, uintptr_t reg, uint32_t value)
{
    uint16_t sample;
    if (reg == (uintptr_t)&DAC->DHR12L1 || reg == (uintptr_t)&DAC->DHR12L2)
    {
        /* Left-aligned 12 bits: a write of 0xABC0 gives the sample 0xABC. */
        sample = (uint16_t)((value >> 4) & 0x0FFFu);
    }
    else if (reg == (uintptr_t)&DAC->DHR8R1 || reg == (uintptr_t)&DAC->DHR8R2)
    {
        /* Right-aligned 8 bits scaled to 12: a write of 0xAB gives the sample 0xAB0. */
        sample = (uint16_t)((value & 0xFFu) << 4);
    }
    else
    {
        sample = (uint16_t)(value & 0x0FFFu);
    }
    if (channel == 1)
    {
        DAC->DOR1 = sample;
    }
    else
    {
        DAC->DOR2 = sample;
    }
    /* DOR is updated even when the channel is off; past kDacCapacity further samples are dropped
       without notice. */
    if ((channel_bits(channel) & DAC_CR_EN1) && s_dac_count[channel - 1] < kDacCapacity)
    {
        s_dac[channel - 1][s_dac_count[channel - 1]++] = sample;
    }
}

void sim_dac_write(volatile uint32_t* reg, uint32_t value)
{
    if (reg == &DAC->DOR1 || reg == &DAC->DOR2)
    {
        return; /* read-only */
    }
    *reg = value;
    int channel = sim_dac_channel_of((uintptr_t)reg);
    /* A timer-triggered channel outputs on its trigger, fed by DMA. */
    if (channel != 0 && sim_dac_trigger_timer(channel) == 0)
    {
        sim_dac_output(channel, (uintptr_t)reg, value);
    }
}

void sim_dac_timer_update(int timer)
{
    for (int channel = 1; channel <= 2; ++channel)
    {
        uint32_t bits = channel_bits(channel);
        if ((bits & (DAC_CR_EN1 | DAC_CR_DMAEN1)) == (DAC_CR_EN1 | DAC_CR_DMAEN1) &&
            sim_dac_trigger_timer(channel) == timer)
        {
            sim_dma_request(2, kDacDmaChannel[channel - 1]);
        }
    }
}

void sim_dac_log_transfer(int controller, int dma_channel, int dac_channel, uintptr_t memory,
                          uint32_t items, unsigned item_bits)
{
    if (s_transfer_count >= kTransferCapacity)
    {
        return;
    }
    int timer = sim_dac_trigger_timer(dac_channel);
    PeriphSimDacTransfer* t = &s_transfers[s_transfer_count++];
    t->controller = controller;
    t->dma_channel = dma_channel;
    t->dac_channel = dac_channel;
    t->memory = memory;
    t->items = items;
    t->item_bits = item_bits;
    t->trigger_timer = timer;
    /* The timer's reload, run state and rate are read when the transfer is logged, not when it
       completes. */
    t->timer_reload = timer != 0 ? periph_sim_timer_reload(timer) : 0;
    t->timer_running = timer != 0 && periph_sim_timer_running(timer);
    t->rate_hz = timer != 0 ? periph_sim_timer_update_hz(timer) : 0.0;
}

size_t periph_sim_dac_transfer_count(void)
{
    return s_transfer_count;
}

PeriphSimDacTransfer periph_sim_dac_transfer(size_t index)
{
    PeriphSimDacTransfer none;
    memset(&none, 0, sizeof none);
    /* An index past the end yields an all-zero record rather than failing. */
    return index < s_transfer_count ? s_transfers[index] : none;
}

size_t periph_sim_dac_sample_count(int channel)
{
    return (channel == 1 || channel == 2) ? s_dac_count[channel - 1] : 0;
}

uint16_t periph_sim_dac_sample(int channel, size_t index)
{
    if ((channel != 1 && channel != 2) || index >= s_dac_count[channel - 1])
    {
        return 0;
    }
    return s_dac[channel - 1][index];
}

void periph_sim_dac_clear(void)
{
    sim_dac_reset();
}

static void put_u16(FILE* f, uint16_t v)
{
    const uint8_t b[2] = {(uint8_t)v, (uint8_t)(v >> 8)};
    fwrite(b, 1, sizeof b, f);
}

static void put_u32(FILE* f, uint32_t v)
{
    put_u16(f, (uint16_t)v);
    put_u16(f, (uint16_t)(v >> 16));
}

int periph_sim_dac_write_wav(int channel, const char* path, uint32_t rate_hz)
{
    if (channel != 1 && channel != 2)
    {
        return 0;
    }
    FILE* f = fopen(path, "wb");
    if (f == NULL)
    {
        return 0;
    }
    /* Each sample takes two bytes; the RIFF size below adds 36 for the header that follows "RIFF"
       and its own size field. */
    uint32_t data_bytes = (uint32_t)(s_dac_count[channel - 1] * 2u);
    fwrite("RIFF", 1, 4, f);
    put_u32(f, 36u + data_bytes);
    fwrite("WAVEfmt ", 1, 8, f);
    put_u32(f, 16);
    put_u16(f, 1); /* PCM */
    put_u16(f, 1); /* mono */
    put_u32(f, rate_hz);
    /* Byte rate is rate_hz times two for one 16-bit channel; the 2 that follows is the block size. */
    put_u32(f, rate_hz * 2u);
    put_u16(f, 2);
    put_u16(f, 16);
    fwrite("data", 1, 4, f);
    put_u32(f, data_bytes);
    /* Flipping bit 11 and shifting by 4 maps 0x800 to 0, 0xFFF to 0x7FF0 and 0x000 to 0x8000. */
    for (size_t i = 0; i < s_dac_count[channel - 1]; ++i)
    {
        /* 12-bit offset binary back to signed 16-bit. */
        put_u16(f, (uint16_t)((s_dac[channel - 1][i] ^ 0x800u) << 4));
    }
    /* Reports success only when no write failed and the file closed without error. */
    int ok = ferror(f) == 0;
    return fclose(f) == 0 && ok;
}
