// The program view's download: the program text of every program, handed to
// the build step under the program name.

#include "ktprogramview.h"

#include <QDebug>

void KTProgramView::OnDownload(const QString& programName)
{
    // The build dialog takes fullProgramCode(1) from here; until it exists
    // the download only logs what it would build.
    qInfo() << "download of" << programName << "waits for the build dialog,"
            << fullProgramCode(1).size() << "characters of program text";
}
