/* Kernel heap: first fit over one static array, free blocks kept in address order and merged
 * with their neighbours on free, so task stacks freed in any order leave no fragments behind. */

#include <string.h>

#include "kernel_private.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
/* On the host the free parts of the heap are poisoned, so a task that overruns its block or
 * uses it after freeing is caught by the address sanitizer. */
#define HEAP_POISON(addr, size) ASAN_POISON_MEMORY_REGION((addr), (size))
#define HEAP_UNPOISON(addr, size) ASAN_UNPOISON_MEMORY_REGION((addr), (size))
#else
#define HEAP_POISON(addr, size) ((void)(addr), (void)(size))
#define HEAP_UNPOISON(addr, size) ((void)(addr), (void)(size))
#endif

#define ALIGN_MASK ((size_t)portBYTE_ALIGNMENT - 1)
#define ALIGN_UP(n) (((n) + ALIGN_MASK) & ~ALIGN_MASK)

typedef struct Block
{
    struct Block* nextFree; /* only meaningful while free */
    size_t size;            /* whole block, header included */
} Block;

#define HEADER_SIZE ALIGN_UP(sizeof(Block))
/* A split leaves no remainder smaller than this. */
#define MIN_BLOCK_SIZE (HEADER_SIZE * 2)

static union
{
    uint8_t bytes[configTOTAL_HEAP_SIZE];
    uint64_t alignment;
} heap;

static Block freeListHead; /* sentinel; its nextFree is the lowest free block */
/* An allocated block's nextFree points here, which catches double and foreign frees. */
static Block allocatedMark;
static size_t freeBytes;
static size_t minimumEverFreeBytes;
static BaseType_t initialised;

static uint8_t* payload(Block* block)
{
    return (uint8_t*)block + HEADER_SIZE;
}

static void init_heap(void)
{
    uintptr_t start = ALIGN_UP((uintptr_t)heap.bytes);
    size_t usable = (configTOTAL_HEAP_SIZE - (size_t)(start - (uintptr_t)heap.bytes)) & ~ALIGN_MASK;
    Block* first = (Block*)start;
    HEAP_UNPOISON(heap.bytes, sizeof(heap.bytes));
    first->nextFree = NULL;
    first->size = usable;
    freeListHead.nextFree = first;
    freeListHead.size = 0;
    freeBytes = usable;
    minimumEverFreeBytes = usable;
    HEAP_POISON(payload(first), usable - HEADER_SIZE);
    initialised = pdTRUE;
}

void* pvPortMalloc(size_t xWantedSize)
{
    if (xWantedSize == 0 || xWantedSize > configTOTAL_HEAP_SIZE)
    {
        return NULL;
    }
    size_t needed = HEADER_SIZE + ALIGN_UP(xWantedSize);
    void* result = NULL;

    vTaskSuspendAll();
    if (!initialised)
    {
        init_heap();
    }
    Block* previous = &freeListHead;
    Block* block = freeListHead.nextFree;
    while (block != NULL && block->size < needed)
    {
        previous = block;
        block = block->nextFree;
    }
    if (block != NULL)
    {
        if (block->size - needed >= MIN_BLOCK_SIZE)
        {
            Block* rest = (Block*)((uint8_t*)block + needed);
            HEAP_UNPOISON(rest, HEADER_SIZE);
            rest->size = block->size - needed;
            rest->nextFree = block->nextFree;
            block->size = needed;
            previous->nextFree = rest;
        }
        else
        {
            previous->nextFree = block->nextFree;
        }
        block->nextFree = &allocatedMark;
        freeBytes -= block->size;
        if (freeBytes < minimumEverFreeBytes)
        {
            minimumEverFreeBytes = freeBytes;
        }
        result = payload(block);
        HEAP_UNPOISON(result, xWantedSize);
    }
    (void)xTaskResumeAll();
    return result;
}

void vPortFree(void* pv)
{
    if (pv == NULL)
    {
        return;
    }
    Block* block = (Block*)((uint8_t*)pv - HEADER_SIZE);
    configASSERT((uint8_t*)block >= heap.bytes &&
                 (uint8_t*)block < heap.bytes + configTOTAL_HEAP_SIZE);
    configASSERT(block->nextFree == &allocatedMark);
    if (block->nextFree != &allocatedMark)
    {
        return;
    }

    vTaskSuspendAll();
    HEAP_POISON(pv, block->size - HEADER_SIZE);
    freeBytes += block->size;

    Block* previous = &freeListHead;
    while (previous->nextFree != NULL && previous->nextFree < block)
    {
        previous = previous->nextFree;
    }
    Block* next = previous->nextFree;
    if (next != NULL && (uint8_t*)block + block->size == (uint8_t*)next)
    {
        block->size += next->size;
        block->nextFree = next->nextFree;
        HEAP_POISON(next, HEADER_SIZE);
    }
    else
    {
        block->nextFree = next;
    }
    if (previous != &freeListHead && (uint8_t*)previous + previous->size == (uint8_t*)block)
    {
        previous->size += block->size;
        previous->nextFree = block->nextFree;
        HEAP_POISON(block, HEADER_SIZE);
    }
    else
    {
        previous->nextFree = block;
    }
    (void)xTaskResumeAll();
}

size_t xPortGetFreeHeapSize(void)
{
    if (!initialised)
    {
        init_heap();
    }
    return freeBytes;
}

size_t xPortGetMinimumEverFreeHeapSize(void)
{
    if (!initialised)
    {
        init_heap();
    }
    return minimumEverFreeBytes;
}

void vPortHeapResetState(void)
{
    initialised = pdFALSE;
    init_heap();
}
