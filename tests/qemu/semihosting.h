#ifndef SEMIHOSTING_H
#define SEMIHOSTING_H

/* Output and exit through the debugger/emulator semihosting interface. */

void semihosting_write(const char* text);
void semihosting_putc(char c);
/* Ends the emulation: success 1 exits with status 0, anything else with a failure status. */
void semihosting_exit(int success) __attribute__((noreturn));

#endif
