/*
 * Each helper traps to the host through the semihosting breakpoint, with the operation in r0 and
 * one argument in r1; both writes pass a pointer.
 */
#include "semihosting.h"

#include <stdint.h>

#define SYS_WRITEC 0x03
#define SYS_WRITE0 0x04
#define SYS_EXIT 0x18
#define ADP_STOPPED_APPLICATION_EXIT 0x20026
#define ADP_STOPPED_RUN_TIME_ERROR 0x20023

static uintptr_t call(uintptr_t op, uintptr_t arg)
{
    register uintptr_t r0 __asm("r0") = op;
    register uintptr_t r1 __asm("r1") = arg;
    __asm volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

void semihosting_write(const char* text)
{
    call(SYS_WRITE0, (uintptr_t)text);
}

void semihosting_putc(char c)
{
    call(SYS_WRITEC, (uintptr_t)&c);
}

void semihosting_exit(int success)
{
    call(SYS_EXIT, success ? ADP_STOPPED_APPLICATION_EXIT : ADP_STOPPED_RUN_TIME_ERROR);
    /* If the host keeps running after the exit call, this loop keeps the noreturn promise. */
    for (;;)
    {
    }
}
