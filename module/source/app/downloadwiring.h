#pragma once

#include "builddialog.h"

#include <functional>

class KTProgramView;
struct BuildSettings;

// Where a download builds, asked afresh at every download.
using BuildSettingsSource = std::function<BuildSettings()>;

// Makes the canvas's download request (KTProgramView::OnDownload) build and
// download: a build dialog with the settings of the moment, the finisher
// completing the image while the build area is still held.
void connectProgramDownload(KTProgramView* view, BuildSettingsSource settings,
                            buildDialog::ImageFinisher finisher);
