/* One mutex for the chip, which its holder may take again: the streaming
 * reads are held across by their caller while each operation also takes it. */
#include "FreeRTOS.h"
#include "semphr.h"
#include "task.h"

#include "spi_flash.h"
#include "spi_flash_lock.h"

static SemaphoreHandle_t s_mutex;
/* Written only by the holder; another task never sees itself as owner. */
static TaskHandle_t s_owner;
static unsigned s_depth;

void sflash_lock_create(void)
{
    s_mutex = xSemaphoreCreateMutex();
    configASSERT(s_mutex != NULL);
    s_owner = NULL;
    s_depth = 0;
}

bool sflash_lock_held(void)
{
    return s_mutex == NULL || (s_depth > 0 && s_owner == xTaskGetCurrentTaskHandle());
}

void sFLASH_Lock(void)
{
    if (s_mutex == NULL)
    {
        return; /* before the bring-up: one thread, nothing to share with */
    }
    TaskHandle_t self = xTaskGetCurrentTaskHandle();
    if (s_depth > 0 && s_owner == self)
    {
        ++s_depth;
        return;
    }
    BaseType_t taken = xSemaphoreTake(s_mutex, portMAX_DELAY);
    configASSERT(taken == pdTRUE);
    s_owner = self;
    s_depth = 1;
}

void sFLASH_Unlock(void)
{
    if (s_mutex == NULL)
    {
        return;
    }
    configASSERT(sflash_lock_held());
    if (!sflash_lock_held())
    {
        return;
    }
    if (--s_depth == 0)
    {
        s_owner = NULL;
        xSemaphoreGive(s_mutex);
    }
}
