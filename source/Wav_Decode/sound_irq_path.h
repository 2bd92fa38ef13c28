/* Interrupt-driven output: each DMA completion refills one buffer and starts
 * it. Present for the built-in table; the runtime starts it nowhere. */
#ifndef SOUND_IRQ_PATH_H
#define SOUND_IRQ_PATH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The clip the interrupt path plays from memory; arms it to refill. */
void sound_irq_set_source(const uint8_t* data, uint32_t length, int16_t bytes_per_sample);

#ifdef __cplusplus
}
#endif

#endif /* SOUND_IRQ_PATH_H */
