/*
 * The C library's system calls on the controller. Standard output has no
 * device: writes report success and send nothing, reads return no input.
 * The heap grows from the end of the data up to the end of the RAM that the
 * runtime owns, and never past it.
 */
#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/stat.h>

extern char end;         /* first free byte after the data (linker script) */
extern char _heap_limit; /* end of the runtime's RAM (linker script) */

int _write(int fd, const char* buf, int len)
{
    (void)fd;
    (void)buf;
    return len;
}

int _read(int fd, char* buf, int len)
{
    (void)fd;
    (void)buf;
    (void)len;
    return 0;
}

void* _sbrk(ptrdiff_t increment)
{
    static char* brk = &end;
    if (increment > &_heap_limit - brk || increment < &end - brk)
    {
        errno = ENOMEM;
        return (void*)-1;
    }
    char* previous = brk;
    brk += increment;
    return previous;
}

int _close(int fd)
{
    (void)fd;
    return -1;
}

int _fstat(int fd, struct stat* st)
{
    (void)fd;
    st->st_mode = S_IFCHR;
    return 0;
}

int _isatty(int fd)
{
    (void)fd;
    return 1;
}

int _lseek(int fd, int offset, int whence)
{
    (void)fd;
    (void)offset;
    (void)whence;
    return 0;
}

int _getpid(void)
{
    return 1;
}

int _kill(int pid, int sig)
{
    (void)pid;
    (void)sig;
    errno = EINVAL;
    return -1;
}

void _exit(int status)
{
    (void)status;
    for (;;)
    {
    }
}
