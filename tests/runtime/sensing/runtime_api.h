// The runtime's C interface for C++ tests. Its wait(float) would clash with
// POSIX wait(int *), which the test framework brings in; tests never call it.
#ifndef RUNTIME_API_H
#define RUNTIME_API_H

#define wait vantrel_wait
#include "GUI.h"
#include "vantrel.h"
#undef wait

#endif
