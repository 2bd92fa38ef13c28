/* SysTick_Handler: the kernel's tick, the millisecond clock and the
 * supervision of keys, USB cable, battery and inactivity; the only place that
 * reloads the watchdog. The decisions are tick_step's; this file applies them. */
#include "tick.h"

#include "FreeRTOS.h"
#include "task.h"

#include "board.h"
#include "board_pins.h"
#include "keys.h"
#include "lcd.h"
#include "power.h"
#include "stm32f10x.h"
#include "tick_supervisor.h"
#include "vantrel.h"

enum
{
    kAllServos = 254,
    kMotors = 4
};

volatile uint32_t SystemTimeCnt;
volatile int32_t TimingDelay;
volatile uint16_t hwBattRefreshTimer;
volatile int32_t batt;
volatile int32_t battlowtime;
volatile int32_t nobuttontime;
volatile int32_t PowerOffCnt;
volatile uint8_t powerflag;
volatile uint16_t hwBtKeyTimeout;

static TickSupervision load_supervision(void)
{
    TickSupervision s;
    s.hwBattRefreshTimer = hwBattRefreshTimer;
    s.batt = batt;
    s.battlowtime = battlowtime;
    s.nobuttontime = nobuttontime;
    s.PowerOffCnt = PowerOffCnt;
    return s;
}

static void store_supervision(const TickSupervision* s)
{
    hwBattRefreshTimer = s->hwBattRefreshTimer;
    batt = s->batt;
    battlowtime = s->battlowtime;
    nobuttontime = s->nobuttontime;
    PowerOffCnt = s->PowerOffCnt;
}

/* Everything that moves, stopped: screen, backlight, servos, motors. */
static void stop_outputs(void)
{
    LCD_Clear(0);
    LCD_Backlight(0); /* tick_step has already cleared PowerOffCnt */
    servo_disable_torque(kAllServos);
    TIM_SetCompare1(TIM2, 0);
    TIM_SetCompare2(TIM2, 0);
    TIM_SetCompare3(TIM2, 0);
    TIM_SetCompare4(TIM2, 0);
    TIM_SetCompare1(TIM8, 0);
    TIM_SetCompare2(TIM8, 0);
    TIM_SetCompare3(TIM8, 0);
    TIM_SetCompare4(TIM8, 0);
    for (int32_t m = 1; m <= kMotors; ++m)
    {
        set_motor_new(m, 0);
    }
}

static void count_down(volatile uint16_t* counter)
{
    if (*counter != 0)
    {
        --*counter;
    }
}

void SysTick_Handler(void)
{
    TickInputs in;
    in.schedulerStarted = xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED;
    if (in.schedulerStarted)
    {
        xPortSysTickHandler();
    }
    in.stopKey = GPIO_ReadInputDataBit(KEY_STOP_PORT, KEY_STOP_PIN) != 0;
    in.usbConnected = IS_USB_CNT();
    TickSupervision state = load_supervision();
    in.battery = tick_battery_due(&state) ? get_battery() : 0;
    in.keys = get_Button_Fast();
    in.motionRunning = get_motion_file_running_state() != 0;
    in.powerflag = powerflag;

    const TickAction action = tick_step(&state, &in);
    store_supervision(&state);

    if (action == TICK_STOP_AND_RESET)
    {
        stop_outputs();
        NVIC_SystemReset();
        return; /* only the host simulation comes back */
    }
    if (TimingDelay != 0)
    {
        --TimingDelay;
    }
    ++SystemTimeCnt;
    switch (action)
    {
    case TICK_RESET:
        NVIC_SystemReset(); /* the resident program serves the USB disk */
        return;
    case TICK_POWER_OFF:
        servo_disable_torque(kAllServos);
        MainPower(0);
        board_park(false); /* power falls, or the watchdog resets the chip */
        return;
    case TICK_POWER_KEY_OFF:
        stop_outputs();
        MainPower(0);
        board_park(true); /* until power falls as the key is released */
        return;
    default:
        break;
    }
    IWDG_ReloadCounter();
    count_down(&hwServoRxTimeout);
    count_down(&hwBtKeyTimeout);
    count_down(&v_hwPlayPageInterval);
}

void Delay_ms(int32_t ms)
{
    if (ms <= 0)
    {
        return;
    }
    TimingDelay = ms;
    while (TimingDelay != 0)
    {
        portBUSY_WAIT();
    }
}

float seconds(void)
{
    return (float)((double)SystemTimeCnt / 1000.0);
}

void reset_time(void)
{
    const uint32_t mask = __get_PRIMASK();
    __disable_irq();
    SystemTimeCnt = 0;
    __set_PRIMASK(mask);
}
