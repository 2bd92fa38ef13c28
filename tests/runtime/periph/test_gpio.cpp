/*
 * Checks the simulated GPIO ports through the peripheral library calls: pin configuration, output
 * writes, input reads under pulls and outside drive, open-drain wiring, the level-change hook,
 * alternate-function remapping and the event log. Each test configures pins through initPin, which
 * fills a GPIO_InitTypeDef and passes it to GPIO_Init. Results are read back through the
 * periph_sim_ query functions or the library's own read calls. Outside levels come from
 * periph_sim_pin_drive and periph_sim_pin_release, which act like another device on the same line.
 */
#include "sim_fixture.h"

namespace
{

using GpioTest = SimTest;

void initPin(GPIO_TypeDef* port, uint16_t pins, GPIOMode_TypeDef mode,
             GPIOSpeed_TypeDef speed = GPIO_Speed_2MHz)
{
    // The struct starts uninitialised, so all three fields are set before GPIO_Init sees it.
    GPIO_InitTypeDef init;
    init.GPIO_Pin = pins;
    init.GPIO_Mode = mode;
    init.GPIO_Speed = speed;
    GPIO_Init(port, &init);
}

TEST_F(GpioTest, InitSetsModeAndSpeedOfEachSelectedPinOnly)
{
    // One row per mode: seen is the mode the simulator should report and mhz the speed it should
    // report. Every input mode expects 0 MHz whatever speed is passed, as the analog row given 50
    // MHz shows.
    struct Case
    {
        GPIOMode_TypeDef mode;
        GPIOSpeed_TypeDef speed;
        PeriphSimPinMode seen;
        int mhz;
    };
    const Case cases[] = {
        {GPIO_Mode_AIN, GPIO_Speed_50MHz, PERIPH_SIM_ANALOG, 0},
        {GPIO_Mode_IN_FLOATING, GPIO_Speed_2MHz, PERIPH_SIM_IN_FLOATING, 0},
        {GPIO_Mode_IPD, GPIO_Speed_2MHz, PERIPH_SIM_IN_PULLDOWN, 0},
        {GPIO_Mode_IPU, GPIO_Speed_2MHz, PERIPH_SIM_IN_PULLUP, 0},
        {GPIO_Mode_Out_PP, GPIO_Speed_50MHz, PERIPH_SIM_OUT_PP, 50},
        {GPIO_Mode_Out_OD, GPIO_Speed_2MHz, PERIPH_SIM_OUT_OD, 2},
        {GPIO_Mode_AF_PP, GPIO_Speed_10MHz, PERIPH_SIM_AF_PP, 10},
        {GPIO_Mode_AF_OD, GPIO_Speed_2MHz, PERIPH_SIM_AF_OD, 2},
    };
    for (const Case& c : cases)
    {
        for (int pin : {3, 11})
        { // one pin in each configuration register
            // Reset on every pass so each run starts from the reset state, where the neighbour
            // check below expects a floating input.
            periph_sim_reset();
            // For pin 11, 1u << 11 is 0x0800, the mask for that pin alone.
            initPin(GPIOF, static_cast<uint16_t>(1u << pin), c.mode, c.speed);
            EXPECT_EQ(periph_sim_pin_mode('F', pin), c.seen) << "mode " << c.mode << " pin " << pin;
            EXPECT_EQ(periph_sim_pin_speed_mhz('F', pin), c.mhz)
                << "mode " << c.mode << " pin " << pin;
            // Pin 4 shares pin 3's configuration register and pin 12 shares pin 11's, so a write
            // that touched more than the selected pin's field would show up here.
            EXPECT_EQ(periph_sim_pin_mode('F', pin == 3 ? 4 : 12), PERIPH_SIM_IN_FLOATING)
                << "neighbour changed";
        }
    }
}

TEST_F(GpioTest, OutputsFollowSetResetAndWriteBit)
{
    // Both pins become push-pull outputs, and a fresh output starts low.
    initPin(GPIOF, GPIO_Pin_11 | GPIO_Pin_14, GPIO_Mode_Out_PP);
    EXPECT_EQ(periph_sim_pin_level('F', 11), 0);

    // Set and reset change only the pins in the mask, so pin 14 stays low.
    GPIO_SetBits(GPIOF, GPIO_Pin_11);
    EXPECT_EQ(periph_sim_pin_level('F', 11), 1);
    EXPECT_EQ(periph_sim_pin_level('F', 14), 0);

    GPIO_WriteBit(GPIOF, GPIO_Pin_14, Bit_SET);
    GPIO_ResetBits(GPIOF, GPIO_Pin_11);
    EXPECT_EQ(periph_sim_pin_level('F', 11), 0);
    EXPECT_EQ(periph_sim_pin_level('F', 14), 1);
    // ReadOutputDataBit reports the level written, while the input read below reports the line
    // itself.
    EXPECT_EQ(GPIO_ReadOutputDataBit(GPIOF, GPIO_Pin_14), Bit_SET);

    // An outside level never overrides a push-pull output.
    periph_sim_pin_drive('F', 14, 0);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOF, GPIO_Pin_14), Bit_SET);
}

