/*
 * Defines the blockTrace logging category, which logging rules match by the name stavlo.blocks.
 */
#include "blocktrace.h"

Q_LOGGING_CATEGORY(blockTrace, "stavlo.blocks")
