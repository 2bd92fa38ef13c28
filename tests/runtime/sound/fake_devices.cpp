#include "fake_devices.h"

#include <algorithm>
#include <cstring>

#include "pending_drivers.h"

FakeFlash g_flash;
std::vector<LcdCall> g_lcd;

void FakeFlash::load(uint32_t address, const std::vector<uint8_t> &data)
{
    // Copies without wrapping, so address plus data size must stay within kBytes.
    std::copy(data.begin(), data.end(), bytes.begin() + address);
}

void resetFakeDevices()
{
    g_flash = FakeFlash();
    g_lcd.clear();
}

namespace {

void readInto(uint8_t *out, uint32_t address, uint16_t count)
{
    g_flash.reads.push_back({address, count});
    for (uint16_t i = 0; i < count; ++i) {
        out[i] = g_flash.bytes[(address + i) % FakeFlash::kBytes];
    }
}

} // namespace

extern "C" {

void sFLASH_ReadBuffer(uint8_t *buffer, uint32_t address, uint16_t count) { readInto(buffer, address, count); }

void sFLASH_WriteBuffer(const uint8_t *data, uint32_t address, uint16_t count)
{
    g_flash.writes.push_back({address, count});
    for (uint16_t i = 0; i < count; ++i) {
        // AND can only clear bits: writing 0x0F over 0xF0 leaves 0x00 until the sector is erased.
        g_flash.bytes[(address + i) % FakeFlash::kBytes] &= data[i];
    }
}

void sFLASH_EraseSector(uint32_t address)
{
    g_flash.erases.push_back(address);
    // Rounds down to the sector start: 0x330123 becomes 0x330000. The fill does not wrap, so the
    // sector must lie inside the array.
    const uint32_t start = address & ~0xFFFu;
    std::fill(g_flash.bytes.begin() + start, g_flash.bytes.begin() + start + 4096, 0xFF);
}

void SPI_SetFlashAddress(uint32_t address) { g_flash.streamAddress = address; }

void SPI_ReadnByteFromFlash(uint8_t *buffer, uint16_t count)
{
    readInto(buffer, g_flash.streamAddress, count);
    // Advancing the address makes consecutive streamed reads continue where the last one stopped.
    g_flash.streamAddress += count;
}

void LCD_Clear(uint8_t fill) { g_lcd.push_back({"clear", 0, 0, 0, fill, ""}); }

void LCD_PutString(uint8_t x, uint8_t line, const char *text, uint8_t inverse)
{
    g_lcd.push_back({"text", x, line, 0, inverse, text});
}

void LCD_FastDramHline(uint8_t x, uint8_t y, uint8_t count, uint8_t value)
{
    g_lcd.push_back({"hline", x, y, count, value, ""});
}
}
