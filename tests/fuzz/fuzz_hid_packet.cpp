// The HID packet handler with reports from outside: each record is one
// control byte and a 64-byte report. The control byte's low bit asks for a
// correct check byte (so most records get past the checker); the rest says
// how many download-task steps run afterwards, and its top bit that the host
// has not read endpoint 2 since the last record. The flash areas are models
// here that stop the run on any write outside the program or sound area.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
#include "flash_map.h"
#include "hid_protocol.h"
#include "spi_flash.h"
#include "stm32f10x.h"
#include "usb_regs.h"
#include "vantrel.h"
}

namespace
{

constexpr uint32_t kSoundSize = FLASH_MOTION_BASE - FLASH_SOUND_BANK_BASE;
uint8_t g_onChip[0x80000];
uint8_t g_sound[kSoundSize];
uint16_t g_servoRaw;

void require(bool ok)
{
    if (!ok)
    {
        abort();
    }
}

bool inProgramArea(uint32_t address, uint32_t count)
{
    return address >= HID_PROGRAM_BASE && address + count <= HID_PROGRAM_BASE + HID_PROGRAM_SIZE;
}

} // namespace

extern "C" {

// The on-chip flash, read through the accessor macros.
volatile void* periph_host_map(uint32_t address)
{
    require(address >= FLASH_BASE && address - FLASH_BASE < sizeof g_onChip);
    return g_onChip + (address - FLASH_BASE);
}
uint32_t periph_host_read(const volatile void* reg, unsigned width)
{
    return width == 2
               ? *(const volatile uint16_t*)reg
               : (width == 1 ? *(const volatile uint8_t*)reg : *(const volatile uint32_t*)reg);
}
void periph_host_write(volatile void*, uint32_t, unsigned)
{
    abort();
}

void FLASH_Unlock(void) {}
void FLASH_Lock(void) {}
FLASH_Status FLASH_ErasePage(uint32_t address)
{
    require(inProgramArea(address, FLASH_PAGE_SIZE) && address % FLASH_PAGE_SIZE == 0);
    memset(g_onChip + (address - FLASH_BASE), 0xFF, FLASH_PAGE_SIZE);
    return FLASH_COMPLETE;
}
FLASH_Status FLASH_ProgramHalfWord(uint32_t address, uint16_t data)
{
    require(inProgramArea(address, 2) && address % 2 == 0);
    memcpy(g_onChip + (address - FLASH_BASE), &data, 2);
    return FLASH_COMPLETE;
}

void ext_music_space_clr(void)
{
    memset(g_sound, 0xFF, sizeof g_sound);
}
void sFLASH_WriteBuffer(const uint8_t* data, uint32_t address, uint16_t count)
{
    require(address >= FLASH_SOUND_BANK_BASE && address + count <= FLASH_MOTION_BASE);
    memcpy(g_sound + (address - FLASH_SOUND_BANK_BASE), data, count);
}
void sFLASH_ReadBuffer(uint8_t* buffer, uint32_t address, uint16_t count)
{
    require(address >= FLASH_SOUND_BANK_BASE && address + count <= FLASH_MOTION_BASE);
    memcpy(buffer, g_sound + (address - FLASH_SOUND_BANK_BASE), count);
}

// Endpoint 2: the report must come from a whole 64-byte buffer, and never
// replace one the host has not read yet.
bool g_endpointHeld;
void UserToPMABufferCopy(const uint8_t* source, uint16_t, uint16_t count)
{
    require(!g_endpointHeld);
    volatile uint8_t sink = 0;
    for (uint16_t i = 0; i < count; ++i)
    {
        sink = sink ^ source[i];
    }
}
void SetEPTxCount(uint8_t, uint16_t) {}
void SetEPTxValid(uint8_t ep)
{
    g_endpointHeld = g_endpointHeld || ep == 2;
}
uint16_t GetEPTxStatus(uint8_t ep)
{
    return ep == 2 && g_endpointHeld ? USB_EP_TX_VALID : USB_EP_TX_NAK;
}

// The servo bus answers at once.
int32_t ReadServoaAngle(int32_t)
{
    return g_servoRaw;
}
float servo_position_convert_float(uint16_t raw)
{
    return float(raw) - 2048.0f;
}
int32_t KL73_WriteRegister(int32_t, int32_t, int32_t)
{
    return 1;
}
int32_t ServoRs485_Recv(uint8_t* data)
{
    memset(data, 0, 32);
    return 0;
}
int32_t servo_ctrl(int32_t, int32_t, int32_t, int32_t)
{
    return 1;
}
void servo_single_action_play(const uint8_t* step)
{
    volatile uint8_t sink = 0;
    for (int i = 0; i < 52; ++i)
    {
        sink = sink ^ step[i];
    }
}
void servo_run_single_action_prep(void) {}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kRecord = 1 + HID_REPORT_SIZE;
    for (size_t at = 0; at + kRecord <= size; at += kRecord)
    {
        const uint8_t control = data[at];
        memcpy(Receive_Buffer, data + at + 1, HID_REPORT_SIZE);
        const uint8_t length = Receive_Buffer[3];
        if ((control & 1u) && length <= HID_PAYLOAD_MAX)
        {
            Receive_Buffer[length + 5] = hid_packet_crc(Receive_Buffer, uint8_t(length + 5));
        }
        g_servoRaw = uint16_t(Receive_Buffer[60] | Receive_Buffer[61] << 8);
        if (!(control & 0x80u))
        {
            g_endpointHeld = false;
        }
        USB_ReceiveFlg = 1;
        hid_rx_buffer_handle();
        for (unsigned step = 0; step < (control >> 1) * 4u; ++step)
        {
            hid_download_task();
            hid_sound_download_task();
        }
    }
    return 0;
}

} // extern "C"
