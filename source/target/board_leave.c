/* Leaving the runtime for good: parking the core, jumping to another image. */
#include "board.h"

#include "stm32f10x.h"

void board_park(bool reload_watchdog)
{
    for (;;)
    {
        if (reload_watchdog)
        {
            IWDG_ReloadCounter();
        }
    }
}

/* Everything after the clearing lives in registers: the caller's stack is in
 * the cleared range. The image starts on its main stack, as after a reset. */
__attribute__((naked)) void board_enter_image(uint32_t vector_table)
{
    (void)vector_table; /* in r0 */
    __asm volatile("   ldr r1, =0x20000000         \n"
                   "   ldr r2, =0x20008000         \n"
                   "   movs r3, #0                 \n"
                   "1: str r3, [r1], #4            \n"
                   "   cmp r1, r2                  \n"
                   "   bne 1b                      \n"
                   "   ldr r1, [r0]                \n" /* word 0: the image's stack */
                   "   msr msp, r1                 \n"
                   "   movs r1, #0                 \n" /* and onto it: a task calls this on */
                   "   msr control, r1             \n" /* its own stack, which is gone now */
                   "   isb                         \n"
                   "   ldr r2, =0xE000ED08         \n" /* VTOR */
                   "   str r0, [r2]                \n"
                   "   dsb                         \n"
                   "   isb                         \n"
                   "   ldr r1, [r0, #4]            \n" /* word 1: its reset entry */
                   "   bx r1                       \n"
                   "   .ltorg                      \n");
}

void board_jump(uint32_t vector_table, void (*entry)(void))
{
    (void)vector_table;
    entry();
    for (;;)
    {
    }
}
