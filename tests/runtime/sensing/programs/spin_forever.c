/*
 * A user program whose main spins forever and never returns.
 */
#include "vantrel.h"
void user_main()
{
    while (1)
    {
    }
}
