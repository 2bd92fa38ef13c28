#include "downloadwiring.h"

#include "buildsettings.h"
#include "codeassembly.h"
#include "ktprogramview.h"
#include "motiondata.h"
#include "programdownload.h"
#include "programimage.h"

void connectProgramDownload(KTProgramView* view, const MotionData* motion,
                            std::function<BuildSettings()> settings)
{
    QObject::connect(view, &KTProgramView::downloadRequested, view,
                     [motion, settings](const QString& name, const QString& code, int taskCount) {
                         runProgramDownload(
                             name, code, taskCount, settings(), [motion](const QString& imagePath) {
                                 return appendMotionDataAndTrailer(imagePath, *motion);
                             });
                     });
}

void downloadCanvasProgram(const QString& name, const KTProgramView& view,
                           const BuildSettings& settings, buildDialog::ImageFinisher finisher)
{
    runProgramDownload(name, view.fullProgramCode(CodeModeC), view.taskCount(), settings,
                       std::move(finisher));
}
