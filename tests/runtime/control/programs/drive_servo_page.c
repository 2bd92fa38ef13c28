/*
 * Motors 1 and 2 run opposite ways for 1 s, then both backwards for 0.5 s; then servo 1 moves and
 * page 1 plays.
 */
#include "vantrel.h"
void user_main()
{
    int speed1 = 50, speed2 = 50, speed3 = 50, speed4 = 50;
    set_motor(1, speed1);
    set_motor(2, -speed2);
    wait(1);
    set_motor(1, 0);
    set_motor(2, 0);
    set_motor(1, -speed1);
    set_motor(2, -speed2);
    wait(0.5);
    set_motor(1, 0);
    set_motor(2, 0);
    servo_ctrl(1, 716, 364, 0);
    play_page(1);
}
