#include "fuzzsupport.h"

#include "ktprogramview.h"
#include "modulesid.h"
#include "paletteblocks.h"
#include "recentfiles.h"

#include <QApplication>
#include <QDir>
#include <QMetaType>

namespace fuzzsupport
{
namespace
{
void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

void startApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    // Lives for the whole run, as the one application of a program does.
    static QApplication* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    qRegisterMetaType<modulesId>("modulesId");
    buildPaletteTables();
    // Keep the view's recent list away from the build tree.
    recentfiles::setDataFolder(QDir::tempPath());
}

KTProgramView& programView()
{
    static KTProgramView* view = new KTProgramView;
    return *view;
}
} // namespace fuzzsupport
