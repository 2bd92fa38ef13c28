/* The packet checker, the replies and the servo commands. */
#include "hid_protocol.h"

#include <stdbool.h>
#include <stddef.h>
#include <string.h>

#include "stm32f10x.h"
#include "usb_prop.h"
#include "usb_regs.h"
#include "vantrel.h"

/* kTorqueRegister is the servo register written by the torque command, kRecvBuffer the size of the
   buffer that takes the servo's answer, and kStepSize the number of step bytes that a play-step
   command must carry after its command word. */
enum
{
    kTorqueRegister = 24,
    kRecvBuffer = 32,
    kStepSize = 52,
};

/* hid_rx_buffer_handle takes a report from here only while USB_ReceiveFlg is set, clears the flag
   and works on a copy in chUsbRxBuff, so this buffer can be filled again. Replies are built in
   Transi_Buffer, which the download notices also use; queue_report copies each report out before
   the buffer is reused. */
uint8_t Receive_Buffer[HID_REPORT_SIZE];
volatile uint8_t USB_ReceiveFlg;
uint8_t chUsbRxBuff[HID_REPORT_SIZE];
uint8_t Transi_Buffer[HID_REPORT_SIZE];

/* This stays zero until a START names the program or sound file. DATA and END packets are routed
   by it, and hid_checker_reset clears it. */
static uint8_t s_file_type; /* of the last START, kept between packets */

/* This is the one's complement of the byte sum, taken modulo 256. For example, the bytes {1, 2, 3}
   sum to 6, which gives 0xF9. */
uint8_t hid_packet_crc(const uint8_t* bytes, uint8_t count)
{
    uint8_t sum = 0;
    for (uint8_t i = 0; i < count; ++i)
    {
        sum = (uint8_t)(sum + bytes[i]);
    }
    return (uint8_t)~sum;
}

/* The reply echoes request bytes 1 and 2, has an empty payload, and carries its checksum over the
   first four bytes in byte 4. */
static void short_reply(uint8_t* reply, const uint8_t* request, uint8_t type)
{
    reply[0] = type;
    reply[1] = request[1];
    reply[2] = request[2];
    reply[3] = 0;
    reply[4] = hid_packet_crc(reply, 4);
}

void hid_ack_fill(uint8_t* reply, const uint8_t* request)
{
    short_reply(reply, request, HID_PACKET_ACK);
}
void hid_nack_fill(uint8_t* reply, const uint8_t* request)
{
    short_reply(reply, request, HID_PACKET_NACK);
}

/* The reply holds the angle to the servo's travel. */
static float angle_of(uint16_t raw)
{
    const float degrees = servo_position_convert_float(raw);
    /* The angle is clamped to plus or minus 150 degrees, so a converted 170.0 is sent as 150.0. */
    return degrees > 150.0f ? 150.0f : (degrees < -150.0f ? -150.0f : degrees);
}

/* The check covers type, tags, length and id only: peers expect it so. */
void hid_servo_angle_fill(uint8_t* reply, const uint8_t* request, uint16_t raw)
{
    const float angle = angle_of(raw);
    uint32_t bits;
    /* The float's bits go out least significant byte first: 90.0f, which is 0x42B40000, is sent as
       00 00 B4 42. */
    memcpy(&bits, &angle, sizeof bits);
    reply[0] = HID_PACKET_ACK;
    reply[1] = request[1];
    reply[2] = request[2];
    reply[3] = 5;
    /* A raw reading of zero sends id 0 in place of the requested id. */
    reply[4] = raw == 0 ? 0 : request[7];
    for (unsigned i = 0; i < 4; ++i)
    {
        reply[5 + i] = (uint8_t)(bits >> (8u * i));
    }
    reply[9] = hid_packet_crc(reply, 5);
}

void hid_flash_erase_ack_fill(uint8_t* reply)
{
    /* Only four bytes are set and no checksum is added; bytes after these keep whatever the buffer
       held before. */
    reply[0] = 1;
    reply[1] = 2;
    reply[2] = 0x55;
    reply[3] = 0xAA;
}

static int16_t i16_at(const uint8_t* bytes)
{
    /* This reads a little-endian signed value, so the bytes FE FF give -2. */
    return (int16_t)(uint16_t)(bytes[0] | (bytes[1] << 8));
}

/* Every command needs its arguments in the payload: a shorter one is refused
 * rather than read from the previous report's leftovers. */
