// The runtime's C interface for C++ tests: vantrel.h and the LED matrix API
// of GUI.h. Its wait(float) would clash with POSIX wait(int *), which the test
// framework brings in, and no test calls it, so it is renamed here. Include
// before any other runtime header.
#pragma once

#define wait vantrel_wait
#include "GUI.h"
#include "vantrel.h"
#undef wait
