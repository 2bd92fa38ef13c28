#ifndef BUSY_WAIT_PROGRAM_H
#define BUSY_WAIT_PROGRAM_H

/* One priority program for both kernel ports, the board's (run on the emulator) and the host's:
 * a task at priority 3 busy-waits 50 ticks, as the servo scan does, while a task at priority 1
 * takes one turn per tick whenever it gets the processor. A busy-wait keeps the processor, so
 * the lower task gets no turn until it ends. */

#ifdef __cplusplus
extern "C" {
#endif

/* Creates the program's tasks; before the scheduler starts. When the program has finished
 * (by tick 65) `finished` gets its report, lines that end in a line feed, on a task's stack. */
void busy_wait_program_create(void (*finished)(const char* report));

#ifdef __cplusplus
}
#endif

#endif
