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
 * the cleared range. */
__attribute__((naked)) void board_enter_image(uint32_t vector_table)
{
    (void)vector_table; /* in r0 */
    __asm volatile("   ldr r1, =0x20000000         \n"
                   "   ldr r2, =0x20008000         \n"
                   "   movs r3, #0                 \n"
                   "1: str r3, [r1], #4            \n"
                   "   cmp r1, r2                  \n"
                   "   bne 1b                      \n"
                   "   ldr r1, [r0, #4]            \n" /* word 1: its reset entry */
                   "   b board_jump                \n"
                   "   .ltorg                      \n");
}

/* The image starts on its main stack, as after a reset: a task calls this on
 * its own stack, which is not the image's. */
__attribute__((naked)) void board_jump(uint32_t vector_table, void (*entry)(void))
{
    (void)vector_table;                                /* in r0 */
    (void)entry;                                       /* in r1 */
    __asm volatile("   ldr r2, [r0]                \n" /* word 0: the image's stack */
                   "   msr msp, r2                 \n"
                   "   movs r2, #0                 \n" /* and onto it */
                   "   msr control, r2             \n"
                   "   isb                         \n"
                   "   ldr r2, =0xE000ED08         \n" /* VTOR */
                   "   str r0, [r2]                \n"
                   "   dsb                         \n"
                   "   isb                         \n"
                   "   blx r1                      \n"
                   "2: b 2b                        \n" /* should it return */
                   "   .ltorg                      \n");
}
