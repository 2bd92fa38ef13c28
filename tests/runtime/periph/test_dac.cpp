// DAC channel 2 fed by DMA2 channel 4: paced by its timer trigger, logged per
// transfer, captured to a WAV file; and the ADC read from a test signal.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sim_fixture.h"

namespace
{

// Helpers over SimTest. A test calls dacOnTimer7 and startTransfer, and a triggered test then
// starts TIM7 to pace the samples.
class DacTest : public SimTest
{
protected:
    // Without a trigger, each DMA write to the holding register becomes an output sample at once.
    // With TIM7 TRGO, one sample goes out per timer update.
    void dacOnTimer7(bool triggered)
    {
        DAC_InitTypeDef dac;
        DAC_StructInit(&dac);
        dac.DAC_Trigger = triggered ? DAC_Trigger_T7_TRGO : DAC_Trigger_None;
        dac.DAC_OutputBuffer = DAC_OutputBuffer_Disable;
        DAC_Init(DAC_Channel_2, &dac);
        DAC_Cmd(DAC_Channel_2, ENABLE);
        DAC_DMACmd(DAC_Channel_2, ENABLE);
    }

    // 8000 updates per second with the trigger output on update.
    void startTimer7()
    {
        clocks72MHz();
        TIM_TimeBaseInitTypeDef base;
        TIM_TimeBaseStructInit(&base);
        // APB1 at 36 MHz doubles to 72 MHz for the timer: 72,000,000 / 8000 = 9000 counts, so the
        // period is 8999 with the default prescaler of 0. That gives eight updates per
        // millisecond.
        base.TIM_Period = 36000000 * 2 / 8000 - 1;
        TIM_TimeBaseInit(TIM7, &base);
        TIM_SelectOutputTrigger(TIM7, TIM_TRGOSource_Update);
        TIM_Cmd(TIM7, ENABLE);
    }

    void startTransfer(const uint16_t* samples, uint16_t count)
    {
        DMA_InitTypeDef dma;
        DMA_StructInit(&dma);
        dma.DMA_PeripheralBaseAddr =
            (uintptr_t)PERIPH_MAP(0x40007414); // DAC channel 2, 12-bit right
        dma.DMA_MemoryBaseAddr = (uintptr_t)samples;
        // Memory feeds the peripheral, and StructInit leaves the peripheral address fixed, so
        // every item lands on the same register.
        dma.DMA_DIR = DMA_DIR_PeripheralDST;
        dma.DMA_BufferSize = count;
        dma.DMA_MemoryInc = DMA_MemoryInc_Enable;
        dma.DMA_PeripheralDataSize = DMA_PeripheralDataSize_HalfWord;
        dma.DMA_MemoryDataSize = DMA_MemoryDataSize_HalfWord;
        dma.DMA_Priority = DMA_Priority_High;
        DMA_Init(DMA2_Channel4, &dma);
        DMA_Cmd(DMA2_Channel4, ENABLE);
    }

    // Copies the samples the simulation recorded for DAC channel 2, in output order.
    static std::vector<uint16_t> captured()
    {
        std::vector<uint16_t> out;
        for (size_t i = 0; i < periph_sim_dac_sample_count(2); ++i)
        {
            out.push_back(periph_sim_dac_sample(2, i));
        }
        return out;
    }
};

TEST_F(DacTest, UntriggeredTransferPlaysTheBufferAtOnce)
{
    dacOnTimer7(false);
    const uint16_t samples[] = {0x800, 0xFFF, 0x000, 0x123};
    EXPECT_EQ(DMA_GetFlagStatus(DMA2_FLAG_TC4), RESET);
    startTransfer(samples, 4);

    EXPECT_EQ(DMA_GetFlagStatus(DMA2_FLAG_TC4), SET);
    // Transfer-complete flags are kept per controller, so DMA1's channel 4 stays clear.
    EXPECT_EQ(DMA_GetFlagStatus(DMA1_FLAG_TC(4u)), RESET) << "the other controller";
    EXPECT_EQ(captured(), std::vector<uint16_t>(std::begin(samples), std::end(samples)));
    DMA_ClearFlag(DMA2_FLAG_TC4);
    EXPECT_EQ(DMA_GetFlagStatus(DMA2_FLAG_TC4), RESET);
}

TEST_F(DacTest, TimerTriggeredTransferMovesOneSamplePerUpdate)
{
    dacOnTimer7(true);
    // In triggered mode, a direct write to the holding register is not captured as a sample.
    DAC_SetChannel2Data(DAC_Align_12b_R, 0); // waits for a trigger: not an output sample
    std::vector<uint16_t> samples(20);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        samples[i] = static_cast<uint16_t>(100 * i);
    }
    startTransfer(samples.data(), 20);
    EXPECT_TRUE(captured().empty()) << "nothing plays while the timer stands";

