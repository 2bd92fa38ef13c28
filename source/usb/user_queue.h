/* A byte queue over a buffer the caller owns. Each call returns 1 on
 * success, 0 on failure. One writer and one reader in one loop: callers in
 * different tasks must make the length updates atomic. */
#ifndef USER_QUEUE_H
#define USER_QUEUE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    uint8_t* buffer;
    uint16_t size;
    uint16_t write_index;
    uint16_t read_index;
    uint16_t length;
    uint16_t peek_index;
    uint16_t peek_count;
} ByteQueue;

uint8_t init_byte_queue(ByteQueue* queue, uint8_t* buffer, uint16_t size);
uint8_t enqueue(ByteQueue* queue, uint8_t byte);
uint8_t dequeue(ByteQueue* queue, uint8_t* out);
uint8_t is_byte_queue_empty(const ByteQueue* queue);
uint8_t peek_byte_queue(ByteQueue* queue, uint8_t* out);
uint8_t reset_peek_byte(ByteQueue* queue);
uint8_t get_all_peeked_byte(ByteQueue* queue);

#ifdef __cplusplus
}
#endif

#endif /* USER_QUEUE_H */
