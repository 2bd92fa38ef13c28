#pragma once

#include "buildsettings.h"
#include "buildthread.h"
#include "makeprocess.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// Turns the generated program into a controller image and sees the download
// through: writes user_main.c, runs make, has the image completed, waits for
// the controller's disk and copies the image onto it. Also copies the stock
// firmware without building. Lives on its caller's stack for one run.
class buildDialog : public QDialog
{
    Q_OBJECT

public:
    // Completes a freshly built image (motion block and trailer); answers
    // false when the image could not be completed.
    using ImageFinisher = std::function<bool(const QString& imagePath)>;

    explicit buildDialog(QWidget* parent = nullptr,
                         const BuildSettings& settings = BuildSettings::defaults());
    ~buildDialog() override;

    void setImageFinisher(ImageFinisher finisher) { m_imageFinisher = std::move(finisher); }

    // Writes the program text (up to a NUL) as user_main.c; a build after a
    // failed write fails instead of building the old file.
    bool writeUserMain(const QString& text);

    // Builds and downloads; returns when the dialog has been closed.
    void buildTarget(const QString& name, int taskCount);
    // Copies firmwares/UPDATE.bin unchanged; returns when closed.
    void startFirmwareUpdate();

    // The first halves of the two above, without the modal run.
    void startMake(const QString& name, int taskCount);
    void beginFirmwareUpdate();

    // Shown when make has failed: make's error output.
    QString buildOutput() const { return m_buildOutput; }
    QString statusText() const;
    QString detailText() const;
    buildThread& watcher() { return m_watcher; }
    MakeProcess& makeProcess() { return m_make; }

public slots:
    void OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void OnStateChanged(const QString& text);
    void OnThreadFinished();
    void OnMakeError(QProcess::ProcessError error);
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    // The build ends without an image: status, reason and busy bar.
    void failBuild(const QString& reason);
    void startWatcher();
    bool copyToController();
    void logImageInfo() const;
    // Ends make and the watcher; afterwards no result reaches the dialog.
    void shutDown();

    QLabel* m_title = nullptr;  // child widget
    QLabel* m_info = nullptr;   // child widget: the status line
    QLabel* m_detail = nullptr; // child widget: why a build failed
    QLabel* m_icon = nullptr;   // child widget
    QPushButton* m_button = nullptr;   // child widget
    QProgressBar* m_busyBar = nullptr; // child widget

    BuildSettings m_settings;
    MakeProcess m_make;
    QString m_targetName;
    QString m_imagePath;
    buildThread m_watcher;
    QString m_driveLetter;
    QString m_buildOutput;
    ImageFinisher m_imageFinisher;
    bool m_userMainWritten = true;
    bool m_shutDown = false;
};
