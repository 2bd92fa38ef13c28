#include "board.h"

#include "interrupts.h"
#include "stm32f10x.h"

/* The simulation knows the runtime's tick handler only weakly; naming it here
 * links it into every simulated controller, as the vector table does on the chip. */
void (*const board_host_tick_handler)(void) = SysTick_Handler;

/* The simulation ends when its time is up; nothing to stop here. */
void board_halt(void) {}

void board_park(bool reload_watchdog)
{
    periph_host_park(reload_watchdog ? 1u : 0u);
}

/* The simulated process's memory is not the chip's RAM: nothing is cleared. */
void board_enter_image(uint32_t vector_table)
{
    board_jump(vector_table, NULL);
}

void board_jump(uint32_t vector_table, void (*entry)(void))
{
    (void)entry;
    __set_MSP(PERIPH_READ(MEM32(vector_table)));
    NVIC_SetVectorTable(NVIC_VectTab_FLASH, vector_table - NVIC_VectTab_FLASH);
    periph_host_jump(vector_table);
}
