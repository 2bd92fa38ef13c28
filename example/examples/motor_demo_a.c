/* Example: both motors one way for a second, then the other way, then a sound. */
#include "vantrel.h"

void user_main()
{
    set_motor(1, 50);
    set_motor(2, -50);
    wait(1);
    set_motor(1, 0);
    set_motor(2, 0);
    set_motor(1, -50);
    set_motor(2, 50);
    wait(1);
    set_motor(1, 0);
    set_motor(2, 0);
    PlaySpeech(6);
}
