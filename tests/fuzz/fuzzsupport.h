#pragma once

// What every fuzz harness of the desktop program needs: an offscreen
// application without log noise, and one program view that lives for the run.

class KTProgramView;

namespace fuzzsupport
{
void startApplication(int* argc, char*** argv);
KTProgramView& programView();
} // namespace fuzzsupport