static int8_t servo_command(const uint8_t* request, uint8_t* reply, uint8_t length)
{
    const uint8_t id = request[7];
    /* The length is the payload size, and the payload begins at request[4]. The id at request[7]
       is payload byte 3, so at least 4 bytes are needed. A mode-2 command also reads request[9] (6
       bytes); any other mode reads up to request[13] (10 bytes). */
    if (length < 4)
    {
        return HID_NACK_WRITTEN;
    }
    if (request[6] == 0)
    {
        hid_servo_angle_fill(reply, request, (uint16_t)ReadServoaAngle(id));
        return HID_REPLY_WRITTEN;
    }
    if (length < 5 || (request[8] == 2 && length < 6) || (request[8] != 2 && length < 10))
    {
        return HID_NACK_WRITTEN;
    }
    if (request[8] == 2)
    {
        /* This buffer only drains the servo's answer to the register write; its contents are
           ignored. */
        uint8_t answer[kRecvBuffer];
        (void)KL73_WriteRegister(id, kTorqueRegister, request[9] != 0 ? 1 : 0);
        (void)ServoRs485_Recv(answer);
    }
    else
    {
        (void)servo_ctrl(id, i16_at(request + 11), i16_at(request + 9), request[13]);
    }
    /* The servo calls' results are not checked, so a well-formed command is always acknowledged. */
    return HID_REPLY_WRITTEN;
}

int8_t hid_command_action(uint8_t* request, uint8_t* reply)
{
    if (request == NULL)
    {
        return HID_NO_REPLY;
    }
    const uint8_t length = request[3];
    int8_t result = HID_NACK_WRITTEN;
    if (length >= 2)
    {
        /* The command word is little-endian at request[4] and request[5], which is why at least 2
           payload bytes are needed. */
        switch (request[4] | (request[5] << 8))
        {
        case HID_CMD_SERVO:
            result = servo_command(request, reply, length);
            if (result == HID_REPLY_WRITTEN && request[6] == 0)
            {
                /* An angle read returns here so that the angle reply already in the buffer is not
                   overwritten by the short ACK. */
                return result; /* the angle reply is written */
            }
            break;
        case HID_CMD_PLAY_STEP:
            /* The step data starts at request[6], after the command word, so the payload needs 2 +
               52 bytes. */
            if (length >= 2 + kStepSize)
            {
                servo_single_action_play(request + 6);
                result = HID_REPLY_WRITTEN;
            }
            break;
        case HID_CMD_SERVO_PREPARE:
            if (length >= 3)
            {
                if (request[6] != 0)
                {
                    /* A zero argument still gets an ACK but triggers nothing. */
                    servo_run_single_action_prep();
                }
                result = HID_REPLY_WRITTEN;
            }
            break;
        default:
            break;
        }
    }
    if (result == HID_REPLY_WRITTEN)
    {
        hid_ack_fill(reply, request);
    }
    else
    {
        hid_nack_fill(reply, request);
    }
    return result;
}

static int8_t dispatch(uint8_t* packet, uint8_t length, uint8_t* reply)
{
    const uint8_t* payload = packet + 4;
    bool accepted = true;
    switch (packet[0])
    {
    case HID_PACKET_COMMAND:
        return hid_command_action(packet, reply);
    case HID_PACKET_START:
        /* A START with no type byte is refused. One with an unknown type is acknowledged but
           leaves the current download unchanged. */
        if (length < 1)
        {
            accepted = false;
        }
        else if (payload[0] == HID_FILE_PROGRAM || payload[0] == HID_FILE_SOUND)
        {
            s_file_type = payload[0];
            hid_download_start(s_file_type);
        }
        break;
    case HID_PACKET_DATA:
        /* Data before any START belongs to no download: taken and dropped. */
        if (s_file_type == HID_FILE_PROGRAM || s_file_type == HID_FILE_SOUND)
        {
            /* A refusal comes back when the download has already seen its END, would pass its
               area's size, or finds too little room in its queue. */
            accepted = hid_download_accept(s_file_type, payload, length) != 0;
        }
        break;
    /* The checker lets only END through to here, and an END is always acknowledged. */
    default: /* END */
        if (s_file_type == HID_FILE_PROGRAM || s_file_type == HID_FILE_SOUND)
        {
            hid_download_end(s_file_type, payload, length);
        }
        break;
    }
    if (!accepted)
    {
        hid_nack_fill(reply, packet);
        return HID_NACK_WRITTEN;
    }
    hid_ack_fill(reply, packet);
    return HID_REPLY_WRITTEN;
}

/* Host tests only (host/host_runtime.h): on the controller, power-on alone gives this state. */
void hid_checker_reset(void)
{
    s_file_type = 0;
}

