/*
 * Tests of the simulated core and a few peripherals, each run on a chip that SimTest resets before
 * and after it. Each test drives the standard peripheral library calls (NVIC, SysTick, RCC, ADC
 * with DMA, FSMC, SPI, timer reset) and then checks the result through the periph_sim_ query
 * functions or through hooks it installs. Interrupt handlers are registered with
 * periph_sim_set_irq_handler and run as periph_sim_advance_ms moves time on, or as a mask is
 * lifted. They report through globals such as g_ticks and g_taken, which outlive a test, so each
 * test that reads them clears them first.
 */
#include <vector>

#include "sim_fixture.h"

namespace
{

using CoreTest = SimTest;

// Fills the struct by position: channel, preemption priority, sub-priority, command. The braces
// follow the struct's field order, so reordering them would silently swap the priorities.
void enableIrq(uint8_t irq, uint8_t preemption, uint8_t sub)
{
    NVIC_InitTypeDef nvic = {irq, preemption, sub, ENABLE};
    NVIC_Init(&nvic);
}

// At the reset grouping the stored priority is expected to equal the preemption value alone.
// USART1 set to (3,3) reads 3, and TIM6 set to (0,1) reads 0, so the sub-priority is dropped.
TEST_F(CoreTest, PrioritiesAtTheResetGroupingAreAllPreemption)
{
    enableIrq(USART1_IRQn, 3, 3);
    enableIrq(TIM6_IRQn, 0, 1);
    enableIrq(DMA2_Channel4_5_IRQn, 1, 0);
    EXPECT_TRUE(periph_sim_irq_enabled(USART1_IRQn));
    EXPECT_EQ(periph_sim_irq_priority(USART1_IRQn), 3u);
    EXPECT_EQ(periph_sim_irq_priority(TIM6_IRQn), 0u);
    EXPECT_EQ(periph_sim_irq_priority(DMA2_Channel4_5_IRQn), 1u);
    EXPECT_FALSE(periph_sim_irq_enabled(UART5_IRQn));

    // The same call with DISABLE turns the line off and leaves it configured.
    NVIC_InitTypeDef off = {USART1_IRQn, 0, 0, DISABLE};
    NVIC_Init(&off);
    EXPECT_FALSE(periph_sim_irq_enabled(USART1_IRQn));
}

TEST_F(CoreTest, PrioritiesFollowAChosenGrouping)
{
    NVIC_PriorityGroupConfig(NVIC_PriorityGroup_2); // 2 preemption bits, 2 sub-priority bits
    enableIrq(UART5_IRQn, 1, 1);
    enableIrq(TIM7_IRQn, 7, 7); // both cut to their two bits
    // With group 2 the stored value is preemption << 2 | sub. UART5 (1,1) gives 4 + 1 = 5. TIM7
    // (7,7) has each part cut to 3, giving 12 + 3 = 15.
    EXPECT_EQ(periph_sim_irq_priority(UART5_IRQn), 5u);
    EXPECT_EQ(periph_sim_irq_priority(TIM7_IRQn), 15u);
}

// The handlers are capture-less lambdas, which become plain function pointers (openReceiveLine in
// the task tests passes one). They cannot capture, so they count through a global.
int g_ticks;

TEST_F(CoreTest, SysTickRunsItsHandlerEveryMillisecond)
{
    g_ticks = 0;
    periph_sim_set_irq_handler(SysTick_IRQn, [] { ++g_ticks; });
    // SysTick has not been configured yet, so five milliseconds bring no tick.
    periph_sim_advance_ms(5);
    EXPECT_EQ(g_ticks, 0);

    EXPECT_EQ(SysTick_Config(72000), 0u);
    EXPECT_TRUE(periph_sim_systick_running());
    // The stored reload is the argument minus one, and SysTick_Config gives the tick the lowest
    // priority, 15.
    EXPECT_EQ(periph_sim_systick_reload(), 71999u);
    EXPECT_EQ(periph_sim_irq_priority(SysTick_IRQn), 15u);
    periph_sim_advance_ms(5);
    EXPECT_EQ(g_ticks, 5);
    // A non-negative result means the log holds the start entry.
    EXPECT_GE(periph_sim_log_find("systick start", 0), 0);
}

// As the interrupt controller does: a tick raised while the core masks
// interrupts waits and is taken once the mask is lifted; raised again while it
// waits, it is still taken once.
TEST_F(CoreTest, ATickRaisedWhileMaskedIsTakenOnceWhenTheMaskIsLifted)
{
    // Plain function pointers hold the capture-less lambdas below, one pair for each way of
    // masking.
    struct Case
    {
        const char* what;
        void (*mask)();
        void (*unmask)();
    };
    const Case cases[] = {
        {"__disable_irq", [] { __disable_irq(); }, [] { __enable_irq(); }},
        {"PRIMASK", [] { __set_PRIMASK(1); }, [] { __set_PRIMASK(0); }},
        {"FAULTMASK", [] { __set_FAULTMASK(1); }, [] { __set_FAULTMASK(0); }},
    };
    periph_sim_set_irq_handler(SysTick_IRQn, [] { ++g_ticks; });
    ASSERT_EQ(SysTick_Config(72000), 0u);
    for (const Case& c : cases)
    {
        // Several raises while masked must merge into one pending tick, so 2 and 5 raises give the
        // same result as 1.
        for (int raises : {1, 2, 5})
        {
            SCOPED_TRACE(testing::Message() << c.what << ", " << raises << " ticks masked");
            g_ticks = 0;
            c.mask();
            periph_sim_advance_ms(raises);
            EXPECT_EQ(g_ticks, 0);
            EXPECT_TRUE(periph_sim_irq_pending(SysTick_IRQn));
            c.unmask();
            // Lifting the mask runs the held tick at once, with no time advanced and exactly one
            // call whatever the count of raises.
            EXPECT_EQ(g_ticks, 1);
            EXPECT_FALSE(periph_sim_irq_pending(SysTick_IRQn));
            periph_sim_advance_ms(1);
            EXPECT_EQ(g_ticks, 2) << "taken once, then every tick again";
        }
    }
}

// With both masks set, clearing PRIMASK alone keeps the tick waiting; it runs only when FAULTMASK
// is cleared as well.
TEST_F(CoreTest, BothMasksMustBeLifted)
{
    g_ticks = 0;
    periph_sim_set_irq_handler(SysTick_IRQn, [] { ++g_ticks; });
    ASSERT_EQ(SysTick_Config(72000), 0u);
    __set_FAULTMASK(1);
    __set_PRIMASK(1);
    periph_sim_advance_ms(1);
    __set_PRIMASK(0);
    EXPECT_EQ(g_ticks, 0) << "FAULTMASK still masks";
    __set_FAULTMASK(0);
    EXPECT_EQ(g_ticks, 1);
}

// Holds the IRQ numbers in the order their handlers ran.
std::vector<int> g_taken;

// Each interrupt waits on its own; the most urgent is taken first.
TEST_F(CoreTest, PendingInterruptsAreTakenMostUrgentFirst)
{
    // APB1 runs at 36 MHz and its timers at twice that, as startTimer7 in the DAC tests computes.
    // 72 MHz / (71 + 1) / (999 + 1) gives one TIM6 update per millisecond.
    clocks72MHz();
    g_taken.clear();
    periph_sim_set_irq_handler(SysTick_IRQn, [] { g_taken.push_back(SysTick_IRQn); });
    // The handler clears the update bit; otherwise the line would stay pending and be taken again.
    periph_sim_set_irq_handler(TIM6_IRQn, [] {
        TIM_ClearITPendingBit(TIM6, TIM_IT_Update);
        g_taken.push_back(TIM6_IRQn);
    });
    ASSERT_EQ(SysTick_Config(72000), 0u);
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = 71;
    base.TIM_Period = 999; // every millisecond
    TIM_TimeBaseInit(TIM6, &base);
    // Clearing the update flag before enabling the interrupt stops a flag left by the init from
    // raising it at once.
    TIM_ClearFlag(TIM6, TIM_FLAG_Update);
    TIM_ITConfig(TIM6, TIM_IT_Update, ENABLE);
    TIM_Cmd(TIM6, ENABLE);
    // TIM6 at preemption 0 is more urgent than SysTick, which SysTick_Config left at 15.
    enableIrq(TIM6_IRQn, 0, 1);

    __disable_irq();
    periph_sim_advance_ms(3);
    EXPECT_TRUE(g_taken.empty());
    EXPECT_TRUE(periph_sim_irq_pending(TIM6_IRQn));
    __enable_irq();
    // Three masked milliseconds leave each line pending once. They are taken in priority order,
    // TIM6 before SysTick.
    EXPECT_EQ(g_taken, (std::vector<int>{TIM6_IRQn, SysTick_IRQn}));
}

TEST_F(CoreTest, SysTickRefusesAReloadThatDoesNotFit)
{
    // The reload is argument minus one and must fit 24 bits. 0x01000001 needs 0x01000000, and 0
    // wraps, so both are refused with 1. 0x01000000 gives the largest reload, 0xFFFFFF.
    EXPECT_EQ(SysTick_Config(0x01000001u), 1u);
    EXPECT_EQ(SysTick_Config(0), 1u);
    EXPECT_FALSE(periph_sim_systick_running());
    EXPECT_EQ(SysTick_Config(0x01000000u), 0u);
    EXPECT_EQ(periph_sim_systick_reload(), 0x00FFFFFFu);
}

unsigned g_resets;

TEST_F(CoreTest, ResetRequestIsRecordedAndReported)
{
    g_resets = 0;
    // The hook runs once for each reset request that the AIRCR write carries with its key.
    periph_sim_set_reset_hook([] { ++g_resets; });
    NVIC_SystemReset();
    EXPECT_EQ(periph_sim_reset_requests(), 1u);
    EXPECT_EQ(g_resets, 1u);
    // A write without the key does nothing.
    PERIPH_WRITE(SCB->AIRCR, SCB_AIRCR_SYSRESETREQ_Msk);
    EXPECT_EQ(periph_sim_reset_requests(), 1u);
}

TEST_F(CoreTest, VectorTableMovesToTheImage)
{
    // The offset is added to the flash base: 0x08000000 + 0x50000 = 0x08050000.
    NVIC_SetVectorTable(NVIC_VectTab_FLASH, 0x50000);
    EXPECT_EQ(periph_sim_vector_table(), 0x08050000u);
}

TEST_F(CoreTest, ClockTreeAndCrystalFailure)
{
    clocks72MHz();
    RCC_ClocksTypeDef clocks;
    RCC_ADCCLKConfig(RCC_PCLK2_Div8);
    RCC_GetClocksFreq(&clocks);
    EXPECT_EQ(clocks.SYSCLK_Frequency, 72000000u);
    EXPECT_EQ(clocks.PCLK1_Frequency, 36000000u);
    EXPECT_EQ(clocks.PCLK2_Frequency, 72000000u);
    // The ADC prescaler divides PCLK2: 72 MHz / 8 = 9 MHz.
    EXPECT_EQ(clocks.ADCCLK_Frequency, 9000000u);

    // Resetting mid-test returns the clock tree to its reset state before the crystal is made to
    // fail.
    periph_sim_reset();
    periph_sim_set_hse_fails(true);
    RCC_HSEConfig(RCC_HSE_ON);
    EXPECT_EQ(RCC_WaitForHSEStartUp(), ERROR);
    RCC_GetClocksFreq(&clocks);
    // With HSE failed the PLL is never switched in, so SYSCLK stays at the internal 8 MHz.
    EXPECT_EQ(clocks.SYSCLK_Frequency, 8000000u);
}

TEST_F(CoreTest, ScanningAdcKeepsTheDmaBufferCurrent)
{
    // Rank n converts kRanks[n-1], and DMA writes rank n into buffer[n-1]. Channel 8 (rank 2) is
    // left unset, so buffer[1] reads 0 at first.
    static const uint8_t kRanks[] = {9, 8, 15, 2};
    uint16_t buffer[4] = {};
    DMA_InitTypeDef dma;
    DMA_StructInit(&dma);
    dma.DMA_PeripheralBaseAddr = (uintptr_t)&ADC1->DR;
    dma.DMA_MemoryBaseAddr = (uintptr_t)buffer;
    dma.DMA_BufferSize = 4;
    dma.DMA_MemoryInc = DMA_MemoryInc_Enable;
    dma.DMA_PeripheralDataSize = DMA_PeripheralDataSize_HalfWord;
    dma.DMA_MemoryDataSize = DMA_MemoryDataSize_HalfWord;
    // Circular mode rewinds the buffer after four items, so continuous scans keep overwriting the
    // same four slots.
    dma.DMA_Mode = DMA_Mode_Circular;
    DMA_Init(DMA1_Channel1, &dma);
    DMA_Cmd(DMA1_Channel1, ENABLE);

    ADC_InitTypeDef adc;
    ADC_StructInit(&adc);
    adc.ADC_ScanConvMode = ENABLE;
    adc.ADC_ContinuousConvMode = ENABLE;
    adc.ADC_ExternalTrigConv = ADC_ExternalTrigConv_None;
    adc.ADC_NbrOfChannel = 4;
    ADC_Init(ADC1, &adc);
    for (uint8_t rank = 1; rank <= 4; ++rank)
    {
        ADC_RegularChannelConfig(ADC1, kRanks[rank - 1], rank, ADC_SampleTime_239Cycles5);
    }
    ADC_DMACmd(ADC1, ENABLE);
    ADC_Cmd(ADC1, ENABLE);
    ADC_ResetCalibration(ADC1);
    // These loops end only when the simulation reports calibration done.
    while (ADC_GetResetCalibrationStatus(ADC1) == SET)
    {
    }
    ADC_StartCalibration(ADC1);
    while (ADC_GetCalibrationStatus(ADC1) == SET)
    {
    }
    periph_sim_adc_set(9, 100);
    periph_sim_adc_set(15, 3031);
    periph_sim_adc_set(2, 1918);
    EXPECT_EQ(buffer[0], 0) << "nothing converts before the start";
    ADC_SoftwareStartConvCmd(ADC1, ENABLE);
    EXPECT_EQ(buffer[0], 100);
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(buffer[2], 3031);
    EXPECT_EQ(buffer[3], 1918);
    periph_sim_adc_set(8, 4095);
    // The scan is continuous and the DMA circular, so a new input value reaches buffer[1] without
    // another start.
    EXPECT_EQ(buffer[1], 4095);
}

TEST_F(CoreTest, SingleConversionReadsRankOne)
{
    ADC_InitTypeDef adc;
    ADC_StructInit(&adc);
    adc.ADC_ExternalTrigConv = ADC_ExternalTrigConv_None;
    ADC_Init(ADC2, &adc);
    ADC_RegularChannelConfig(ADC2, ADC_Channel_6, 1, ADC_SampleTime_239Cycles5);
    ADC_Cmd(ADC2, ENABLE);
    periph_sim_adc_set(6, 1234);
    ADC_SoftwareStartConvCmd(ADC2, ENABLE);
    // One conversion of rank 1 sets EOC. Reading the data register clears EOC again.
    EXPECT_EQ(ADC_GetFlagStatus(ADC2, ADC_FLAG_EOC), SET);
    EXPECT_EQ(ADC_GetConversionValue(ADC2), 1234);
    EXPECT_EQ(ADC_GetFlagStatus(ADC2, ADC_FLAG_EOC), RESET);
}

// Records one write seen by the external-bus hook: its offset from the bank base and its value.
struct BusAccess
{
    uint32_t offset;
    uint32_t value;
};

void recordBus(void* context, uint32_t offset, uint32_t value)
{
    // The context is the vector given as the last argument of periph_sim_set_extbus_hook.
    static_cast<std::vector<BusAccess>*>(context)->push_back({offset, value});
}

TEST_F(CoreTest, ExternalBusAnswersOnlyWithClockAndBankOn)
{
    std::vector<BusAccess> accesses;
    periph_sim_set_extbus_hook(recordBus, nullptr, &accesses);
    // With no FSMC clock and no bank enabled, the write counts as a fault and never reaches the
    // hook.
    PERIPH_WRITE(MEM8(0x60000000), 0xE2);
    EXPECT_EQ(periph_sim_extbus_faults(), 1u);
    EXPECT_TRUE(accesses.empty());

    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_FSMC, ENABLE);
    // Fields in order: address setup, address hold, data setup, bus turnaround, clock division,
    // data latency, access mode.
    FSMC_NORSRAMTimingInitTypeDef timing = {2, 2, 2, 2, 72, 2, FSMC_AccessMode_A};
    FSMC_NORSRAMInitTypeDef init;
    FSMC_NORSRAMStructInit(&init);
    init.FSMC_DataAddressMux = FSMC_DataAddressMux_Disable;
    init.FSMC_WaitSignal = FSMC_WaitSignal_Disable;
    init.FSMC_ReadWriteTimingStruct = &timing;
    init.FSMC_WriteTimingStruct = &timing;
    FSMC_NORSRAMInit(&init);
    FSMC_NORSRAMCmd(FSMC_Bank1_NORSRAM1, ENABLE);

