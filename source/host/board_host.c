#include "board.h"

/* The simulation ends when its time is up; nothing to stop here. */
void board_halt(void) {}
