#pragma once

#include "builddialog.h"

#include <functional>

class KTProgramView;
class MotionData;
struct BuildSettings;

// Runs a download whenever the canvas asks for one: the image gets the
// project's motion block and trailer, settings are read at each download.
void connectProgramDownload(KTProgramView* view, const MotionData* motion,
                            std::function<BuildSettings()> settings);

// One download as the main window starts it: the name as the toolbar holds it,
// the text of every program from the canvas; returns when the dialog has
// closed.
void downloadCanvasProgram(const QString& name, const KTProgramView& view,
                           const BuildSettings& settings, buildDialog::ImageFinisher finisher);
