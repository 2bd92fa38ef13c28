/*
 * Fakes here record each call into g_events, tagged with the simulated backlight, screen and PWM
 * state at that moment. The fake wait also runs g_onWait, so a test can change inputs mid-delay.
 * SetUp resets the kernel, the simulator and every tick counter, then brings up the tick's drivers
 * with a 1 ms SysTick.
 */
#include "tick_fixture.h"

#include "board.h"
#include "bsp.h"
#include "lcd.h"
#include "tick.h"

std::vector<std::string> g_events;
int32_t g_battery;
uint8_t g_motionRunning;
std::function<void()> g_onWait;

namespace
{

// Samples only two LCD RAM bytes, a corner of page 7 and of page 0, for the screen state. PWM
// counts as on if any compare on channels 1–4 of timers 2 or 8 is nonzero.
std::string outputs()
{
    std::string s = TickTest::backlightOn() ? "backlight on" : "backlight off";
    s += periph_sim_lcd_ram(7, 0) == 0 && periph_sim_lcd_ram(0, 127) == 0 ? ", screen clear"
                                                                          : ", screen drawn";
    for (int timer : {2, 8})
    {
        for (int ch = 1; ch <= 4; ++ch)
        {
            if (periph_sim_timer_compare(timer, ch) != 0)
            {
                return s + ", pwm on";
            }
        }
    }
    return s + ", pwm off";
}

} // namespace

extern "C" {
volatile uint16_t hwServoRxTimeout;
volatile uint16_t v_hwPlayPageInterval;
int32_t get_battery(void)
{
    return g_battery;
}
uint8_t get_motion_file_running_state(void)
{
    return g_motionRunning;
}
void servo_disable_torque(int32_t id)
{
    g_events.push_back("torque off " + std::to_string(id) + " (" + outputs() + ")");
}
void set_motor_new(int32_t motor, int32_t duty)
{
    g_events.push_back("motor " + std::to_string(motor) + " " + std::to_string(duty) + " (" +
                       outputs() + ")");
}
void tick_fake_on_wait(float seconds)
{
    // Rounds to whole milliseconds, e.g. 0.0204 s gives 20.9, which truncates to "wait 20".
    g_events.push_back("wait " + std::to_string(int(seconds * 1000 + 0.5f)));
    if (g_onWait)
    {
        g_onWait();
    }
}
}

// Checks every byte of the 8 pages × 128 columns, not just the two that outputs() samples.
bool TickTest::screenBlank()
{
    for (int page = 0; page < 8; ++page)
    {
        for (int col = 0; col < 128; ++col)
        {
            if (periph_sim_lcd_ram(page, col) != 0)
            {
                return false;
            }
        }
    }
    return true;
}

void TickTest::SetUp()
{
    host_kernel_reset();
    periph_sim_reset();
    g_events.clear();
    g_battery = 2600;
    g_motionRunning = 0;
    g_onWait = nullptr;
    // Globals outlive a test, so the counters are zeroed before bring-up to keep one test's
    // leftovers from triggering a power-off in the next.
    SystemTimeCnt = 0;
    TimingDelay = 0;
    hwBattRefreshTimer = 0;
    batt = 0;
    battlowtime = 0;
    nobuttontime = 0;
    PowerOffCnt = 0;
    powerflag = 0;
    hwServoRxTimeout = 0;
    hwBtKeyTimeout = 0;
    v_hwPlayPageInterval = 0;

    SystemInit();
    InitWDT();
    power_ctrl_interface_init();
    key_interface_init();
    lcd_interface_init();
    lcd12864_init();
    LCD_Backlight(1);
    // The reload SystemCoreClock/1000 gives a 1 ms tick, and SysTick_Config returns 0 only when
    // that reload fits.
    ASSERT_EQ(SysTick_Config(SystemCoreClock / 1000), 0u);
}

void TickTest::TearDown()
{
    host_kernel_reset();
    periph_sim_reset();
}
