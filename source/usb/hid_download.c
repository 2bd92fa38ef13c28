/* The program and sound downloads: bytes from DATA packets pass through a
 * queue and are written a half-word per task step into their area. A
 * download is checked before it counts: every half-word is read back, END
 * may carry the image's length and CRC-32, and the program's first vector
 * word is written only once all is well, so a broken image never looks
 * runnable. DATA carries no offset: after a refused one only END's check can
 * show that the host sent it again and nothing shifted. */
#include <stdbool.h>
#include <stddef.h>

#include "flash_map.h"
#include "hid_protocol.h"
#include "spi_flash.h"
#include "stm32f10x.h"
#include "user_queue.h"

enum
{
    kStateStart = 0,
    kStateIdle = 1, /* waiting for a START */
    kStateLowByte = 2,
    kStateHighByte = 3,
    kHeldBytes = 4,      /* the program's first vector word */
    kNoticeFinished = 3, /* end notice [1, 3, file type, result] */
    kSpiSectorSize = 0x1000,
};

typedef struct
{
    ByteQueue* queue;
    uint8_t* queue_buffer;
    uint32_t base;
    uint32_t size;
    uint8_t file_type;
    bool hold_first_word;
    void (*erase)(void);
    bool (*write)(uint32_t address, uint16_t half_word); /* true when it reads back */
    void (*finish)(void);

    volatile bool erase_flag;
    volatile bool end_flag;
    uint8_t state;
    uint32_t write_index;
    uint16_t half_word;
    uint32_t accepted; /* bytes taken from DATA since START */
    bool refused;      /* a DATA packet was refused since START */
    uint32_t crc;      /* running CRC-32 of the bytes written */
    bool end_checked;
    uint32_t end_length;
    uint32_t end_crc;
    bool failed;
    uint8_t held[kHeldBytes];
    uint8_t result;
} Download;

static ByteQueue s_tFIFOin;
static uint8_t s_chInQueue[HID_QUEUE_SIZE];
static ByteQueue s_tFIFOinSound;
static uint8_t s_chSoundInQueue[HID_QUEUE_SIZE];

static bool program_write(uint32_t address, uint16_t half_word)
{
    FLASH_Unlock();
    const FLASH_Status status = FLASH_ProgramHalfWord(address, half_word);
    const uint16_t back = (uint16_t)PERIPH_READ(*(volatile uint16_t*)PERIPH_MAP(address));
    return status == FLASH_COMPLETE && back == half_word;
}

static bool sound_write(uint32_t address, uint16_t half_word)
{
    const uint8_t bytes[2] = {(uint8_t)half_word, (uint8_t)(half_word >> 8)};
    uint8_t back[2] = {0, 0};
    sFLASH_WriteBuffer(bytes, address, 2);
    sFLASH_ReadBuffer(back, address, 2);
    return back[0] == bytes[0] && back[1] == bytes[1];
}

static void nothing(void) {}

static Download s_program = {
    .queue = &s_tFIFOin,
    .queue_buffer = s_chInQueue,
    .base = HID_PROGRAM_BASE,
    .size = HID_PROGRAM_SIZE,
    .file_type = HID_FILE_PROGRAM,
    .hold_first_word = true,
    .erase = hid_onchip_flash_space_clr,
    .write = program_write,
    .finish = FLASH_Lock,
    .result = HID_DOWNLOAD_RUNNING,
};

static Download s_sound = {
    .queue = &s_tFIFOinSound,
    .queue_buffer = s_chSoundInQueue,
    .base = FLASH_SOUND_BANK_BASE,
    .size = FLASH_SOUND_BANK_SECTORS * kSpiSectorSize, /* the motion data follows: never reached */
    .file_type = HID_FILE_SOUND,
    .hold_first_word = false,
    .erase = ext_music_space_clr,
    .write = sound_write,
    .finish = nothing,
    .result = HID_DOWNLOAD_RUNNING,
};

static Download* download_of(uint8_t file_type)
{
    return file_type == HID_FILE_PROGRAM ? &s_program
                                         : (file_type == HID_FILE_SOUND ? &s_sound : NULL);
}

/* ---- Flags ---- */

