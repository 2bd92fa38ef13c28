/* Example: both motors for a second, then stop. */
#include "vantrel.h"

void user_main()
{
    set_motor(1, 30);
    set_motor(2, -30);
    wait(1);
    set_motor(1, 0);
    set_motor(2, 0);
}
