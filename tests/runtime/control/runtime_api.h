// The runtime's C interface for C++ tests: its wait(float) would clash with
// the C library's wait(int *), which the test framework pulls in, and no test
// calls it, so it is renamed here. Include before any runtime header.
#pragma once

#define wait vantrel_wait
#include "vantrel.h"
#undef wait