void set_hid_tx_over_flag(void)
{
    s_program.end_flag = true;
}
void clr_hid_tx_over_flag(void)
{
    s_program.end_flag = false;
}
uint8_t get_hid_tx_over_flag(void)
{
    return s_program.end_flag;
}
uint8_t get_hid_onchip_flash_erase_flag(void)
{
    return s_program.erase_flag;
}
void set_hid_onchip_flash_erase_flag(void)
{
    s_program.erase_flag = true;
}
void clr_hid_onchip_flash_erase_flag(void)
{
    s_program.erase_flag = false;
}
void set_hid_sound_tx_over_flag(void)
{
    s_sound.end_flag = true;
}
void clr_hid_sound_tx_over_flag(void)
{
    s_sound.end_flag = false;
}
uint8_t get_hid_sound_tx_over_flag(void)
{
    return s_sound.end_flag;
}
uint8_t get_hid_sound_erase_flag(void)
{
    return s_sound.erase_flag;
}
void set_hid_sound_erase_flag(void)
{
    s_sound.erase_flag = true;
}
void clr_hid_sound_erase_flag(void)
{
    s_sound.erase_flag = false;
}

/* ---- Queues ---- */

void hid_download_init(void)
{
    (void)init_byte_queue(&s_tFIFOin, s_chInQueue, HID_QUEUE_SIZE);
}
void hid_sound_download_init(void)
{
    (void)init_byte_queue(&s_tFIFOinSound, s_chSoundInQueue, HID_QUEUE_SIZE);
}

/* Nothing asked for, queued or held: as at power-on. The erase sets the rest before use. */
static void download_reset(Download* d)
{
    (void)init_byte_queue(d->queue, d->queue_buffer, HID_QUEUE_SIZE);
    d->erase_flag = false;
    d->end_flag = false;
    d->state = kStateStart;
    d->write_index = 0;
    d->accepted = 0;
    d->refused = false;
    d->end_checked = false;
    d->failed = false;
    d->result = HID_DOWNLOAD_RUNNING;
}

/* Host tests only (host/host_runtime.h): on the controller, power-on alone gives this state. */
void hid_downloads_reset(void)
{
    download_reset(&s_program);
    download_reset(&s_sound);
}

static void enqueue_all(ByteQueue* queue, const uint8_t* bytes, uint8_t count)
{
    if (bytes == NULL)
    {
        return;
    }
    for (uint8_t i = 0; i < count; ++i)
    {
        (void)enqueue(queue, bytes[i]);
    }
}

void hid_packet_enqueue(const uint8_t* bytes, uint8_t count)
{
    enqueue_all(&s_tFIFOin, bytes, count);
}
void hid_sound_packet_enqueue(const uint8_t* bytes, uint8_t count)
{
    enqueue_all(&s_tFIFOinSound, bytes, count);
}

/* ---- Erasers ---- */

void hid_onchip_flash_space_clr(void)
{
    FLASH_Unlock();
    for (uint32_t page = 0; page < HID_PROGRAM_PAGES; ++page)
    {
        (void)FLASH_ErasePage(HID_PROGRAM_BASE + page * FLASH_PAGE_SIZE);
    }
    FLASH_Lock();
}

/* ---- What the checker hands over ---- */

void hid_download_start(uint8_t file_type)
{
    Download* d = download_of(file_type);
    if (d == NULL)
    {
        return;
    }
    d->erase_flag = true;
    d->end_flag = false;
    d->end_checked = false;
    d->accepted = 0;
    d->refused = false;
    d->result = HID_DOWNLOAD_RUNNING;
    /* Bytes of an earlier download must not land in the new one. */
    (void)init_byte_queue(d->queue, d->queue_buffer, HID_QUEUE_SIZE);
    if (file_type == HID_FILE_PROGRAM)
    {
        FLASH_Unlock();
    }
}

uint8_t hid_download_accept(uint8_t file_type, const uint8_t* bytes, uint8_t count)
{
    Download* d = download_of(file_type);
    if (d == NULL || d->end_flag)
    {
        return d == NULL;
    }
    if (d->accepted + count > d->size || (uint32_t)d->queue->size - d->queue->length < count)
    {
        d->refused = true;
        return 0;
    }
    enqueue_all(d->queue, bytes, count);
    d->accepted += count;
    return 1;
}

static uint32_t u32_at(const uint8_t* bytes)
{
    return (uint32_t)bytes[0] | ((uint32_t)bytes[1] << 8) | ((uint32_t)bytes[2] << 16) |
           ((uint32_t)bytes[3] << 24);
}

