/* Erasers of the areas the runtime keeps in the SPI flash. */
#include "flash_map.h"
#include "spi_flash.h"

/* Sector by sector, releasing the chip between sectors so that a motion page
 * or a sound can still be read during a long erase. */
static void erase_sectors(uint32_t base, uint32_t sectors)
{
    for (uint32_t i = 0; i < sectors; ++i)
    {
        sFLASH_EraseSector(base + i * sFLASH_SECTOR_SIZE);
    }
}

void voice_space_clr(void)
{
    erase_sectors(FLASH_VOICE_BASE, FLASH_VOICE_SECTORS);
}

void ext_music_space_clr(void)
{
    erase_sectors(FLASH_SOUND_BANK_BASE, FLASH_SOUND_BANK_SECTORS);
}

void ext_motion_file_space_clr(void)
{
    erase_sectors(FLASH_MOTION_BASE, FLASH_MOTION_SECTORS);
}
