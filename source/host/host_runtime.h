/* Test hooks of the runtime's drivers, for host tests only. They put state
 * that only a power-on clears back where power-on leaves it, so each test
 * starts from a fresh controller in a process that ran others before. The
 * runtime never includes this header, and the firmware project's include
 * folder does not get it: nothing on the controller calls these. */
#ifndef HOST_RUNTIME_H
#define HOST_RUNTIME_H

#ifdef __cplusplus
extern "C" {
#endif

/* Sets sensor_operation's symbol stepper back to code 0. */
void sensor_operation_restart(void);

/* The HID packet checker has seen no START. */
void hid_checker_reset(void);
/* Both downloads have nothing requested, queued or held. */
void hid_downloads_reset(void);

#ifdef __cplusplus
}
#endif

#endif /* HOST_RUNTIME_H */