    startTimer7();
    periph_sim_advance_ms(1); // 8 updates
    EXPECT_EQ(captured().size(), 8u);
    EXPECT_EQ(DMA_GetFlagStatus(DMA2_FLAG_TC4), RESET);
    // Eight of the 20 items have moved, leaving 12 in the counter.
    EXPECT_EQ(DMA_GetCurrDataCounter(DMA2_Channel4), 12u);

    // Two more milliseconds bring 16 updates, but only 12 items are left. The one-shot transfer
    // ends at 20 and the rest of the updates move nothing.
    periph_sim_advance_ms(2);
    EXPECT_EQ(captured(), samples) << "stops at the end of a one-shot transfer";
    EXPECT_EQ(DMA_GetFlagStatus(DMA2_FLAG_TC4), SET);

    ASSERT_EQ(periph_sim_dac_transfer_count(), 1u);
    const PeriphSimDacTransfer t = periph_sim_dac_transfer(0);
    EXPECT_EQ(t.controller, 2);
    EXPECT_EQ(t.dma_channel, 4);
    EXPECT_EQ(t.dac_channel, 2);
    EXPECT_EQ(t.memory, reinterpret_cast<uintptr_t>(samples.data()));
    EXPECT_EQ(t.items, 20u);
    EXPECT_EQ(t.item_bits, 16u);
    EXPECT_EQ(t.trigger_timer, 7);
    // The record is taken when the DMA channel is enabled, before startTimer7 runs.
    EXPECT_FALSE(t.timer_running) << "logged when it started, before the timer ran";
}

TEST_F(DacTest, CaptureIsWrittenAsSigned16BitWav)
{
    dacOnTimer7(false);
    const uint16_t samples[] = {0x000, 0x800, 0xFFF};
    startTransfer(samples, 3);
    const std::string path = ::testing::TempDir() + "dac_capture.wav";
    ASSERT_EQ(periph_sim_dac_write_wav(2, path.c_str(), 8000), 1);

    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    // A 44-byte header, then 3 samples of 2 bytes each.
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // Bytes 24-27 hold the sample rate, little-endian. 8000 fits in the low two.
    EXPECT_EQ(bytes[24] | bytes[25] << 8, 8000);
    auto sample = [&](size_t i) {
        return static_cast<int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
    };
    // The 12-bit values are centred and scaled by 16: 0x000 becomes -32768, 0x800 becomes 0, and
    // 0xFFF becomes 0x7FF * 16 = 32752.
    EXPECT_EQ(sample(0), -32768);
    EXPECT_EQ(sample(1), 0);
    EXPECT_EQ(sample(2), 32752);
    std::remove(path.c_str());

    // An unwritable path returns 0 instead of 1.
    EXPECT_EQ(periph_sim_dac_write_wav(2, "/nonexistent-dir/x.wav", 8000), 0);
}

TEST_F(DacTest, AdcConversionsFollowTheTestSignal)
{
    // Static so the capture-less signal lambda can count; it is reset on each run.
    static int calls;
    calls = 0;
    periph_sim_set_adc_signal(
        [](void*, int channel) -> uint16_t {
            return static_cast<uint16_t>(channel * 1000 + calls++);
        },
        nullptr);
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_ADC2, ENABLE);
    ADC_InitTypeDef init;
    ADC_StructInit(&init);
    ADC_Init(ADC2, &init);
    ADC_RegularChannelConfig(ADC2, 3, 1, ADC_SampleTime_239Cycles5);
    ADC_Cmd(ADC2, ENABLE);
    // Each start reads the signal once for channel 3, giving 3 * 1000 plus the call number 0, 1
    // and 2.
    for (uint16_t expected : {3000, 3001, 3002})
    {
        ADC_SoftwareStartConvCmd(ADC2, ENABLE);
        EXPECT_EQ(ADC_GetConversionValue(ADC2), expected);
    }
}

} // namespace
