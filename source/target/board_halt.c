/*
 * Halts the core for good in an empty loop that reloads nothing.
 */
#include "board.h"

void board_halt(void)
{
    for (;;)
    {
    }
}
