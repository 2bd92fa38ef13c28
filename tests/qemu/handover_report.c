/*
 * Reports check results over semihosting: handover_expect prints the pass text or a FAILED line
 * with the value seen.
 */
#include "handover_report.h"

#include "semihosting.h"

static void write_hex(uint32_t value)
{
    char text[11] = "0x";
    for (int i = 0; i < 8; i++)
    {
        /* Nibbles go from the top, shift 28 first, so 0x2A prints as 0x0000002a, leading zeros
           kept and letters lower case. */
        const uint32_t digit = (value >> (28 - 4 * i)) & 0xFu;
        text[2 + i] = (char)(digit < 10 ? '0' + digit : 'a' + digit - 10);
    }
    text[10] = '\0';
    semihosting_write(text);
}

int handover_expect(int ok, const char* passed, const char* what, uint32_t seen)
{
    if (ok)
    {
        semihosting_write(passed);
        semihosting_write("\n");
        return 0;
    }
    semihosting_write("FAILED: ");
    semihosting_write(what);
    semihosting_write(" ");
    write_hex(seen);
    semihosting_write("\n");
    return 1;
}
