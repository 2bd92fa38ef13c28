/*
 * A sample user program written against the controller API: user_main drives two motors, a servo,
 * displays, speech and printing in turn, and user_task1 and user_task2 each make a single call.
 */
#include "vantrel.h"

void user_main()
{
    int speed1 = 50, speed2 = 50, speed3 = 50, speed4 = 50;
    set_motor(1, speed1);
    set_motor(2, -speed2);
    wait(1.5);
    servo_ctrl(1, 512, 300, 0);
    disp_custom(2, (LedMaritx){{0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0}});
    disp_custom(3, (LedMaritx){{0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0}});
    disp_symble(2, 45);
    disp_emoji(2, 3, 1);
    if (switch_state(1))
    {
        PlaySpeech(3);
    }
    Printf("%d", KT_AI(2) + abs(-3));
    wait(math_sin(30) + math_mod(7, 3));
}

void user_task1()
{
    wait(0.5);
}

void user_task2()
{
    set_motor(3, 20);
}
