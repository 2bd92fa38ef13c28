// Layout of a built controller image: what the resident software and the
// chip need to start it at 0x08050000, and the flash and RAM budgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The reset vector and every loaded section must fall at or above this address.
constexpr uint32_t kImageBase = 0x08050000;
constexpr uint32_t kFlashEnd = 0x08080000;
// Equals kFlashEnd - kImageBase: 0x08080000 - 0x08050000 = 0x30000 = 196608, so an image of this
// size fills flash exactly to its end.
constexpr uint32_t kMaxImageBytes = 196608;
constexpr uint32_t kRamBase = 0x20000000;
constexpr uint32_t kClearedRamEnd = 0x20008000; // what Exit clears
// Expected initial stack pointer in vector word 0, 64 KB above kRamBase; any section whose VMA
// lies below it counts as RAM, yet must end by kClearedRamEnd.
constexpr uint32_t kStackTop = 0x20010000;
// Words 0 to 119 are vector entries and word 120, at byte 0x1E0, holds a fixed value, so SetUp
// demands at least 484 bytes.
constexpr size_t kVectorWords = 121;

// The image built here, or another one named in the environment (the
// desktop program's own download checks its image with these tests).
std::string imageBin()
{
    // When the variable is unset, the path compiled in as IMAGE_BIN is used.
    const char* path = std::getenv("STAVLO_IMAGE_BIN");
    return path ? path : IMAGE_BIN;
}

std::string imageElf()
{
    const char* path = std::getenv("STAVLO_IMAGE_ELF");
    return path ? path : IMAGE_ELF;
}

std::string run(const std::string& command)
{
    // pclose is the deleter, so the pipe closes on every return; a failed popen gives an empty
    // string, which leaves the symbol and section tables empty and fails the tests that assert on
    // them.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe)
    {
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0)
    {
        out.append(buf, n);
    }
    return out;
}

