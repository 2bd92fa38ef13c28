/*
 * Small values kept across power cycles in the on-chip flash page
 * 0x0804F800-0x0804FFFF, seen from 0x0804FC00 as 200 half-word slots or as 200
 * word slots over the same bytes (half-word slots 2j and 2j + 1 are the low
 * and high halves of word slot j).
 *
 * Every write rewrites the whole view: snapshot, change, page erase, program.
 * A half-word write leaves the bytes beyond the 400th erased, a word write
 * those beyond the 800th. Slots past 199, and runs that reach past it, are
 * refused: nothing is written. Two writes must not overlap.
 */
#ifndef EEPROM_H
#define EEPROM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EEPROM_PAGE 0x0804F800u
#define EEPROM_BASE 0x0804FC00u
enum
{
    EEPROM_SLOTS = 200
};

void WriteEEPROM(uint8_t slot, uint16_t value);
/* Stores data[0], data[1], ... from slot first while fewer than length bytes
 * are taken: an odd length stores one half-word more than length / 2. */
void WriteINFO(uint8_t first, const uint16_t* data, int32_t length);
/* Word slots slot, slot + 1 and slot + 2. */
void WriteEEPROM2(uint8_t slot, uint32_t a, uint32_t b, uint32_t c);
/* The half-word, or 4095 when it is 4096 or more (an erased slot, a refused slot). */
uint16_t ReadEEPROM(uint8_t slot);
/* The word as stored (0xFFFFFFFF erased or refused). */
uint32_t EE_INT32(uint8_t slot);

#ifdef __cplusplus
}
#endif

#endif /* EEPROM_H */
