/*
 * Connects the view's download request to runProgramDownload. The settings source is called anew
 * at every request, so settings changed after wiring apply, and the finisher moved into the
 * connection serves every request.
 */
#include "downloadwiring.h"

#include "buildsettings.h"
#include "ktprogramview.h"
#include "programdownload.h"

void connectProgramDownload(KTProgramView* view, BuildSettingsSource settings,
                            buildDialog::ImageFinisher finisher)
{
    // A direct connection: the request returns once the dialog has closed.
    QObject::connect(
        view, &KTProgramView::downloadRequested, view,
        [settings = std::move(settings),
         finisher = std::move(finisher)](const QString& name, const QString& code, int taskCount) {
            runProgramDownload(name, code, taskCount, settings(), finisher);
        },
        Qt::DirectConnection);
}
