// Key readers, the power and backlight switches, and leaving the runtime.
#include <gtest/gtest.h>

#include "tick_fixture.h"

#include "keys.h"
#include "power.h"
#include "stm32f10x.h"
#include "tick.h"

namespace
{

struct KeyLine
{
    // pressedLevel is the electrical level that means pressed, and bit is the key's bit in the key
    // word.
    char port;
    int pin;
    int pressedLevel;
    int bit;
};
// Enter on PF13 is pressed when low; Left, Stop and Right are pressed when high.
const KeyLine kKeyLines[] = {
    {'F', 13, 0, 0x1}, {'B', 2, 1, 0x2}, {'D', 11, 1, 0x4}, {'G', 15, 1, 0x8}};

// Drives every line to its pressed level or to the opposite level. For example, word 0x5 drives
// PF13 low and PD11 high, and leaves PB2 and PG15 low.
void setKeys(int word)
{
    for (const KeyLine& k : kKeyLines)
    {
        const bool down = (word & k.bit) != 0;
        periph_sim_pin_drive(k.port, k.pin, down ? k.pressedLevel : !k.pressedLevel);
    }
}

TEST_F(TickTest, KeyWordHasOneBitPerKeyWithEnterActiveLow)
{
    // All sixteen combinations of the four keys are tried; the Stop bit 0x4 is checked only
    // through the whole word.
    for (int word = 0; word < 16; ++word)
    {
        setKeys(word);
        EXPECT_EQ(get_Button_Fast(), word);
        EXPECT_EQ(Get_Button(), word);
        EXPECT_EQ(Get_BtnEnter(), word & 1);
        EXPECT_EQ(Get_BtnLeft(), (word >> 1) & 1);
        EXPECT_EQ(Get_BtnRight(), (word >> 3) & 1);
    }
}

TEST_F(TickTest, GetKeyValConfirmsAKeyAfterTenMilliseconds)
{
    // A confirmed key produces a 10 ms wait, a second read, then a 30 ms wait; with no key down
    // the function returns 0 without waiting at all.
    setKeys(0x2);
    EXPECT_EQ(Get_KeyVal(), 0x2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"wait 10", "wait 30"}));

    g_events.clear();
    // The hook releases the key during the first wait, so the second read disagrees and the
    // function returns 0 with no 30 ms wait.
    g_onWait = [] { setKeys(0); }; // bounced off before the second read
    EXPECT_EQ(Get_KeyVal(), 0);
    EXPECT_EQ(g_events, std::vector<std::string>{"wait 10"});

    g_events.clear();
    setKeys(0);
    EXPECT_EQ(Get_KeyVal(), 0);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(TickTest, GetKeyVscWaitsForEnterToBeReleased)
{
    setKeys(0x1);
    // The key is released while Get_KeyVSC waits: the tick lets time pass.
    static int ticks;
    ticks = 0;
    periph_sim_set_irq_handler(SysTick_IRQn, [] {
        if (++ticks == 20)
        {
            setKeys(0);
        }
    });
    EXPECT_EQ(Get_KeyVSC(), 0x1);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(g_events, std::vector<std::string>{"wait 10"});

    g_events.clear();
    setKeys(0x8); // Right: no wait for the release
    EXPECT_EQ(Get_KeyVSC(), 0x8);
    EXPECT_EQ(g_events, (std::vector<std::string>{"wait 10", "wait 30"}));
}

TEST_F(TickTest, SwitchesTakeOnlyOneAsOn)
{
    // Each round first switches both outputs on with 1, so a value that left them unchanged would
    // fail; only 1 counts as on.
    for (int32_t value : {0, 2, -1})
    {
        MainPower(1);
        LCD_Backlight(1);
        MainPower(value);
        LCD_Backlight(value);
        EXPECT_FALSE(powerHeld()) << value;
        EXPECT_FALSE(backlightOn()) << value;
    }
    MainPower(1);
    EXPECT_TRUE(powerHeld());
}

TEST_F(TickTest, UsbCableIsSensedOnPF3)
{
    EXPECT_FALSE(IS_USB_CNT());
    plugUsb(true);
    EXPECT_TRUE(IS_USB_CNT());
}

TEST_F(TickTest, ExitHandsTheChipToTheResidentProgram)
{
    // The image starts with two words: the initial stack pointer, then the reset vector, as in a
    // Cortex-M vector table.
    const uint32_t resident[2] = {0x20004000u, 0x08004101u};
    ASSERT_TRUE(periph_sim_flash_load(0x08004000u, resident, sizeof resident));
    NVIC_EnableIRQ(USART1_IRQn);
    NVIC_EnableIRQ(DMA2_Channel4_5_IRQn);
    // TIM6 is enabled as a control: Exit leaves it on, so the checks below show that Exit disables
    // only particular interrupts rather than all of them.
    NVIC_EnableIRQ(TIM6_IRQn);
    RCC_AHBPeriphClockCmd(RCC_AHBPeriph_DMA1 | RCC_AHBPeriph_DMA2, ENABLE);

    Exit();

    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_JUMPED);
    EXPECT_EQ(periph_sim_core_jump_target(), 0x08004000u);
    EXPECT_EQ(periph_sim_vector_table(), 0x08004000u);
    EXPECT_EQ(__get_MSP(), 0x20004000u);
    EXPECT_EQ(periph_sim_primask(), 1u);
    EXPECT_FALSE(periph_sim_systick_running());
    EXPECT_FALSE(periph_sim_irq_enabled(USART1_IRQn));
    EXPECT_FALSE(periph_sim_irq_enabled(DMA2_Channel4_5_IRQn));
    EXPECT_TRUE(periph_sim_irq_enabled(TIM6_IRQn)) << "only the four named interrupts";
    EXPECT_EQ(PERIPH_READ(RCC->AHBENR) & (RCC_AHBENR_DMA1EN | RCC_AHBENR_DMA2EN), 0u);
    // No handler runs any more: the tick no longer counts.
    const uint32_t clock = SystemTimeCnt;
    periph_sim_advance_ms(10);
    EXPECT_EQ(SystemTimeCnt, clock);
}

// Run hands over as Exit does: the other image's stack and vector table.
TEST_F(TickTest, RunStartsAnotherImageOnItsStackWithItsVectorTable)
{
    // The second word, the reset vector, is what ends up in RunProgram, while the first becomes
    // the MSP.
    const uint32_t image[2] = {0x2000F000u, 0x08060201u};
    ASSERT_TRUE(periph_sim_flash_load(0x08060000u, image, sizeof image));
    TIM_Cmd(TIM4, ENABLE);
    TIM_Cmd(TIM8, ENABLE);

    ::Run(0x08060000u);

    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_JUMPED);
    EXPECT_EQ(periph_sim_core_jump_target(), 0x08060000u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(RunProgram), 0x08060201u);
    EXPECT_EQ(__get_MSP(), 0x2000F000u);
    EXPECT_EQ(periph_sim_vector_table(), 0x08060000u);
    EXPECT_EQ(periph_sim_primask(), 1u);
    EXPECT_FALSE(periph_sim_timer_running(4));
    EXPECT_FALSE(periph_sim_timer_running(8));
}

} // namespace
