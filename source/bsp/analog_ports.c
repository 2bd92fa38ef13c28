/* The analog sensor ports: ADC1 scans every slot continuously into
 * hwAdcBuffer by circular DMA, so reading a port costs no conversion time.
 * Also the battery, the chip temperature and the random numbers. */
#include <stdlib.h>

#include "board_pins.h"
#include "bsp.h"
#include "gpio_setup.h"
#include "tick.h"
#include "vantrel.h"

enum
{
    /* Slots are 1-based scan positions: 1-12 carry the sensor ports, 13 the battery and 14 the
       chip temperature, so kAdcSlots equals the last slot number. */
    kSensorSlots = 12,
    kBatterySlot = 13,
    kTemperatureSlot = 14, /* one sample per pass for Get_Temperate */
    kAdcSlots = 14,
    kBatteryChannel = ADC_Channel_2,
    kPortCount = 14,  /* KT_AI ports 0..13 */
    kNoiseFloor = 20, /* raw readings below read 0 */
    kSensorFullScale = 4000,
    kSwitchThreshold = 2048,
    kTemperatureSamples = 10,
    /* Between two temperature samples: about one scan pass (0.4 ms) of loop turns. */
    kTemperatureSpacingLoops = 3000,
};

/* Written only by DMA: element n holds the latest conversion of scan slot n + 1, refreshed once
   per scan pass. */
volatile uint16_t hwAdcBuffer[kAdcSlots];

/* Scan slot (1-based) of each KT_AI port; port 0 reads slot 0, which is 0. */
static const uint8_t kPortSlot[kPortCount] = {0, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 13};

/* Places each port's channel at its port's slot: port 1 has slot 6, so channels[5] gets
   kSensorPortAdcChannel[0], channel 3. kPortSlot[1..12] is a permutation of 1..12, so each sensor
   slot is filled exactly once. */
static void scan_order(uint8_t channels[kAdcSlots])
{
    for (int port = 1; port <= kSensorSlots; ++port)
    {
        channels[kPortSlot[port] - 1] = kSensorPortAdcChannel[port - 1];
    }
    channels[kBatterySlot - 1] = kBatteryChannel;
    channels[kTemperatureSlot - 1] = ADC_Channel_TempSensor;
}

/* Circular, half-word on both sides, with only the memory address stepping: each result goes to
   the next element, and after the 14th the DMA wraps to element 0 in step with the next pass. */
static void dma_into_buffer(void)
{
    DMA_InitTypeDef dma;
    DMA_DeInit(DMA1_Channel1);
    DMA_StructInit(&dma);
    dma.DMA_PeripheralBaseAddr = (uintptr_t)&ADC1->DR;
    dma.DMA_MemoryBaseAddr = (uintptr_t)hwAdcBuffer;
    dma.DMA_DIR = DMA_DIR_PeripheralSRC;
    dma.DMA_BufferSize = kAdcSlots;
    dma.DMA_PeripheralInc = DMA_PeripheralInc_Disable;
    dma.DMA_MemoryInc = DMA_MemoryInc_Enable;
    dma.DMA_PeripheralDataSize = DMA_PeripheralDataSize_HalfWord;
    dma.DMA_MemoryDataSize = DMA_MemoryDataSize_HalfWord;
    dma.DMA_Mode = DMA_Mode_Circular;
    dma.DMA_Priority = DMA_Priority_High;
    dma.DMA_M2M = DMA_M2M_Disable;
    DMA_Init(DMA1_Channel1, &dma);
    DMA_Cmd(DMA1_Channel1, ENABLE);
}

void adc_init(void)
{
    /* A slot takes 239.5 sampling plus 12.5 conversion cycles, 252 cycles or 28 us at 9 MHz, so a
       pass over 14 slots takes about 392 us. */
    RCC_ADCCLKConfig(RCC_PCLK2_Div8); /* 9 MHz */
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_ADC1 | RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOB |
                               RCC_APB2Periph_GPIOC,
                           ENABLE);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA1, ENABLE);
    /* Thirteen analog pins: the inputs of the twelve sensor channels and of battery channel 2 on
       PA2. */
    gpio_setup(GPIOA, GPIO_Pin_2 | GPIO_Pin_3 | GPIO_Pin_4 | GPIO_Pin_6 | GPIO_Pin_7, GPIO_Mode_AIN,
               GPIO_Speed_2MHz);
    gpio_setup(GPIOB, GPIO_Pin_0 | GPIO_Pin_1, GPIO_Mode_AIN, GPIO_Speed_2MHz);
    gpio_setup(GPIOC, GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_2 | GPIO_Pin_3 | GPIO_Pin_4 | GPIO_Pin_5,
               GPIO_Mode_AIN, GPIO_Speed_2MHz);
    /* DMA is armed before the ADC converts anything, so its count and the scan start together and
       slot n keeps landing in element n - 1. */
    dma_into_buffer();

    ADC_InitTypeDef adc;
    adc.ADC_Mode = ADC_Mode_Independent;
    adc.ADC_ScanConvMode = ENABLE;
    adc.ADC_ContinuousConvMode = ENABLE;
    adc.ADC_ExternalTrigConv = ADC_ExternalTrigConv_None;
    adc.ADC_DataAlign = ADC_DataAlign_Right;
    adc.ADC_NbrOfChannel = kAdcSlots;
    ADC_Init(ADC1, &adc);
    uint8_t channels[kAdcSlots];
    scan_order(channels);
    for (uint8_t slot = 1; slot <= kAdcSlots; ++slot)
    {
        ADC_RegularChannelConfig(ADC1, channels[slot - 1], slot, ADC_SampleTime_239Cycles5);
    }
    ADC_DMACmd(ADC1, ENABLE);
    /* Powers the internal temperature sensor that slot 14 reads. */
    ADC_TempSensorVrefintCmd(ENABLE);
    ADC_Cmd(ADC1, ENABLE);
    /* Calibration runs after ADC_Cmd has powered the converter and before the single software
       start; continuous scan mode then keeps converting with no further trigger. */
    ADC_ResetCalibration(ADC1);
    while (ADC_GetResetCalibrationStatus(ADC1) == SET)
    {
    }
    ADC_StartCalibration(ADC1);
    while (ADC_GetCalibrationStatus(ADC1) == SET)
    {
    }
    ADC_SoftwareStartConvCmd(ADC1, ENABLE);
}

