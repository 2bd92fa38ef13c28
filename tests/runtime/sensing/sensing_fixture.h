// A controller fresh out of reset with a bus model on every sensor-port I2C
// channel, so bus number = channel number, and the shared picture tables read
// the way the desktop editor reads them.
#ifndef SENSING_FIXTURE_H
#define SENSING_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "FreeRTOS.h"
#include "host_kernel.h"
#include "task.h"

#include "host_runtime.h"
#include "i2c_bus.h"
#include "periph_sim.h"
#include "runtime_api.h"

// The runtime's millisecond counter. It is a global that outlives each test, so SetUp zeroes it to
// start every test's time at 0.
extern "C" volatile uint32_t SystemTimeCnt;

using Rows = std::array<uint8_t, 8>;

// The 53 symbol pictures as the editor's table has them.
inline const std::vector<Rows>& editorSymbols()
{
    // Each LED_SYMBOL line of the .def becomes one Rows in file order, so a symbol code is its
    // index in the vector. The static is built once, on the first call.
    static const std::vector<Rows> table = {
#define LED_SYMBOL(code, label, r0, r1, r2, r3, r4, r5, r6, r7)                                    \
    Rows{r0, r1, r2, r3, r4, r5, r6, r7},
#include "led_symbols.def"
#undef LED_SYMBOL
    };
    return table;
}

// Indices into eyePictures() for the left and right matrix of one animation frame.
struct EyeFrame
{
    int left;
    int right;
};

// Animation k (1..12) at index k - 1: its frames, in the order they play.
inline const std::vector<std::vector<EyeFrame>>& eyeAnimations()
{
    // Built in one pass over the .def. EYE_ANIMATION lines become marker steps and EYE_FRAME lines
    // become frame steps; EYE_PICTURE lines expand to nothing here.
    static const std::vector<std::vector<EyeFrame>> animations = [] {
        struct Step
        {
            bool starts;
            EyeFrame frame;
        };
        const Step steps[] = {
#define EYE_ANIMATION(id, name) {true, {0, 0}},
#define EYE_FRAME(left, right) {false, {left, right}},
#define EYE_PICTURE(n, ...)
#include "eye_animations.def"
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
        };
        std::vector<std::vector<EyeFrame>> list;
        for (const Step& s : steps)
        {
            if (s.starts)
            {
                // A marker opens a new animation, and each frame goes to the last one opened. This
                // relies on the .def putting an EYE_ANIMATION before its first EYE_FRAME, because
                // list.back() needs a non-empty list.
                list.emplace_back();
            }
            else
            {
                list.back().push_back(s.frame);
            }
        }
        return list;
    }();
    return animations;
}

inline const std::vector<Rows>& eyePictures()
{
    // Only EYE_PICTURE lines are kept, so a picture's index is its position among them in the
    // .def. The n argument is dropped.
    static const std::vector<Rows> pictures = {
#define EYE_ANIMATION(id, name)
#define EYE_FRAME(left, right)
#define EYE_PICTURE(n, r0, r1, r2, r3, r4, r5, r6, r7) Rows{r0, r1, r2, r3, r4, r5, r6, r7},
#include "eye_animations.def"
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
    };
    return pictures;
}

inline char portLetter(const GPIO_TypeDef* port)
{
    // Matches by position in this list, so GPIOA gives 'A' and GPIOG gives 'G'. A port that is not
    // listed gives '?'.
    GPIO_TypeDef* const ports[] = {GPIOA, GPIOB, GPIOC, GPIOD, GPIOE, GPIOF, GPIOG};
    for (int i = 0; i < 7; ++i)
    {
        if (ports[i] == port)
        {
            return static_cast<char>('A' + i);
        }
    }
    return '?';
}

inline int pinNumber(uint32_t mask)
{
    // The pin mask must have exactly one bit set. The count of trailing zeros is then the pin
    // number, e.g. 0x0010 gives 4. A zero mask is undefined for __builtin_ctz.
    return __builtin_ctz(mask);
}

inline Rows rowsOf(const PeriphSimLedFrame& f)
{
    Rows r;
    std::copy(std::begin(f.rows), std::end(f.rows), r.begin());
    return r;
}

// Copies every logged transfer as it stands now, so transfers logged later are not seen in this
// list.
inline std::vector<PeriphSimI2cTransfer> transfers()
{
    std::vector<PeriphSimI2cTransfer> list;
    for (size_t i = 0; i < periph_sim_i2c_transfer_count(); ++i)
    {
        list.push_back(*periph_sim_i2c_transfer(i));
    }
    return list;
}

inline std::vector<PeriphSimLedFrame> frames()
{
    std::vector<PeriphSimLedFrame> list;
    for (size_t i = 0; i < periph_sim_led_frame_count(); ++i)
    {
        list.push_back(*periph_sim_led_frame(i));
    }
    return list;
}

// The bus number here equals the I2C channel number, as SetUp asserts.
inline std::vector<PeriphSimLedFrame> framesOn(int bus)
{
    std::vector<PeriphSimLedFrame> list;
    for (const auto& f : frames())
    {
        if (f.bus == bus)
        {
            list.push_back(f);
        }
    }
    return list;
}

inline std::vector<uint8_t> bytesOf(const PeriphSimI2cTransfer& t)
{
    // count can be larger than the bytes the record holds, so only the stored prefix is turned
    // into a vector.
    const size_t kept = std::min<size_t>(t.count, PERIPH_SIM_I2C_MAX_BYTES);
    return std::vector<uint8_t>(t.bytes, t.bytes + kept);
}

class SensingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both resets come before any attach, so the sim starts with no buses. Attach returns the
        // new bus index, and asserting that it equals ch keeps bus numbers and channel numbers the
        // same.
        host_kernel_reset();
        periph_sim_reset();
        SystemTimeCnt = 0;
        for (int ch = 0; ch < kI2cChannels; ++ch)
        {
            const I2cChannel& c = tI2cResource[ch];
            ASSERT_EQ(periph_sim_i2c_attach(portLetter(c.sda_port), pinNumber(c.sda_pin),
                                            portLetter(c.scl_port), pinNumber(c.scl_pin)),
                      ch);
        }
        // Runs after every channel is attached, so the bus models see the lines go idle.
        i2c_inteface_init(tI2cResource);
        // What a power-on gives and an earlier test in this process may have moved.
        ScreenDisplayInti();
        // Reset together with the screen set-up, because an earlier test in this process may have
        // left them changed.
        DisplayId = 0;
        sensor_operation_restart();
    }
    // An LED matrix on every channel, the log starting empty.
    static void addLedMatrices()
    {
        for (int ch = 0; ch < kI2cChannels; ++ch)
        {
            ASSERT_TRUE(periph_sim_i2c_add_led_matrix(ch));
        }
        // Any traffic logged before this point is dropped, so frames() and transfers() begin
        // empty.
        periph_sim_i2c_clear_log();
    }
    void TearDown() override
    {
        for (int ch = 0; ch < kI2cChannels; ++ch)
        {
            // The bus model counts SDA changes made while SCL is high outside a start or stop.
            // Every test must end with none on any channel.
            EXPECT_EQ(periph_sim_i2c_violations(ch), 0u)
                << "SDA moved under a high SCL on channel " << ch;
        }
        host_kernel_reset();
        periph_sim_reset();
    }
};

#endif
