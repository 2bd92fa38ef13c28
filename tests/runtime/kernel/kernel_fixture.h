#ifndef KERNEL_FIXTURE_H
#define KERNEL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreeRTOS.h"
#include "host_kernel.h"
#include "task.h"

// Every test starts and ends with a clean kernel; the tasks' record of what happened is
// checked from the test's own thread once the system is paused.
class KernelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        events().clear();
    }
    void TearDown() override { host_kernel_reset(); }

public:
    // Written by tasks only while they hold the baton, read by the test while all are paused.
    static std::vector<std::string>& events()
    {
        static std::vector<std::string> log;
        return log;
    }
    static void record(const std::string& what)
    {
        events().push_back(what + "@" + std::to_string(xTaskGetTickCount()));
    }

protected:
    static TaskHandle_t create(TaskFunction_t fn, const char* name, UBaseType_t priority,
                               void* param = nullptr, uint16_t words = 256)
    {
        TaskHandle_t handle = nullptr;
        EXPECT_EQ(pdPASS, xTaskCreate(fn, name, words, param, priority, &handle)) << name;
        return handle;
    }
};

#endif
