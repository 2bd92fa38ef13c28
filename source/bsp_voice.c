/* Microphone sampling (ADC2 on a sensor port, TIM7) and speaker output
 * (DAC channel 2 fed by DMA2 channel 4, paced by TIM7). */
#include "bsp.h"

#include "board_pins.h"
#include "gpio_setup.h"
#include "irq_setup.h"

enum
{
    /* PCLK1 rate that the TIM7 period is divided from. */
    kPclk1Hz = 36000000,
    kTimerPrescaler = 1,
};

/* The first argument is not used: the microphone is always read through ADC2. */
void voice_record_interface_init(ADC_TypeDef* adc, uint8_t port)
{
    (void)adc;
    /* Ports are numbered from 1, so port 1 uses kSensorPortAdcChannel[0]. Port 0, or any port
       above kSensorPorts, returns before ADC2 is touched. */
    if (port < 1 || port > kSensorPorts)
    {
        return;
    }
    RCC_ADCCLKConfig(RCC_PCLK2_Div8);
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_ADC2, ENABLE);

    ADC_InitTypeDef init;
    init.ADC_Mode = ADC_Mode_Independent;
    init.ADC_ScanConvMode = DISABLE;
    init.ADC_ContinuousConvMode = DISABLE;
    init.ADC_ExternalTrigConv = ADC_ExternalTrigConv_None;
    init.ADC_DataAlign = ADC_DataAlign_Right;
    init.ADC_NbrOfChannel = 1;
    ADC_Init(ADC2, &init);
    /* One channel in rank 1, with the longest sample time, 239.5 ADC cycles. */
    ADC_RegularChannelConfig(ADC2, kSensorPortAdcChannel[port - 1], 1, ADC_SampleTime_239Cycles5);
    ADC_Cmd(ADC2, ENABLE);
    ADC_ResetCalibration(ADC2);
    /* Spins with no time-out until the reset-calibration flag clears. */
    while (ADC_GetResetCalibrationStatus(ADC2) != RESET)
    {
    }
}

void voice_recoder_timer_init(TIM_TypeDef* timer, uint32_t rate)
{
    if (rate == 0)
    {
        return; /* no sampling rate, no timer: the reload would divide by zero */
    }
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM7, ENABLE);

    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = kTimerPrescaler;
    /* For example, a rate of 8000 gives 36000000 / 8000 = 4500. Rates below 550 give a quotient
       above 65535, and the cast wraps it. */
    base.TIM_Period = (uint16_t)(kPclk1Hz / rate);
    base.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(timer, &base);

    /* TIM7 interrupt at pre-emption 0, sub-priority 1, with the update interrupt enabled before
       the counter starts. */
    irq_setup(TIM7_IRQn, 0, 1);
    TIM_ITConfig(TIM7, TIM_IT_Update, ENABLE);
    TIM_Cmd(TIM7, ENABLE);
}

void voice_recoder_timer_deinit(void)
{
    /* The interrupt is shut off in the NVIC before TIM7 is reset, so a pending update cannot run
       the handler against a half-reset timer. */
    NVIC_DisableIRQ(TIM7_IRQn);
    TIM_DeInit(TIM7);
}

int voice_recoder_packet_ready(void)
{
    return 0;
}

/* Both uses share one DMA2 channel 4 set-up: half-words go from the buffer to DAC channel 2's data
   register, the memory address steps while the peripheral address stays fixed, and mode chooses
   circular or normal. */
static void speaker_dma_init(const uint16_t* buffer, uint16_t count, uint32_t mode)
{
    DMA_InitTypeDef init;
    init.DMA_PeripheralBaseAddr = (uintptr_t)PERIPH_MAP(DAC_CH2_DATA_REGISTER);
    init.DMA_MemoryBaseAddr = (uintptr_t)buffer;
    init.DMA_DIR = DMA_DIR_PeripheralDST;
    init.DMA_BufferSize = count;
    init.DMA_PeripheralInc = DMA_PeripheralInc_Disable;
    init.DMA_MemoryInc = DMA_MemoryInc_Enable;
    init.DMA_PeripheralDataSize = DMA_PeripheralDataSize_HalfWord;
    init.DMA_MemoryDataSize = DMA_MemoryDataSize_HalfWord;
    init.DMA_Mode = mode;
    init.DMA_Priority = DMA_Priority_High;
    init.DMA_M2M = DMA_M2M_Disable;
    DMA_Init(DMA2_Channel4, &init);
}

void speaker_dac_init(void)
{
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA2, ENABLE);
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_DAC | RCC_APB1Periph_TIM7, ENABLE);
    /* The pin is set to analog input, which is the mode the DAC output uses. */
    gpio_setup(SPEAKER_DAC_PORT, SPEAKER_DAC_PIN, GPIO_Mode_AIN, GPIO_Speed_2MHz);
    TIM_SelectOutputTrigger(TIM7, TIM_TRGOSource_Update);

    DAC_InitTypeDef dac;
    /* The DAC converts on each TIM7 update event (TRGO), so playback runs at whatever rate TIM7
       was given. */
    dac.DAC_Trigger = DAC_Trigger_T7_TRGO;
    dac.DAC_WaveGeneration = DAC_WaveGeneration_None;
    dac.DAC_LFSRUnmask_TriangleAmplitude = 0;
    dac.DAC_OutputBuffer = DAC_OutputBuffer_Disable;
    DAC_Init(DAC_Channel_2, &dac);
}

void speaker_dac_start(void)
{
    DAC_Cmd(DAC_Channel_2, ENABLE);
    /* With DMA requests on, each conversion trigger pulls the next half-word from DMA2 channel 4. */
    DAC_DMACmd(DAC_Channel_2, ENABLE);
    TIM_Cmd(TIM7, ENABLE);
}

void voice_echo_interface_init(void)
{
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_CRC, ENABLE);
    speaker_dac_init();
    TIM_ITConfig(TIM7, TIM_IT_Update, ENABLE);
    /* Output starts from 0 before any buffer plays. */
    DAC_SetChannel2Data(DAC_Align_12b_R, 0);

    /* Prepared but left off: playback programs and starts it per buffer. */
    speaker_dma_init(0, 0, DMA_Mode_Circular);
    /* The transfer-complete interrupt stays off here; voice_dac_dma_init turns it on for each
       buffer. */
    NVIC_DisableIRQ(DMA2_Channel4_5_IRQn);
    DMA_ITConfig(DMA2_Channel4, DMA_IT_TC, DISABLE);

    speaker_dac_start();
}

void voice_dac_dma_init(const uint16_t* buffer, uint16_t count)
{
    /* The channel is disabled before DMA_Init rewrites its address and count. In normal mode it
       then stops after count half-words and raises transfer-complete. */
    DMA_Cmd(DMA2_Channel4, DISABLE);
    speaker_dma_init(buffer, count, DMA_Mode_Normal);
    DMA_ITConfig(DMA2_Channel4, DMA_IT_TC, ENABLE);
    DMA_Cmd(DMA2_Channel4, ENABLE);
}
