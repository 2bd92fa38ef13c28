// USB events while a program runs on the simulated controller: with no cable
// the bus stays idle and the device sees a suspend; its interrupt must serve
// it and let the program go on.
#include <gtest/gtest.h>

#include "host_kernel.h"
#include "periph_sim.h"
#include "programs/probe_program.h"
#include "board.h"
#include "stm32f10x.h"
#include "usb_core.h"

extern "C" int vantrel_firmware_main(void);
extern "C" volatile uint32_t SystemTimeCnt;

namespace {

class UsbEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemTimeCnt = 0;
        g_probeUserMainReturned = 0;
    }
    void TearDown() override { host_kernel_reset(); }
};

TEST_F(UsbEvents, ASuspendedBusLeavesTheProgramRunning)
{
    host_kernel_set_time_limit(100);
    SystemInit();
    vantrel_firmware_main();
    ASSERT_TRUE(periph_sim_irq_enabled(USB_LP_CAN1_RX0_IRQn));
    ASSERT_EQ(g_probeUserMainReturned, 0);

    periph_sim_usb_suspend();
    EXPECT_EQ(bDeviceState, uint32_t(USB_SUSPENDED));
    host_kernel_run_for(5000);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RUNNING);
    EXPECT_EQ(g_probeUserMainReturned, 1) << "the program's waits all ended";
    EXPECT_GE(SystemTimeCnt, 5000u) << "the tick kept counting";

    periph_sim_usb_wake_up();
    EXPECT_EQ(bDeviceState, uint32_t(USB_ATTACHED));
    periph_sim_usb_suspend();
    host_kernel_run_for(100);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RUNNING);
    EXPECT_EQ(periph_sim_reset_requests(), 0u) << "no cable: nothing resets the chip";
}

} // namespace
