#pragma once

#include "buildarea.h"
#include "buildsettings.h"
#include "buildthread.h"
#include "imagecopy.h"
#include "makeprocess.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class DetailLabel;
class QLabel;
class QProgressBar;
class QPushButton;

// Turns the generated program into a controller image and sees the download
// through: takes the user's build area (waiting while another window builds
// in it), writes user_main.c there, runs make, has the image completed and
// reads it, lets the area go, waits for the controller's disk and copies the
// image onto it. Also copies the stock firmware without building. Lives on
// its caller's stack for one run.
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

    // Keeps the program text (up to a NUL) for the build, which writes it as
    // user_main.c once the build area is its own.
    void writeUserMain(const QString& text);

    // Builds and downloads; returns when the dialog has been closed.
    void buildTarget(const QString& name, int taskCount);
    // Copies firmwares/UPDATE.bin unchanged; returns when closed.
    void startFirmwareUpdate();

    // The first halves of the two above, without the modal run.
    void startMake(const QString& name, int taskCount);
    void beginFirmwareUpdate();

    // Shown when make has failed: make's error output.
    QString buildOutput() const { return m_buildOutput; }
    // The compiler's lines about the generated program in that output.
    QStringList parseBuildErrors() const;
    QString statusText() const;
    // Why the build or the copy failed (all of it, the line may show less).
    QString detailText() const;
    buildThread& watcher() { return m_watcher; }
    MakeProcess& makeProcess() { return m_make; }

    // Closes the dialog the way its button does.
    void closeDialog();
    // The dialog needs nothing more before a build: always true.
    bool isReady() const { return true; }

public slots:
    void OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus);
    // make's output is read once it has ended, not while it runs.
    void OnReadOutput() {}
    void OnStateChanged(const QString& text);
    void OnThreadFinished();
    void OnMakeError(QProcess::ProcessError error);
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    // Builds once the area is free: refreshes it, writes user_main.c, runs make.
    void buildWhenAreaFree();
    bool writeUserMainFile();
    // The build ends without an image: status, reason and busy bar.
    void failBuild(const QString& reason);
    // The image did not reach the disk.
    void failDownload(const QString& reason);
    QString makeFailureText(int exitCode, QProcess::ExitStatus exitStatus) const;
    QString areaProblemText(BuildArea::Problem problem) const;
    QString copyFailureText(const ImageCopyResult& result) const;
    bool loadImage();
    void startWatcher();
    ImageCopyResult copyToController();
    void logImageInfo() const;
    // Ends make and the watcher; afterwards no result reaches the dialog.
    void shutDown();

    // The dialog's widgets, children of the dialog.
    struct Form
    {
        QLabel* title = nullptr;
        QLabel* info = nullptr;        // the status line
        DetailLabel* detail = nullptr; // why a build or copy failed
        QLabel* icon = nullptr;
        QPushButton* button = nullptr;
        QProgressBar* busyBar = nullptr;
    };

    Form m_form;

    BuildSettings m_settings;
    BuildArea m_area;
    QTimer m_areaRetry; // looks again whether another build has let the area go
    MakeProcess m_make;
    QString m_targetName;
    QString m_imagePath;
    int m_taskCount = 0;
    QByteArray m_userMain; // the program text, written when the area is ours
    QByteArray m_image;    // what is copied, read while the area was ours
    bool m_imageLoaded = false;
    buildThread m_watcher;
    QString m_driveLetter;
    QString m_buildOutput;
    ImageFinisher m_imageFinisher;
    bool m_shutDown = false;
};