int8_t communication_hid_checker(uint8_t* packet, uint16_t length, uint8_t* reply)
{
    /* Packets that are too short or of an unknown type are dropped with no reply at all. */
    if (packet == NULL || reply == NULL || length < 4)
    {
        return HID_NO_REPLY;
    }
    const uint8_t type = packet[0];
    if (type != HID_PACKET_COMMAND && type != HID_PACKET_START && type != HID_PACKET_DATA &&
        type != HID_PACKET_END)
    {
        return HID_NO_REPLY;
    }
    const uint8_t content = packet[3];
    if (content > HID_PAYLOAD_MAX)
    {
        hid_nack_fill(reply, packet);
        return HID_NACK_WRITTEN;
    }
    /* The checksum byte sits at content + 5. With a length of 64, a content of 58 fits (index 63),
       while 59 would put it at index 64, so the packet is dropped. Content is at most 255, so the
       sum cannot overflow. */
    if ((uint16_t)(content + 5u) >= length)
    {
        return HID_NO_REPLY; /* the packet does not fit what was received */
    }
    if (packet[content + 5] != hid_packet_crc(packet, (uint8_t)(content + 5)))
    {
        hid_nack_fill(reply, packet);
        return HID_NACK_WRITTEN;
    }
    return dispatch(packet, content, reply);
}

/* ---- Reports to the host ---- */

/* Endpoint 2 holds one report until the host has read it; what comes
 * meanwhile waits here, replies ahead of the downloads' notices. */
enum
{
    kOutgoingReports = 4
};
/* s_outgoing[0] is the next report to send. The first s_outgoing_replies entries are replies;
   notices follow them. */
static uint8_t s_outgoing[kOutgoingReports][HID_REPORT_SIZE];
static uint8_t s_outgoing_count;
static uint8_t s_outgoing_replies;

void hid_flush_reports(void)
{
    /* Nothing is sent while endpoint 2 still holds a report the host has not read. */
    if (s_outgoing_count == 0 || GetEPTxStatus(2) == USB_EP_TX_VALID)
    {
        return;
    }
    UserToPMABufferCopy(s_outgoing[0], ENDP2_TXADDR, HID_REPORT_SIZE);
    SetEPTxCount(2, HID_REPORT_SIZE);
    SetEPTxValid(2);
    --s_outgoing_count;
    memmove(s_outgoing[0], s_outgoing[1], (size_t)s_outgoing_count * HID_REPORT_SIZE);
    /* Replies sit at the front, so while any are queued, the report just sent was one of them. */
    if (s_outgoing_replies > 0)
    {
        --s_outgoing_replies;
    }
}

/* One place is kept for a reply, so notices never hold up the checker. */
uint8_t hid_notice_room(void)
{
    /* Notices may use at most 3 of the 4 places. With 3 queued a notice is refused, but a reply
       still fits. */
    return s_outgoing_count < kOutgoingReports - 1;
}

static void queue_report(const uint8_t* report, bool reply)
{
    /* A reply goes in after the last reply, ahead of every notice: with [R1, N1, N2] queued, a new
       R2 gives [R1, R2, N1, N2]. A notice goes at the end. */
    const uint8_t at = reply ? s_outgoing_replies : s_outgoing_count;
    memmove(s_outgoing[at + 1], s_outgoing[at], (size_t)(s_outgoing_count - at) * HID_REPORT_SIZE);
    memcpy(s_outgoing[at], report, HID_REPORT_SIZE);
    ++s_outgoing_count;
    if (reply)
    {
        ++s_outgoing_replies;
    }
    hid_flush_reports();
}

void hid_send_report(const uint8_t* report)
{
    /* A notice that finds no room is dropped. The download task checks hid_notice_room before it
       finishes, so its end notice is not lost. */
    if (hid_notice_room())
    {
        queue_report(report, false);
    }
}

void hid_reports_reset(void)
{
    /* Only the counts are cleared; the stored bytes are left as they are. */
    s_outgoing_count = 0;
    s_outgoing_replies = 0;
}

int8_t hid_rx_buffer_handle(void)
{
    hid_flush_reports();
    /* With no place for its reply a report waits for the host to read. */
    if (!USB_ReceiveFlg || s_outgoing_count >= kOutgoingReports)
    {
        return HID_NO_REPLY;
    }
    USB_ReceiveFlg = 0;
    memcpy(chUsbRxBuff, Receive_Buffer, sizeof chUsbRxBuff);
    if (communication_hid_checker(chUsbRxBuff, HID_REPORT_SIZE, Transi_Buffer) == HID_NO_REPLY)
    {
        /* The report is consumed even when nothing is sent back. */
        return HID_NO_REPLY;
    }
    queue_report(Transi_Buffer, true);
    return HID_REPLY_WRITTEN;
}
