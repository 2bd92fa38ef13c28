/*
 * Prints a greeting, polls Enter every 0.1 s, then prints four speeds.
 */
#include "vantrel.h"
void user_main()
{
    int speed1 = 50, speed2 = 50, speed3 = 50, speed4 = 50;
    Printf("Hello!\nPress Enter");
    while (Get_BtnEnter() == 0)
    {
        wait(0.1);
    }
    Printf("Enter pressed\n%d %d %d %d", speed1, speed2, speed3, speed4);
}
