/* The line follower for six seconds on a line under its centre sensor (so every steering
 * step sets both motors), with the program's clock and the board's noted around it. */
#include "GoLine.h"
#include "eeprom.h"
#include "follow_clocks.h"
#include "periph_sim.h"
#include "tick.h"
#include "vantrel.h"

FollowClocks follow_clocks;

void user_main()
{
    for (uint8_t sensor = 0; sensor < 5; ++sensor)
    {
        WriteEEPROM(sensor, 3000);               /* black */
        WriteEEPROM((uint8_t)(sensor + 5), 500); /* white */
    }
    patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5);
    follow_clocks.program_start_ms = SystemTimeCnt;
    follow_clocks.board_start_ms = periph_sim_now_ms();
    patr_time(50, 6);
    follow_clocks.program_end_ms = SystemTimeCnt;
    follow_clocks.board_end_ms = periph_sim_now_ms();
    follow_clocks.done = 1;
    for (;;)
    {
        wait(1);
    }
}
