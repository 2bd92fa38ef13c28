/*
 * Busy-polls switch_state(5) until it is nonzero, then calls disp_symble(2, 45) once.
 */
#include "vantrel.h"
void user_main()
{
    while (switch_state(5) == 0)
    {
    }
    disp_symble(2, 45);
}
