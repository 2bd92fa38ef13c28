#pragma once

#include "builddialog.h"

// One program download as the canvas starts it: a build dialog without a
// parent, the program text as user_main.c, then the modal build and copy.
void runProgramDownload(const QString& name, const QString& code, int taskCount,
                        const BuildSettings& settings, buildDialog::ImageFinisher finisher);