int32_t _AI(int32_t index)
{
    /* The index is 0-based: 0-11 are sensor slots, 12 the battery (returned raw); negative or
       larger indices read 0, so the temperature element is out of reach here. */
    if (index < 0 || index >= kBatterySlot)
    {
        return 0;
    }
    int32_t raw = hwAdcBuffer[index];
    if (index == kBatterySlot - 1)
    {
        return raw;
    }
    if (raw < kNoiseFloor)
    {
        return 0;
    }
    /* Scales by 1.32 and caps: raw 19 reads 0, raw 3000 reads 3960, raw 3100 gives 4092 and reads
       4000. */
    int32_t scaled = raw * 33 / 25;
    return scaled > kSensorFullScale ? kSensorFullScale : scaled;
}

int32_t AI(int32_t slot)
{
    return slot >= 1 && slot <= kBatterySlot ? _AI(slot - 1) : 0;
}

/* KT_AI(1) reads AI(6), element 5; KT_AI(0) asks for slot 0, which AI answers with 0; KT_AI(13) is
   the battery's raw value. */
int32_t KT_AI(int32_t port)
{
    return port >= 0 && port < kPortCount ? AI(kPortSlot[port]) : 0;
}

int32_t switch_state(int32_t port)
{
    /* True above 2048 scaled: raw 1552 scales to 2048 and reads 0, raw 1553 scales to 2049 and
       reads 1. */
    return KT_AI(port) > kSwitchThreshold;
}

int32_t digital_input(int32_t slot)
{
    return AI(slot) > kSwitchThreshold;
}

int32_t get_battery(void)
{
    return AI(kBatterySlot);
}

int32_t Get_Temperate(void)
{
    uint32_t sum = 0;
    uint16_t lowest = UINT16_MAX, highest = 0;
    for (int i = 0; i < kTemperatureSamples; ++i)
    {
        uint16_t sample = hwAdcBuffer[kTemperatureSlot - 1];
        sum += sample;
        lowest = sample < lowest ? sample : lowest;
        highest = sample > highest ? sample : highest;
        for (volatile int wait = 0; wait < kTemperatureSpacingLoops; ++wait)
        {
        }
    }
    /* Ten samples less the lowest and the highest leave eight, hence the shift by 3. */
    const uint32_t mean = (sum - lowest - highest) >> 3;
    const double volts = mean * 0.0006103515625; /* 2.5 V / 4096 */
    /* Mean 2272 gives 1.3867 V, and (1.43 - 1.3867) / 0.0043 + 25 = 35.07, returned as 35; the
       cast truncates toward zero. */
    return (int32_t)(float)((1.43 - volts) / 0.0043 + 25.0);
}

/* Seeded once: the battery noise and the clock at the first call. */
static int s_rng_seeded;

int32_t rng(int32_t min, int32_t max)
{
    /* Bounds are inclusive and may come in either order: rng(10, 1) behaves as rng(1, 10). */
    if (!s_rng_seeded)
    {
        srand((unsigned)(AI(kBatterySlot) + SystemTimeCnt));
        s_rng_seeded = 1;
    }
    if (min > max)
    {
        int32_t swap = min;
        min = max;
        max = swap;
    }
    /* Two draws give 62 random bits, plenty for a span of up to 2^32. */
    const uint64_t span = (uint64_t)((int64_t)max - min) + 1u;
    const uint64_t r = ((uint64_t)(unsigned)rand() << 31) ^ (uint64_t)(unsigned)rand();
    /* The span is taken in 64 bits, so INT32_MIN..INT32_MAX gives 2^32 without overflow; rng(-5,
       5) has span 11 and returns -5 plus r mod 11, so -5..5. */
    return (int32_t)((int64_t)min + (int64_t)(r % span));
}
