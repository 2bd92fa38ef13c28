/*
 * Repeats switch_state(5) until it returns nonzero, calling Delay_ms(1) between polls.
 */
#include "vantrel.h"
void user_main()
{
    while (switch_state(5) == 0)
    {
        Delay_ms(1);
    }
}
