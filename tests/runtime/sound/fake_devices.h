// Recording stand-ins for the SPI flash and the LCD drivers, for sound tests
// that link the runtime without those drivers: a NOR flash in memory (writes
// only clear bits, erases set a sector to 0xFF) and a log of LCD calls.
#ifndef FAKE_DEVICES_H
#define FAKE_DEVICES_H

#include <cstdint>
#include <string>
#include <vector>

struct FlashAccess {
    uint32_t address;
    uint32_t count;
};

struct FakeFlash {
    static constexpr uint32_t kBytes = 4u << 20;
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kBytes, 0xFF);
    uint32_t streamAddress = 0;
    std::vector<FlashAccess> reads;
    std::vector<FlashAccess> writes;
    std::vector<uint32_t> erases;

    void load(uint32_t address, const std::vector<uint8_t> &data);
};

struct LcdCall {
    std::string what; // "clear", "text", "hline"
    int x, y, count, value;
    std::string text;
};

extern FakeFlash g_flash;
extern std::vector<LcdCall> g_lcd;

void resetFakeDevices();

#endif
