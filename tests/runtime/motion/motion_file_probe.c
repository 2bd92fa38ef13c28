/*
 * Reads a motion block through the firmware's shared layout structs and hands the fields back in
 * plain structs that a C++ test can compare against byte offsets. motion_probe_page copies one
 * page into a local ActionPage and then copies it field by field. The marker readers view the
 * block start as a MotionFile. motion_probe_servo_selected works on a step that has already been
 * copied out.
 */
#include "motion_file_probe.h"

#include <string.h>

#include "motion_file.h"

MotionProbePage motion_probe_page(const uint8_t* block, uint32_t page_number)
{
    ActionPage page;
    MotionProbePage out;
    uint32_t s;
    uint32_t servo;

    memcpy(&page, block + MOTION_PAGE_OFFSET(page_number), sizeof page);
    /* Zeroing first leaves every byte of name beyond the copied field at 0, so the name stays
       terminated. */
    memset(&out, 0, sizeof out);
    out.next_page = page.nextPage;
    out.exit_page = page.exitPage;
    out.repeat_count = page.repeatCount;
    out.execution_rate = page.executionRate;
    memcpy(out.name, page.pageName, MOTION_PAGE_NAME_SIZE);
    for (s = 0; s < MOTION_STEPS_PER_PAGE; ++s)
    {
        const ActionStep* step = &page.steps[s];
        out.steps[s].execution_time = step->executionTime;
        out.steps[s].wait_time = step->waitTime;
        for (servo = 0; servo < MOTION_SERVO_COUNT; ++servo)
            out.steps[s].positions[servo] = step->positions[servo];
        out.steps[s].servo_mask = step->servoMask;
        out.steps[s].in_use = step->inUse;
    }
    return out;
}

uint8_t motion_probe_head_marker(const uint8_t* block)
{
    const MotionFile* file = (const MotionFile*)block;
    return file->headMarker;
}

uint8_t motion_probe_tail_marker(const uint8_t* block)
{
    const MotionFile* file = (const MotionFile*)block;
    return file->tailMarker;
}

int motion_probe_servo_selected(const MotionProbeStep* step, uint32_t servo_index)
{
    /* Tests bit servo_index of the mask and returns 0 or 1; for example, servo 19 is the test's
       mask byte 2, bit 3. */
    return (step->servo_mask >> servo_index) & 1u;
}
