/* The eye animations, played by the screen task from a script of codes. */
#include "FreeRTOS.h"
#include "task.h"

#include "GUI.h"

enum
{
    kEnd = -1,
    kShowLeft = -2,
    kShowRight = -3,
    kWait = -10,
    kFrameMs = 200,
    kIdleWaitMs = 1000,
};

/* From the data file the desktop editor's eye pictures come from; the path
 * is relative so every build of the runtime finds it unaided. */
#define EYE_ANIMATIONS_DEF "../../data/eye_animations.def"

const uint8_t Picture[kEyePictures][8] = {
#define EYE_ANIMATION(id, name)
#define EYE_FRAME(left, right)
#define EYE_PICTURE(n, r0, r1, r2, r3, r4, r5, r6, r7) [n] = {r0, r1, r2, r3, r4, r5, r6, r7},
#include EYE_ANIMATIONS_DEF
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
};

const int16_t EyeTable[] = {
#define EYE_ANIMATION(id, name) kEnd,
#define EYE_FRAME(left, right) kShowLeft, left, kShowRight, right, kWait, kFrameMs,
#define EYE_PICTURE(n, ...)
#include EYE_ANIMATIONS_DEF
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
    kEnd,
};

/* Each animation once, in order, and every picture named exactly once. */
enum
{
    kAnimationsInFile = 0
#define EYE_ANIMATION(id, name) +1
#define EYE_FRAME(left, right)
#define EYE_PICTURE(n, ...)
#include EYE_ANIMATIONS_DEF
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
    ,
    kPicturesInFile = 0
#define EYE_ANIMATION(id, name)
#define EYE_FRAME(left, right)
#define EYE_PICTURE(n, ...) +1
#include EYE_ANIMATIONS_DEF
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
};
_Static_assert((int)kAnimationsInFile == (int)kEyeAnimations,
               "the data file must hold 12 eye animations");
_Static_assert((int)kPicturesInFile == (int)kEyePictures,
               "the data file must hold 40 eye pictures");
_Static_assert(sizeof EyeTable / sizeof EyeTable[0] == 133,
               "twelve animations of twenty frames in all");

static const int16_t* animation_start(int32_t id)
{
    const int16_t* code = EyeTable;
    const int16_t* end = EyeTable + sizeof EyeTable / sizeof EyeTable[0];
    for (int32_t ends = 0; code < end; ++code)
    {
        if (*code == kEnd && ++ends == id)
        {
            return code + 1;
        }
    }
    return NULL;
}

static void show(uint8_t channel, int16_t picture)
{
    if (picture >= 0 && picture < kEyePictures)
    {
        led_matrix_send(channel, Picture[picture]);
    }
}

void TR_DisplayPic(int32_t id)
{
    if (id < 1 || id > kEyeAnimations)
    {
        return;
    }
    for (const int16_t* code = animation_start(id); code != NULL && *code != kEnd; code += 2)
    {
        switch (code[0])
        {
        case kShowLeft:
            show(LeftPort, code[1]);
            break;
        case kShowRight:
            show(RightPort, code[1]);
            break;
        case kWait:
            vTaskDelay((TickType_t)code[1]);
            break;
        default:
            return; /* not a code of the script */
        }
    }
}

/* Eyes with an id outside the table wait like no eyes at all, so the screen
 * task never spins. */
void ScreenDisplay_API(void)
{
    const int16_t id = DisplayId;
    if (ScreenMode == kScreenEyes && id >= 1 && id <= kEyeAnimations)
    {
        TR_DisplayPic(id);
    }
    else
    {
        vTaskDelay(kIdleWaitMs);
    }
}

void ScreenDisplayInti(void)
{
    ScreenMode = kScreenIdle;
}
