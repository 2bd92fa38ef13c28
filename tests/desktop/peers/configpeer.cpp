// Loads the settings as start-up does, in a process of its own, so that a
// test can hand it a file that would block or flood a reader.
//   config_peer       (the folder comes from XDG_CONFIG_HOME)
// Prints "loaded" and exits 0 once the settings are read.

#include "config.h"

#include <QCoreApplication>

#include <cstdio>

#include <sys/resource.h>

int main(int argc, char* argv[])
{
    // A reader that never stops runs out of memory here, not on the machine.
    constexpr rlim_t AddressSpace = rlim_t(1) << 30;
    const rlimit limit = {AddressSpace, AddressSpace};
    setrlimit(RLIMIT_AS, &limit);

    QCoreApplication app(argc, argv);
    Config::init();
    std::printf("loaded\n");
    return 0;
}
