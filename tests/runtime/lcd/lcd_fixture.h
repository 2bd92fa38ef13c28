// The LCD driver on the simulated display bus, compared with golden pictures.
#ifndef LCD_FIXTURE_H
#define LCD_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "periph_sim.h"

// The screen as 64 lines of '#' and '.'.
std::string screenPicture();

// Compares the screen with golden/<name>.txt; with STAVLO_UPDATE_GOLDEN set in
// the environment the file is rewritten instead (review the diff).
::testing::AssertionResult matchesGolden(const char* name);

#endif
