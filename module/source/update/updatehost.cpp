/*
 * Default versions of the host steps that leave the program: a Yes/No question, the firmware copy
 * through a build dialog, a detached installer start, and closing every window.
 */
#include "updatehost.h"

#include "builddialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>

bool UpdateHost::askFirmwareCopy(QWidget* parent)
{
    // True only for Yes, which is also the default button.
    return QMessageBox::question(
               parent, QCoreApplication::translate("UpgradeDialog", "提示"),
               QCoreApplication::translate("UpgradeDialog", "控制器固件有更新,请更新至新的版本"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void UpdateHost::copyFirmwareToController(const BuildSettings& settings)
{
    buildDialog dialog(nullptr, settings);
    dialog.startFirmwareUpdate();
}

bool UpdateHost::launchInstaller(const QString& path)
{
    // The detached installer keeps running after this program exits.
    return QProcess::startDetached(path, {});
}

void UpdateHost::closeAllWindows()
{
    QApplication::closeAllWindows();
}