    // Each timing stays in its own field: the clock division is cut to its
    // four bits instead of spilling into the data latency.
    const uint32_t btr = PERIPH_READ(FSMC_Bank1->BTCR[1]);
    // Bits 20-23 hold the clock division. A division of 72 does not fit there, so the test expects
    // 0xF. Bits 24-27 hold the data latency, and the low bits hold the 2 of address setup, address
    // hold and data setup.
    EXPECT_EQ((btr >> 20) & 0xFu, 0xFu);
    EXPECT_EQ((btr >> 24) & 0xFu, 2u);
    EXPECT_EQ(btr & 0xFFFFu, 0x0222u);

    PERIPH_WRITE(MEM8(0x60000000), 0xAF);
    // 0x60000040 reaches the hook as offset 0x40 from the bank base.
    PERIPH_WRITE(MEM8(0x60000040), 0x3C);
    ASSERT_EQ(accesses.size(), 2u);
    EXPECT_EQ(accesses[0].offset, 0x00u);
    EXPECT_EQ(accesses[0].value, 0xAFu);
    EXPECT_EQ(accesses[1].offset, 0x40u);
    EXPECT_EQ(accesses[1].value, 0x3Cu);
}

TEST_F(CoreTest, SpiExchangesBytesThroughTheHook)
{
    // The vector is static so the capture-less hook can reach it.
    static std::vector<uint8_t> out;
    out.clear();
    periph_sim_set_spi_hook(
        2,
        [](void*, int, uint8_t byte) -> uint8_t {
            out.push_back(byte);
            return static_cast<uint8_t>(byte ^ 0xFF);
        },
        nullptr);
    spi2Mode3Master(false);
    SPI_I2S_SendData(SPI2, 0x9F); // disabled: nothing moves
    EXPECT_TRUE(out.empty());
    SPI_Cmd(SPI2, ENABLE);
    SPI_I2S_SendData(SPI2, 0x9F);
    ASSERT_EQ(SPI_I2S_GetFlagStatus(SPI2, SPI_I2S_FLAG_RXNE), SET);
    // The hook answers with the inverted byte: 0x9F ^ 0xFF = 0x60.
    EXPECT_EQ(SPI_I2S_ReceiveData(SPI2), 0x60);
    EXPECT_EQ(SPI_I2S_GetFlagStatus(SPI2, SPI_I2S_FLAG_RXNE), RESET);
    EXPECT_EQ(out, (std::vector<uint8_t>{0x9F}));
}

TEST_F(CoreTest, PeripheralResetRestoresRegisters)
{
    TIM_SetCompare1(TIM2, 1234);
    PERIPH_WRITE(TIM2->ARR, 3600);
    // TIM_DeInit resets the timer through its RCC reset bit. Compare 1 returns to 0 and ARR to its
    // reset value 0xFFFF, and the reset is logged.
    TIM_DeInit(TIM2);
    EXPECT_EQ(periph_sim_timer_compare(2, 1), 0);
    EXPECT_EQ(PERIPH_READ(TIM2->ARR), 0xFFFFu);
    EXPECT_GE(periph_sim_log_find("reset TIM2", 0), 0);
}

} // namespace
