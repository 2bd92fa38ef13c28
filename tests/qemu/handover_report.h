#ifndef HANDOVER_REPORT_H
#define HANDOVER_REPORT_H

/* What an image's entry reports of the state it was handed, through semihosting. Everything
 * here runs on the stack it was handed. */

#include <stdint.h>

/* Prints `passed` when ok, else "FAILED: <what> <seen in hex>"; returns 1 for a failure. */
int handover_expect(int ok, const char* passed, const char* what, uint32_t seen);

#endif
