/* The servo motion data block: the one byte layout that the desktop editor
 * writes after every project file and image and that the runtime plays from
 * SPI flash. Every multi-byte field is little endian. Fields are packed, so
 * copy a value out rather than taking the address of a field. */
#ifndef MOTION_FILE_H
#define MOTION_FILE_H

#include <stddef.h>
#include <stdint.h>

#define MOTION_FILE_SIZE 57472u
#define MOTION_FILE_HEADER_SIZE 40u
#define MOTION_FILE_TAIL_SIZE 88u
#define MOTION_PAGE_COUNT 128u
#define MOTION_PAGE_SIZE 448u
#define MOTION_STEPS_PER_PAGE 8u
#define MOTION_STEP_SIZE 52u
#define MOTION_SERVO_COUNT 20u
#define MOTION_PAGE_NAME_SIZE 26u
#define MOTION_FILE_TRAILER_SIZE 64u

/* Byte offset of page n (1..128) from the start of the block. */
#define MOTION_PAGE_OFFSET(n) (MOTION_FILE_HEADER_SIZE + MOTION_PAGE_SIZE * ((uint32_t)(n)-1u))

/* nextPage 0 ends a chain of pages. */
#define MOTION_PAGE_CHAIN_END 0u
/* inUse of a step that exists; 0 marks a free step that players skip. */
#define MOTION_STEP_IN_USE 1u
/* headMarker and tailMarker of a valid block. */
#define MOTION_FILE_MARKER_VALID 0u

/* A downloaded image ends with the block and then this trailer. */
#define MOTION_TRAILER_MARKER_SIZE 8u
#define MOTION_TRAILER_MARKER_BYTES 0x55, 0xAA, 0x5A, 0x5A, 0x55, 0xAA, 0x5A, 0x5A
#define MOTION_TRAILER_EDITION_SIZE 26u
#define MOTION_TRAILER_EDITION " TarvikRob Kineta Edition" /* 25 characters and its NUL */

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "motion_file.h maps the little-endian block onto native integers"
#endif

#ifdef __cplusplus
#define MOTION_FILE_STATIC_ASSERT(condition, message) static_assert(condition, message)
extern "C" {
#else
#define MOTION_FILE_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#pragma pack(push, 1)

/* One pose: where each servo goes and how long the move and the pause last. */
typedef struct ActionStep
{
    uint16_t executionTime;                /* move time, 10 ms units */
    uint16_t waitTime;                     /* pause after the move, 10 ms units */
    int16_t positions[MOTION_SERVO_COUNT]; /* servo id i + 1 at index i; 512 = centre */
    uint32_t servoMask;                    /* bit i: servo id i + 1 takes part */
    uint8_t inUse;                         /* MOTION_STEP_IN_USE or 0 */
    uint8_t reserved49[3];
} ActionStep;

/* Up to 8 steps played repeatCount times, then the page nextPage. */
typedef struct ActionPage
{
    uint8_t nextPage; /* 1..128, MOTION_PAGE_CHAIN_END ends */
    uint8_t exitPage; /* kept by the editor only */
    uint8_t repeatCount;
    uint8_t reserved3;
    int16_t executionRate; /* hundredths; kept by the editor only */
    ActionStep steps[MOTION_STEPS_PER_PAGE];
    uint8_t pageName[MOTION_PAGE_NAME_SIZE]; /* UTF-8, NUL-padded, unterminated when full */
} ActionPage;

typedef struct MotionFile
{
    uint8_t reserved0[3];
    uint8_t reserved3;
    uint8_t reserved4;
    uint8_t headMarker; /* MOTION_FILE_MARKER_VALID in a valid block */
    uint32_t reserved6;
    uint32_t reserved10;
    uint8_t reserved14[26];
    ActionPage pages[MOTION_PAGE_COUNT]; /* page n at index n - 1 */
    uint8_t reserved57384[84];
    uint8_t tailMarker; /* MOTION_FILE_MARKER_VALID in a valid block */
    uint8_t reserved57469[3];
} MotionFile;

typedef struct MotionFileTrailer
{
    uint8_t marker[MOTION_TRAILER_MARKER_SIZE];
    char edition[MOTION_TRAILER_EDITION_SIZE];
    uint8_t padding[30]; /* 0xFF */
} MotionFileTrailer;

#pragma pack(pop)

/* The layout is a file format shared with the firmware: any drift stops the build. */
MOTION_FILE_STATIC_ASSERT(sizeof(ActionStep) == MOTION_STEP_SIZE, "ActionStep size");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionStep, executionTime) == 0, "executionTime");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionStep, waitTime) == 2, "waitTime");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionStep, positions) == 4, "positions");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionStep, servoMask) == 44, "servoMask");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionStep, inUse) == 48, "inUse");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionStep, reserved49) == 49, "step reserved");

MOTION_FILE_STATIC_ASSERT(sizeof(ActionPage) == MOTION_PAGE_SIZE, "ActionPage size");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, nextPage) == 0, "nextPage");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, exitPage) == 1, "exitPage");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, repeatCount) == 2, "repeatCount");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, reserved3) == 3, "page reserved");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, executionRate) == 4, "executionRate");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, steps) == 6, "steps");
MOTION_FILE_STATIC_ASSERT(offsetof(ActionPage, pageName) == 422, "pageName");

MOTION_FILE_STATIC_ASSERT(sizeof(MotionFile) == MOTION_FILE_SIZE, "MotionFile size");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved3) == 3, "header byte 3");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved4) == 4, "header byte 4");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, headMarker) == 5, "headMarker");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved6) == 6, "header u32 at 6");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved10) == 10, "header u32 at 10");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved14) == 14, "header bytes 14..39");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, pages) == MOTION_FILE_HEADER_SIZE, "pages");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved57384) ==
                              MOTION_FILE_HEADER_SIZE + MOTION_PAGE_COUNT * MOTION_PAGE_SIZE,
                          "tail");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, tailMarker) == 57468, "tailMarker");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFile, reserved57469) == 57469, "last bytes");
MOTION_FILE_STATIC_ASSERT(MOTION_FILE_SIZE - offsetof(MotionFile, reserved57384) ==
                              MOTION_FILE_TAIL_SIZE,
                          "tail size");
MOTION_FILE_STATIC_ASSERT(MOTION_PAGE_OFFSET(MOTION_PAGE_COUNT) + MOTION_PAGE_SIZE ==
                              MOTION_FILE_HEADER_SIZE + MOTION_PAGE_COUNT * MOTION_PAGE_SIZE,
                          "page offsets");

MOTION_FILE_STATIC_ASSERT(sizeof(MotionFileTrailer) == MOTION_FILE_TRAILER_SIZE, "trailer size");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFileTrailer, edition) == 8, "trailer edition");
MOTION_FILE_STATIC_ASSERT(offsetof(MotionFileTrailer, padding) == 34, "trailer padding");
MOTION_FILE_STATIC_ASSERT(sizeof(MOTION_TRAILER_EDITION) == MOTION_TRAILER_EDITION_SIZE,
                          "the edition text fills its field with its NUL");

#ifdef __cplusplus
}
#endif

#undef MOTION_FILE_STATIC_ASSERT

#endif /* MOTION_FILE_H */
