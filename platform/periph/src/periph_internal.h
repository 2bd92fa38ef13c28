/* Library state the host simulation must clear when it resets the chip. */
#ifndef PERIPH_INTERNAL_H
#define PERIPH_INTERNAL_H

void gpio_forget_state(void);

#endif /* PERIPH_INTERNAL_H */
