/*
 * Defines the global block host pointer, which starts null and so leaves blocks without a host.
 */
#include "blockhost.h"

BlockHost* blockHost = nullptr;