TEST_F(GpioTest, InputsReadPullOrOutsideLevel)
{
    // With nothing driving them, the pull-down and pull-up inputs read their pull's level.
    initPin(GPIOD, GPIO_Pin_11, GPIO_Mode_IPD);
    initPin(GPIOF, GPIO_Pin_13, GPIO_Mode_IPU);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOD, GPIO_Pin_11), 0); // Stop key up
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOF, GPIO_Pin_13), 1);

    // An outside drive wins over either pull.
    periph_sim_pin_drive('D', 11, 1);
    periph_sim_pin_drive('F', 13, 0);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOD, GPIO_Pin_11), 1);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOF, GPIO_Pin_13), 0);

    // Releasing the line returns it to its pull-down level.
    periph_sim_pin_release('D', 11);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOD, GPIO_Pin_11), 0);

    // An analog pin's digital input reads 0 whatever the line does.
    initPin(GPIOA, GPIO_Pin_3, GPIO_Mode_AIN);
    periph_sim_pin_drive('A', 3, 1);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOA, GPIO_Pin_3), 0);
}

TEST_F(GpioTest, OpenDrainLineReadsLowWhenEitherSidePullsLow)
{
    initPin(GPIOE, GPIO_Pin_4, GPIO_Mode_Out_OD); // an I2C data line
    GPIO_SetBits(GPIOE, GPIO_Pin_4);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOE, GPIO_Pin_4), 1); // released: pulled up
    periph_sim_pin_drive('E', 4, 0);                        // a device acknowledges
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOE, GPIO_Pin_4), 0);
    // The other side now drives high, yet the pin's own low output below still pulls the line low.
    periph_sim_pin_drive('E', 4, 1);
    GPIO_ResetBits(GPIOE, GPIO_Pin_4);
    EXPECT_EQ(GPIO_ReadInputDataBit(GPIOE, GPIO_Pin_4), 0);
}

// One hook call as recorded by recordChange.
struct Change
{
    char port;
    int pin;
    int level;
};

// Pin hook callback: context is the vector passed to periph_sim_set_pin_hook, and each call
// appends one entry.
void recordChange(void* context, char port, int pin, int level)
{
    static_cast<std::vector<Change>*>(context)->push_back({port, pin, level});
}

TEST_F(GpioTest, PinHookSeesEachLevelChangeOnce)
{
    std::vector<Change> changes;
    initPin(GPIOB, GPIO_Pin_12, GPIO_Mode_Out_PP);
    // The hook is set after initPin, so only the three writes below can reach it.
    periph_sim_set_pin_hook(recordChange, &changes);

    GPIO_SetBits(GPIOB, GPIO_Pin_12);
    GPIO_SetBits(GPIOB, GPIO_Pin_12); // no change, no call
    GPIO_ResetBits(GPIOB, GPIO_Pin_12);

    // ASSERT stops the test on a wrong count, so changes[1] is never read out of range.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].port, 'B');
    EXPECT_EQ(changes[0].pin, 12);
    EXPECT_EQ(changes[0].level, 1);
    EXPECT_EQ(changes[1].level, 0);
}

TEST_F(GpioTest, LaterRemapsKeepTheJtagPinsReleased)
{
    // The debug-port field cannot be read back; a naive read-modify-write
    // of a later remap would hand PA15, PB3 and PB4 back to JTAG.
    GPIO_PinRemapConfig(GPIO_FullRemap_TIM2, ENABLE);
    // JTAG disable comes between other remaps, so both the earlier and the later ones are checked
    // against it.
    GPIO_PinRemapConfig(GPIO_Remap_SWJ_JTAGDisable, ENABLE);
    GPIO_PinRemapConfig(GPIO_PartialRemap_TIM3, ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_TIM4, ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_USART1, ENABLE);

    // periph_sim_swj_cfg reports the debug-port setting the simulator holds, which a MAPR read
    // cannot show. The value 2 is what the JTAG-disable remap set.
    EXPECT_EQ(periph_sim_swj_cfg(), 2u);
    const uint32_t mapr = PERIPH_READ(AFIO->MAPR);
    EXPECT_EQ((mapr >> 8) & 3u, 3u);  // TIM2 full remap
    EXPECT_EQ((mapr >> 10) & 3u, 2u); // TIM3 partial remap
    EXPECT_EQ((mapr >> 12) & 1u, 1u); // TIM4
    EXPECT_EQ((mapr >> 2) & 1u, 1u);  // USART1

    // Disabling a remap clears only its own field, bits 8 and 9 here, and the debug port stays at
    // 2.
    GPIO_PinRemapConfig(GPIO_FullRemap_TIM2, DISABLE);
    EXPECT_EQ((PERIPH_READ(AFIO->MAPR) >> 8) & 3u, 0u);
    EXPECT_EQ(periph_sim_swj_cfg(), 2u);
}

TEST_F(GpioTest, LogShowsClockBeforePinSetUp)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOF, ENABLE);
    initPin(GPIOF, GPIO_Pin_11, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);
    GPIO_SetBits(GPIOF, GPIO_Pin_11);

    // Both lookups must succeed before their positions are compared. The smaller position is the
    // earlier entry.
    long clock = periph_sim_log_find("clock GPIOF on", 0);
    // The pin entry names port, pin, mode and speed, matching the 50 MHz push-pull set-up above.
    long pin = periph_sim_log_find("gpio PF11 out_pp 50MHz", 0);
    ASSERT_GE(clock, 0);
    ASSERT_GE(pin, 0);
    EXPECT_LT(clock, pin);
}

} // namespace
