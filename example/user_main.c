/*
 * The user program's entry, run by the host task; it only sets four local speeds to 50.
 */
#include "vantrel.h"

void user_main()
{
    int speed1 = 50, speed2 = 50, speed3 = 50, speed4 = 50;
}
