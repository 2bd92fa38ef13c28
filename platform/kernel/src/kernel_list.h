#ifndef KERNEL_LIST_H
#define KERNEL_LIST_H

/* Circular doubly linked list with a sentinel, used for ready, delayed and waiting tasks.
 * Items carry a sort value and point back to their owner and the list that holds them. */

#include "FreeRTOS.h"

struct KList;

typedef struct KListItem
{
    TickType_t value;
    struct KListItem* next;
    struct KListItem* prev;
    void* owner;
    struct KList* container; /* NULL while in no list */
} KListItem;

typedef struct KList
{
    UBaseType_t count;
    KListItem end; /* sentinel: end.next is the head, end.prev the tail */
} KList;

void klist_init(KList* list);
void klist_item_init(KListItem* item, void* owner);
void klist_append(KList* list, KListItem* item);
/* Keeps the list in ascending value order; equal values stay in arrival order. */
void klist_insert_sorted(KList* list, KListItem* item);
/* Removes the item from whatever list holds it; harmless when it is in none. */
void klist_remove(KListItem* item);

static inline int klist_is_empty(const KList* list)
{
    return list->count == 0;
}
static inline KListItem* klist_head(KList* list)
{
    return list->end.next;
}

#endif
