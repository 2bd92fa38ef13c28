#include "programdownload.h"

void runProgramDownload(const QString& name, const QString& code, int taskCount,
                        const BuildSettings& settings, buildDialog::ImageFinisher finisher)
{
    buildDialog dialog(nullptr, settings);
    dialog.setImageFinisher(std::move(finisher));
    dialog.writeUserMain(code);
    dialog.buildTarget(name, taskCount);
}
