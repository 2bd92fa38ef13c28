// Simulated seconds per wall second of the host simulated controller running one
// generated program (chosen at build time): a sensor wait that sleeps between polls, one that
// busy-waits between them, or one that spins. Usage: bench_simulation_<kind> [simulated
// seconds, default 20]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "FreeRTOS.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "task.h"

extern "C" {
int vantrel_firmware_main(void);
void SystemInit(void);
}

int main(int argc, char** argv)
{
    const long seconds = argc > 1 ? std::atol(argv[1]) : 20;
    if (seconds <= 0)
    {
        std::fprintf(stderr, "usage: %s [simulated seconds > 0]\n", argv[0]);
        return 2;
    }
    host_kernel_reset();
    periph_sim_reset();
    host_kernel_set_time_limit(1000); // start-up and the first second, not measured
    SystemInit();
    vantrel_firmware_main();

    const auto start = std::chrono::steady_clock::now();
    host_kernel_run_for(static_cast<TickType_t>(seconds * 1000));
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    const double simulated = static_cast<double>(xTaskGetTickCount() - 1000) / 1000.0;
    std::printf("%s: %.1f simulated s in %.3f wall s = %.0fx real time\n", PROGRAM_KIND, simulated,
                wall.count(), simulated / wall.count());
    host_kernel_reset();
    return 0;
}
