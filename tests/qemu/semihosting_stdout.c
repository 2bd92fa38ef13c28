/* The C library's standard output (used by a failed kernel assertion) goes to the host. Images
 * that link the firmware project's own system calls leave this out. */
#include "semihosting.h"

int _write(int fd, const char* buf, int len)
{
    (void)fd;
    for (int i = 0; i < len; i++)
    {
        semihosting_putc(buf[i]);
    }
    return len;
}
