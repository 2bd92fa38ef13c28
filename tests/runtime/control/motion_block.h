// A motion data block built through the shared layout, for the player to
// read from the simulated SPI flash.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

#include "motion_file.h"

class MotionBlock
{
public:
    MotionBlock() : m_file(new MotionFile)
    {
        std::memset(m_file.get(), 0, sizeof(MotionFile));
        for (auto& page : m_file->pages)
        {
            page.repeatCount = 1;
            for (auto& step : page.steps)
            {
                step.executionTime = 100;
                step.servoMask = 0xFFFFFFFFu;
                for (auto& p : step.positions)
                {
                    p = 512;
                }
            }
        }
    }
    ActionPage& page(unsigned n) { return m_file->pages[n - 1]; }
    // A step in use that moves the given servos (id, position) over `time`.
    ActionStep& step(unsigned page, unsigned index, uint16_t time, uint16_t wait,
                     std::initializer_list<std::pair<int, int16_t>> servos)
    {
        ActionStep& s = m_file->pages[page - 1].steps[index];
        s.inUse = MOTION_STEP_IN_USE;
        s.executionTime = time;
        s.waitTime = wait;
        s.servoMask = 0;
        for (const auto& servo : servos)
        {
            s.servoMask |= 1u << (servo.first - 1);
            s.positions[servo.first - 1] = servo.second;
        }
        return s;
    }
    const void* data() const { return m_file.get(); }
    size_t size() const { return sizeof(MotionFile); }

private:
    std::unique_ptr<MotionFile> m_file;
};
