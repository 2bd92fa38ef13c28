/*
 * Keeps bytes in a ring over the caller's buffer: enqueue writes at write_index, dequeue reads at
 * read_index, and length counts the bytes held, so full and empty are told apart without a spare
 * slot. A separate peek cursor (peek_index, peek_count) reads ahead from read_index without
 * removing bytes. get_all_peeked_byte then drops every peeked byte at once, and reset_peek_byte
 * rewinds the cursor to the head.
 */
#include "user_queue.h"

#include <stddef.h>

static uint16_t next(const ByteQueue* queue, uint16_t index)
{
    /* Wraps to 0 past the last slot: with size 4, index 3 goes to 0. */
    return (uint16_t)(index + 1u >= queue->size ? 0u : index + 1u);
}

uint8_t init_byte_queue(ByteQueue* queue, uint8_t* buffer, uint16_t size)
{
    if (queue == NULL || buffer == NULL || size == 0)
    {
        return 0;
    }
    *queue = (ByteQueue){.buffer = buffer, .size = size};
    return 1;
}

uint8_t enqueue(ByteQueue* queue, uint8_t byte)
{
    /* The queue is full when length equals size, and the byte is refused. */
    if (queue == NULL || queue->size == 0 || queue->length >= queue->size)
    {
        return 0;
    }
    queue->buffer[queue->write_index] = byte;
    queue->write_index = next(queue, queue->write_index);
    ++queue->length;
    return 1;
}

uint8_t dequeue(ByteQueue* queue, uint8_t* out)
{
    if (queue == NULL || out == NULL || queue->length == 0)
    {
        return 0;
    }
    *out = queue->buffer[queue->read_index];
    queue->read_index = next(queue, queue->read_index);
    --queue->length;
    /* Rewinds the peek cursor to the new head, so a peek already made never points at a removed
       byte; returns that call's 1. */
    return reset_peek_byte(queue);
}

uint8_t is_byte_queue_empty(const ByteQueue* queue)
{
    return queue == NULL || queue->length == 0;
}

uint8_t peek_byte_queue(ByteQueue* queue, uint8_t* out)
{
    /* peek_count can reach length and no further, so peeking stops at the last byte held. */
    if (queue == NULL || out == NULL || queue->length == 0 || queue->peek_count >= queue->length)
    {
        return 0;
    }
    *out = queue->buffer[queue->peek_index];
    queue->peek_index = next(queue, queue->peek_index);
    ++queue->peek_count;
    return 1;
}

uint8_t reset_peek_byte(ByteQueue* queue)
{
    if (queue == NULL)
    {
        return 0;
    }
    queue->peek_index = queue->read_index;
    queue->peek_count = 0;
    return 1;
}

uint8_t get_all_peeked_byte(ByteQueue* queue)
{
    if (queue == NULL)
    {
        return 0;
    }
    queue->read_index = queue->peek_index;
    /* Consumes exactly the peeked bytes; the cursor has already advanced read_index past them. */
    queue->length = (uint16_t)(queue->length - queue->peek_count);
    return reset_peek_byte(queue);
}
