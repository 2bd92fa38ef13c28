/*
 * Maintains circular lists around a sentinel item whose next and prev start out pointing at
 * itself, so inserting and removing never special-case an empty list or either end. Every
 * insertion goes through insert_before, which sets the item's container and bumps the count;
 * klist_remove undoes both.
 */
#include "kernel_list.h"

void klist_init(KList* list)
{
    list->count = 0;
    /* Sorted insertion stops at the sentinel by its address, not by this value. */
    list->end.value = portMAX_DELAY;
    list->end.next = &list->end;
    list->end.prev = &list->end;
    list->end.owner = NULL;
    list->end.container = list;
}

void klist_item_init(KListItem* item, void* owner)
{
    item->value = 0;
    item->next = NULL;
    item->prev = NULL;
    item->owner = owner;
    item->container = NULL;
}

static void insert_before(KList* list, KListItem* pos, KListItem* item)
{
    item->next = pos;
    item->prev = pos->prev;
    pos->prev->next = item;
    pos->prev = item;
    item->container = list;
    list->count++;
}

void klist_append(KList* list, KListItem* item)
{
    configASSERT(item->container == NULL);
    insert_before(list, &list->end, item);
}

void klist_insert_sorted(KList* list, KListItem* item)
{
    configASSERT(item->container == NULL);
    KListItem* pos = list->end.next;
    /* Using <= places a new item behind every equal value: inserting 5 into 3,5,7 gives
       3,5,5(new),7, which keeps equal values in arrival order. */
    while (pos != &list->end && pos->value <= item->value)
    {
        pos = pos->next;
    }
    insert_before(list, pos, item);
}

void klist_remove(KListItem* item)
{
    KList* list = item->container;
    if (list == NULL)
    {
        return;
    }
    item->prev->next = item->next;
    item->next->prev = item->prev;
    item->next = NULL;
    item->prev = NULL;
    item->container = NULL;
    list->count--;
}
