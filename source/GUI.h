/* LED matrix display and eye animations. */
#ifndef GUI_H
#define GUI_H

#ifdef __cplusplus
extern "C" {
#endif

/* One pass of the screen task: plays the current animation, or waits 1 s. */
void ScreenDisplay_API(void);

#ifdef __cplusplus
}
#endif

#endif /* GUI_H */
