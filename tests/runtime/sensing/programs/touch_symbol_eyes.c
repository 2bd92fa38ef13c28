/*
 * Polls port 5's switch every 0.1 s, then shows symbol 45 and eye animation 9.
 */
#include "vantrel.h"
void user_main()
{
    int speed1 = 50, speed2 = 50, speed3 = 50, speed4 = 50;
    while (switch_state(5) == 0)
    {
        wait(0.1);
    }
    disp_symble(2, 45);
    disp_emoji(2, 3, 9);
}
