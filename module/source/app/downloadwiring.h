#pragma once

#include <functional>

class KTProgramView;
class MotionData;
struct BuildSettings;

// Runs a download whenever the canvas asks for one: the image gets the
// project's motion block and trailer, settings are read at each download.
void connectProgramDownload(KTProgramView* view, const MotionData* motion,
                            std::function<BuildSettings()> settings);
