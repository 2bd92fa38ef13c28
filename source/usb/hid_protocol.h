/* The packet protocol that rides in the HID reports: the checker and its
 * replies, the servo commands, and the program and sound downloads. The
 * resident program's main loop calls hid_rx_buffer_handle and the two
 * download tasks; its endpoint-1 callback fills Receive_Buffer. */
#ifndef HID_PROTOCOL_H
#define HID_PROTOCOL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    HID_REPORT_SIZE = 64,
    HID_PAYLOAD_MAX = 58,
    HID_PACKET_COMMAND = 1,
    HID_PACKET_ACK = 2,
    HID_PACKET_NACK = 3,
    HID_PACKET_START = 11,
    HID_PACKET_DATA = 14,
    HID_PACKET_END = 17,
    HID_FILE_PROGRAM = 1,
    HID_FILE_SOUND = 4,
    HID_CMD_SERVO = 2,
    HID_CMD_PLAY_STEP = 4,
    HID_CMD_SERVO_PREPARE = 5,
};

/* Results of the checker and the command handler. */
enum
{
    HID_NO_REPLY = 0,
    HID_NACK_WRITTEN = 1,
    HID_REPLY_WRITTEN = 2
};

/* How a download ended, in its end notice [1, 3, file type, result]. */
enum
{
    HID_DOWNLOAD_RUNNING = 0xFF,
    HID_DOWNLOAD_ACCEPTED = 0,
    HID_DOWNLOAD_WRITE_FAILED = 1, /* a half-word did not read back as written */
    HID_DOWNLOAD_CHECK_FAILED = 2, /* length or CRC-32 given with END did not match */
    HID_DOWNLOAD_DATA_REFUSED = 3, /* a DATA packet was refused and END carried no check */
};

#define HID_PROGRAM_BASE 0x08050000u
#define HID_PROGRAM_SIZE 0x30000u /* 96 pages of 2 KiB, to the end of the flash */
#define HID_PROGRAM_PAGES 96u
#define HID_QUEUE_SIZE 2048u

extern uint8_t Receive_Buffer[HID_REPORT_SIZE];
extern volatile uint8_t USB_ReceiveFlg;
extern uint8_t chUsbRxBuff[HID_REPORT_SIZE];
extern uint8_t Transi_Buffer[HID_REPORT_SIZE];

int8_t hid_rx_buffer_handle(void);
int8_t communication_hid_checker(uint8_t* packet, uint16_t length, uint8_t* reply);
uint8_t hid_packet_crc(const uint8_t* bytes, uint8_t count);
void hid_ack_fill(uint8_t* reply, const uint8_t* request);
void hid_nack_fill(uint8_t* reply, const uint8_t* request);
void hid_servo_angle_fill(uint8_t* reply, const uint8_t* request, uint16_t raw);
void hid_flash_erase_ack_fill(uint8_t* reply);
int8_t hid_command_action(uint8_t* request, uint8_t* reply);
/* Sends a 64-byte notice on endpoint 2 once the host has read what the
 * endpoint holds and every reply waiting before it. Dropped when
 * hid_notice_room() says there is no place. */
void hid_send_report(const uint8_t* report);
uint8_t hid_notice_room(void);
/* Puts the next waiting report on endpoint 2 if the host has read the last. */
void hid_flush_reports(void);
/* Forgets the waiting reports (a bus reset: the host reads none of them). */
void hid_reports_reset(void);

void set_hid_tx_over_flag(void);
void clr_hid_tx_over_flag(void);
uint8_t get_hid_tx_over_flag(void);
uint8_t get_hid_onchip_flash_erase_flag(void);
void set_hid_onchip_flash_erase_flag(void);
void clr_hid_onchip_flash_erase_flag(void);
void set_hid_sound_tx_over_flag(void);
void clr_hid_sound_tx_over_flag(void);
uint8_t get_hid_sound_tx_over_flag(void);
uint8_t get_hid_sound_erase_flag(void);
void set_hid_sound_erase_flag(void);
void clr_hid_sound_erase_flag(void);

void hid_download_init(void);
void hid_sound_download_init(void);
void hid_packet_enqueue(const uint8_t* bytes, uint8_t count);
void hid_sound_packet_enqueue(const uint8_t* bytes, uint8_t count);
void hid_onchip_flash_space_clr(void);
void hid_download_task(void);
void hid_sound_download_task(void);

/* What the checker does with START, DATA and END of a file type (1 or 4).
 * START drops what a running download still queues; DATA is taken whole or
 * not at all (0: beyond the area or more than the queue holds); END may carry
 * the image's length and CRC-32 (u32 each, little endian) to be checked. */
void hid_download_start(uint8_t file_type);
uint8_t hid_download_accept(uint8_t file_type, const uint8_t* bytes, uint8_t count);
void hid_download_end(uint8_t file_type, const uint8_t* payload, uint8_t count);
/* HID_DOWNLOAD_RUNNING until the task has finished the file type's download. */
uint8_t hid_download_result(uint8_t file_type);
uint32_t hid_crc32_update(uint32_t crc, uint8_t byte);

#ifdef __cplusplus
}
#endif

#endif /* HID_PROTOCOL_H */