std::vector<uint8_t> readBinary()
{
    // A missing file yields an empty vector, which the size assertion in SetUp reports.
    std::ifstream in(imageBin(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t word(const std::vector<uint8_t>& image, size_t index)
{
    // Little-endian: bytes 00 00 01 20 at index 0 give 0x20010000; at() throws for a word past the
    // end of the image.
    const size_t at = index * 4;
    return uint32_t(image.at(at)) | uint32_t(image.at(at + 1)) << 8 |
           uint32_t(image.at(at + 2)) << 16 | uint32_t(image.at(at + 3)) << 24;
}

std::map<std::string, uint32_t> symbols()
{
    std::map<std::string, uint32_t> table;
    std::istringstream lines(run(std::string(ARM_NM) + " " + imageElf()));
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        std::string address, type, name;
        // Undefined symbols print only a type and a name, so the third extraction fails and the
        // line is skipped; a repeated name keeps its last address.
        if (fields >> address >> type >> name)
        {
            table[name] = uint32_t(std::stoul(address, nullptr, 16));
        }
    }
    return table;
}

struct Section
{
    std::string name;
    uint32_t size, vma, lma;
    bool load;
};

std::vector<Section> allocatedSections()
{
    // objdump -h: "Idx Name Size VMA LMA Off Algn" then a line of flags.
    std::vector<Section> sections;
    std::istringstream lines(run(std::string(ARM_OBJDUMP) + " -h " + imageElf()));
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        int index;
        Section s;
        std::string size, vma, lma;
        // Header and flag lines fail this parse and are skipped, so only section lines go on, and
        // the line after each is consumed as its flags.
        if (!(fields >> index >> s.name >> size >> vma >> lma))
        {
            continue;
        }
        std::string flags;
        std::getline(lines, flags);
        if (flags.find("ALLOC") == std::string::npos)
        {
            continue;
        }
        s.size = uint32_t(std::stoul(size, nullptr, 16));
        s.vma = uint32_t(std::stoul(vma, nullptr, 16));
        s.lma = uint32_t(std::stoul(lma, nullptr, 16));
        s.load = flags.find("LOAD") != std::string::npos;
        sections.push_back(s);
    }
    return sections;
}

class Image : public ::testing::Test
{
protected:
    void SetUp() override
    {
        image = readBinary();
        ASSERT_GE(image.size(), kVectorWords * 4) << "no image at " << imageBin();
    }
    std::vector<uint8_t> image;
};

TEST_F(Image, StartsWhereTheResidentSoftwareExpects)
{
    EXPECT_EQ(word(image, 0), kStackTop);
    const uint32_t reset = word(image, 1);
    EXPECT_EQ(reset & 1u, 1u) << "reset vector must be a Thumb address";
    // With the Thumb bit cleared, the handler must lie within the image's own bytes counted from
    // kImageBase.
    EXPECT_GE(reset & ~1u, kImageBase);
    EXPECT_LT(reset & ~1u, kImageBase + image.size());
    EXPECT_EQ(word(image, 0x1E0 / 4), 0xF1E0F85Fu);
    EXPECT_LE(image.size(), kMaxImageBytes);
}

TEST_F(Image, InstallsItsHandlersAndSendsEverythingElseToOneDefault)
{
    auto syms = symbols();
    ASSERT_TRUE(syms.count("Default_Handler"));
    // Vector entries carry the Thumb bit, so a symbol address is compared with bit 0 set.
    const uint32_t fallback = syms["Default_Handler"] | 1u;
    // Keys are vector words: 0 to 15 are core exceptions and 16 + n is interrupt n.
    const std::map<size_t, std::string> installed = {
        {1, "Reset_Handler"},
        {15, "SysTick_Handler"},
        {16 + 20, "USB_LP_CAN1_RX0_IRQHandler"},
        {16 + 37, "USART1_IRQHandler"},
        {16 + 53, "UART5_IRQHandler"},
        {16 + 54, "TIM6_IRQHandler"},
        {16 + 55, "TIM7_IRQHandler"},
        {16 + 59, "DMA2_Channel4_5_IRQHandler"},
    };
    const size_t reserved[] = {7, 8, 9, 10, 13};
    for (size_t i = 1; i < 16 + 60; ++i)
    {
        const uint32_t v = word(image, i);
        if (std::find(std::begin(reserved), std::end(reserved), i) != std::end(reserved))
        {
            EXPECT_EQ(v, 0u) << "reserved word " << i;
        }
        else if (installed.count(i))
        {
            const std::string& name = installed.at(i);
            ASSERT_TRUE(syms.count(name)) << name;
            EXPECT_EQ(v, syms[name] | 1u) << name;
        }
        else if (i == 11 || i == 14)
        {
            // Words 11 and 14 are the SVCall and PendSV entries; each needs its own Thumb handler
            // rather than the default.
            EXPECT_NE(v, fallback) << "kernel switch handler missing at word " << i;
            EXPECT_EQ(v & 1u, 1u);
        }
        else
        {
            EXPECT_EQ(v, fallback) << "vector word " << i;
        }
    }
    // Words 76 to 119, past the last checked interrupt, must all be zero.
    for (size_t i = 16 + 60; i < kVectorWords - 1; ++i)
    {
        EXPECT_EQ(word(image, i), 0u) << "word " << i;
    }
}

TEST_F(Image, KeepsFlashAndRamInsideTheirBudgets)
{
    const auto sections = allocatedSections();
    ASSERT_FALSE(sections.empty());
    uint32_t ramEnd = kRamBase;
    for (const auto& s : sections)
    {
        if (s.size == 0)
        {
            continue;
        }
        // Any VMA below kStackTop counts as RAM, yet the section must still end within the first
        // 32 KB.
        const bool inRam = s.vma >= kRamBase && s.vma < kStackTop;
        if (inRam)
        {
            EXPECT_GE(s.vma, kRamBase) << s.name;
            EXPECT_LE(s.vma + s.size, kClearedRamEnd) << s.name << " outside the cleared 32 KB";
            ramEnd = std::max(ramEnd, s.vma + s.size);
        }
        if (s.load)
        {
            EXPECT_GE(s.lma, kImageBase) << s.name;
            EXPECT_LE(s.lma + s.size, kFlashEnd) << s.name;
        }
        else
        {
            EXPECT_TRUE(inRam) << s.name << " is neither in flash nor in RAM";
        }
    }
    EXPECT_LE(ramEnd, kClearedRamEnd);
    std::printf("RAM used up to 0x%08X (%u bytes of 32768)\n", ramEnd, ramEnd - kRamBase);
    std::printf("image %zu bytes of %u\n", image.size(), kMaxImageBytes);
}

TEST_F(Image, CarriesTheFloatFormatter)
{
    // Without it the small C library prints nothing for %f: every float a program shows with
    // Printf would vanish.
    EXPECT_TRUE(symbols().count("_printf_float"));
}

TEST_F(Image, PutsCodeRightAfterTheVectorTable)
{
    const auto sections = allocatedSections();
    bool found = false;
    for (const auto& s : sections)
    {
        if (s.name == ".text")
        {
            found = true;
            // 0x1F0 is 496 bytes past kImageBase, twelve bytes beyond the 484 that the vector
            // words and the word at 0x1E0 occupy.
            EXPECT_EQ(s.vma, 0x080501F0u);
        }
    }
    EXPECT_TRUE(found);
}

} // namespace
