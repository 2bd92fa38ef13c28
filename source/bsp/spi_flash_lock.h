/* The flash lock's life and its precondition check; the driver's own. */
#ifndef SPI_FLASH_LOCK_H
#define SPI_FLASH_LOCK_H

#include <stdbool.h>

/* A fresh, free lock (the kernel heap holds it). */
void sflash_lock_create(void);
/* True when the calling task holds the lock, or before there is one. */
bool sflash_lock_held(void);

#endif /* SPI_FLASH_LOCK_H */