void hid_download_end(uint8_t file_type, const uint8_t* payload, uint8_t count)
{
    Download* d = download_of(file_type);
    if (d == NULL)
    {
        return;
    }
    d->end_checked = count >= 8;
    if (d->end_checked)
    {
        d->end_length = u32_at(payload);
        d->end_crc = u32_at(payload + 4);
    }
    d->end_flag = true;
}

uint8_t hid_download_result(uint8_t file_type)
{
    const Download* d = download_of(file_type);
    return d == NULL ? HID_DOWNLOAD_RUNNING : d->result;
}

uint32_t hid_crc32_update(uint32_t crc, uint8_t byte)
{
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
    {
        crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

/* ---- The task ---- */

static void put_half_word(Download* d)
{
    if (d->write_index + 2u > d->size)
    {
        d->failed = true;
    }
    else if (d->hold_first_word && d->write_index < kHeldBytes)
    {
        d->held[d->write_index] = (uint8_t)d->half_word;
        d->held[d->write_index + 1] = (uint8_t)(d->half_word >> 8);
    }
    else if (!d->failed && !d->write(d->base + d->write_index, d->half_word))
    {
        d->failed = true;
    }
    d->write_index += 2u;
}

static void send_notice(uint8_t kind, uint8_t file_type, uint8_t value)
{
    Transi_Buffer[0] = 1;
    Transi_Buffer[1] = kind;
    Transi_Buffer[2] = file_type;
    Transi_Buffer[3] = value;
    hid_send_report(Transi_Buffer);
}

static void finish(Download* d, uint32_t file_bytes)
{
    const uint32_t crc = ~d->crc;
    if (d->failed)
    {
        d->result = HID_DOWNLOAD_WRITE_FAILED;
    }
    else if (d->end_checked && (d->end_length != file_bytes || d->end_crc != crc))
    {
        d->result = HID_DOWNLOAD_CHECK_FAILED;
    }
    else if (!d->end_checked && d->refused)
    {
        d->result = HID_DOWNLOAD_DATA_REFUSED;
    }
    else
    {
        d->result = HID_DOWNLOAD_ACCEPTED;
        for (uint32_t i = 0; d->hold_first_word && i < kHeldBytes && i < d->write_index; i += 2u)
        {
            if (!d->write(d->base + i, (uint16_t)(d->held[i] | (d->held[i + 1] << 8))))
            {
                d->result = HID_DOWNLOAD_WRITE_FAILED;
            }
        }
    }
    d->finish();
    send_notice(kNoticeFinished, d->file_type, d->result);
    d->state = kStateStart;
}

static void task_step(Download* d)
{
    uint8_t byte;
    hid_flush_reports();
    if (d->erase_flag)
    {
        if (!hid_notice_room())
        {
            return; /* the erase notice needs its place; the host reads first */
        }
        /* A START, also in the middle of a download: begin again from a clean area. */
        d->erase();
        d->erase_flag = false;
        d->write_index = 0;
        d->crc = 0xFFFFFFFFu;
        d->failed = false;
        for (unsigned i = 0; i < kHeldBytes; ++i)
        {
            d->held[i] = 0xFF;
        }
        hid_flash_erase_ack_fill(Transi_Buffer);
        hid_send_report(Transi_Buffer);
        d->state = kStateLowByte;
        return;
    }
    switch (d->state)
    {
    case kStateStart:
        d->write_index = 0;
        d->state = kStateIdle;
        break;
    case kStateLowByte:
        if (dequeue(d->queue, &byte))
        {
            d->half_word = byte;
            d->crc = hid_crc32_update(d->crc, byte);
            d->state = kStateHighByte;
        }
        else if (d->end_flag && hid_notice_room())
        {
            finish(d, d->write_index);
        }
        break;
    case kStateHighByte:
        if (dequeue(d->queue, &byte))
        {
            d->half_word = (uint16_t)(d->half_word | (byte << 8));
            d->crc = hid_crc32_update(d->crc, byte);
            put_half_word(d);
            d->state = kStateLowByte;
        }
        else if (d->end_flag && hid_notice_room())
        {
            /* An odd length: the last byte goes out padded with erased flash's FF. */
            d->half_word = (uint16_t)(d->half_word | 0xFF00u);
            put_half_word(d);
            finish(d, d->write_index - 1u);
        }
        break;
    default:
        break;
    }
}

void hid_download_task(void)
{
    task_step(&s_program);
}
void hid_sound_download_task(void)
{
    task_step(&s_sound);
}
