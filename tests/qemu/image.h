#ifndef IMAGE_H
#define IMAGE_H

/* Starts SysTick at the kernel's tick rate and lowest priority; the kernel leaves that to the
 * application, as the runtime's main does. */
void image_start_tick(void);

#endif
