/* Requests and the page chain: play_page asks, the servo task's poll plays
 * the page and the pages it chains to, until the chain, a stop or a quit ends. */
#include "motion_player.h"

#include <stddef.h>
#include <string.h>

#include "FreeRTOS.h"
#include "task.h"

#include "flash_map.h"
#include "motion_file.h"
#include "spi_flash.h"

enum
{
    kPageBuffer = 512,
    kEmptyPageDelayTicks = 10,
    kCopyChunk = 0x8000, /* the flash write takes 16-bit counts */
};

PlayPageRequest tPlagPage;
volatile uint8_t s_chMotionRunningFlag;
volatile uint16_t v_hwPlayPageInterval;
static uint8_t s_chContainMontionFileFlag;

int32_t play_page(int16_t page)
{
    if (s_chMotionRunningFlag)
    {
        return 0;
    }
    tPlagPage.page = page;
    /* Requests left from an earlier playback must not end this one. */
    tPlagPage.stop = 0;
    tPlagPage.quit = 0;
    tPlagPage.start = 1;
    return 1;
}

int32_t stop_page(void)
{
    tPlagPage.stop = 1;
    return 1;
}

int32_t quit_page(void)
{
    tPlagPage.quit = 1;
    return 1;
}

uint8_t get_motion_file_running_state(void)
{
    return s_chMotionRunningFlag;
}

/* Plays one page's steps repeatCount times; returns whether any step moved. */
static int play_page_steps(const uint8_t* page)
{
    int moved = 0;
    const uint8_t repeats = page[offsetof(ActionPage, repeatCount)];
    for (unsigned r = 0; r < repeats; ++r)
    {
        for (unsigned s = 0; s < MOTION_STEPS_PER_PAGE; ++s)
        {
            moved |= motion_step_play_interpolated(page + offsetof(ActionPage, steps) +
                                                   MOTION_STEP_SIZE * s);
            if (tPlagPage.quit)
            {
                return moved;
            }
        }
    }
    return moved;
}

int32_t play_page_action(void)
{
    const int16_t requested = tPlagPage.page;
    if (requested < 1 || requested > kMotionFirstPageMax)
    {
        return -1;
    }
    if (!tPlagPage.start)
    {
        return 0;
    }
    tPlagPage.start = 0;
    s_chMotionRunningFlag = 1;
    uint32_t current = (uint32_t)requested;
    for (;;)
    {
        uint8_t page[kPageBuffer];
        memset(page, 0, sizeof page);
        sFLASH_ReadBuffer(page, FLASH_MOTION_BASE + MOTION_PAGE_OFFSET(current), MOTION_PAGE_SIZE);
        if (!play_page_steps(page))
        {
            /* A chain of pages without a step to play must not hold the
             * processor at this task's priority. */
            vTaskDelay(kEmptyPageDelayTicks);
        }
        if (tPlagPage.quit)
        {
            tPlagPage.quit = 0;
            break;
        }
        if (tPlagPage.stop)
        {
            tPlagPage.stop = 0;
            break;
        }
        const uint8_t next = page[offsetof(ActionPage, nextPage)];
        if (next == MOTION_PAGE_CHAIN_END || next > MOTION_PAGE_COUNT)
        {
            break;
        }
        current = next;
    }
    s_chMotionRunningFlag = 0;
    return 1;
}

void ext_motion_file_copy(const uint8_t* data, uint32_t offset, uint32_t count)
{
    if (data == NULL)
    {
        return;
    }
    while (count != 0)
    {
        const uint16_t chunk = (uint16_t)(count < kCopyChunk ? count : kCopyChunk);
        sFLASH_WriteBuffer(data, FLASH_MOTION_BASE + offset, chunk);
        data += chunk;
        offset += chunk;
        count -= chunk;
    }
}

uint8_t get_contain_motion_file_flag(void)
{
    return s_chContainMontionFileFlag;
}

void set_contain_motion_file_flag(void)
{
    s_chContainMontionFileFlag = 1;
}

void clr_contain_motion_file_flag(void)
{
    s_chContainMontionFileFlag = 0;
}

void motion_edit_file_remap(void) {}
