#include "builddialog.h"

#include "builderrors.h"
#include "firmwareproject.h"
#include "fwinforeader.h"
#include "imagecopy.h"
#include "programimage.h"
#include "standindiskprobe.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

namespace
{
const char TitleStyle[] =
    "border-image: url(:/guanyutankuang-biaotikuang-240x22.png);\ncolor:#FFFFFF";
const char ButtonStyle[] =
    "QPushButton{border-image: url(:/quxiao-nol-76x30.png);color:#33bfd6;}"
    "QPushButton:pressed{border-image: url(:/quxiao-pre-76x30.png);color:#FFFFFF;}";
const char BusyBarStyle[] =
    "QProgressBar{border:0px;background-color:#e5e5e5;}"
    "QProgressBar::chunk{background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,"
    "stop:0 #e5e5e5,stop:1 #ff9668);}";
const char BackgroundPicture[] = ":/xiazaitankuang-400x210.png";
const char BusyIcon[] = ":/xiazai-icon-30x30.png";
const char ErrorIcon[] = ":/cuowu-icon-30x30.png";
const char DoneIcon[] = ":/xiazaiwancheng-icon-30x30.png";
const char UpdateTarget[] = "UPDATE";
constexpr int MakeKillWaitMs = 30000;

// Text up to its first NUL, as the firmware project expects a C file.
QByteArray cutAtNul(QByteArray bytes)
{
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}
} // namespace

buildDialog::buildDialog(QWidget* parent, const BuildSettings& settings)
    : QDialog(parent), m_settings(settings)
{
    buildForm();
    const FirmwareProject project(m_settings.programFolder);
    m_make.setProgram(m_settings.makeProgram);
    m_make.setWorkingDirectory(project.makeFolder());
    if (!m_settings.controllerDiskFolder.isEmpty())
        m_watcher.setProbe(std::make_unique<StandInDiskProbe>(m_settings.controllerDiskFolder));

    connect(&m_make, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(OnBuildEnd(int, QProcess::ExitStatus)));
    connect(&m_make, SIGNAL(errorOccurred(QProcess::ProcessError)), this,
            SLOT(OnMakeError(QProcess::ProcessError)));
    connect(&m_watcher, SIGNAL(finished()), this, SLOT(OnThreadFinished()));
    connect(&m_watcher, SIGNAL(stateChanged(QString)), this, SLOT(OnStateChanged(QString)));
}

buildDialog::~buildDialog()
{
    shutDown();
}

void buildDialog::buildForm()
{
    setObjectName(QStringLiteral("buildDialog"));
    resize(400, 210);
    setWindowTitle(tr("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_title = new QLabel(tr("下载"), this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(15, 9, 370, 26);
    m_title->setStyleSheet(QLatin1String(TitleStyle));
    m_title->setAlignment(Qt::AlignCenter);

    QFont statusFont = font();
    statusFont.setPixelSize(16);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("label_info"));
    m_info->setGeometry(135, 79, 211, 31);
    m_info->setFont(statusFont);

    // Why a build failed, in one line under the status.
    QFont detailFont = font();
    detailFont.setPixelSize(11);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("label_detail"));
    m_detail->setGeometry(30, 112, 340, 28);
    m_detail->setFont(detailFont);
    m_detail->setWordWrap(true);

    m_button = new QPushButton(tr("取消"), this);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setGeometry(290, 140, 76, 30);
    m_button->setStyleSheet(QLatin1String(ButtonStyle));
    connect(m_button, &QPushButton::clicked, this, &QDialog::close);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setGeometry(89, 80, 30, 30);

    m_busyBar = new QProgressBar(this);
    m_busyBar->setObjectName(QStringLiteral("progressBar"));
    m_busyBar->setGeometry(50, 145, 221, 20);
    m_busyBar->setMaximum(0);
    m_busyBar->setTextVisible(false);
    m_busyBar->setStyleSheet(QLatin1String(BusyBarStyle));
}

QString buildDialog::statusText() const
{
    return m_info->text();
}

QString buildDialog::detailText() const
{
    return m_detail->text();
}

bool buildDialog::writeUserMain(const QString& text)
{
    QSaveFile file(FirmwareProject(m_settings.programFolder).userMainPath());
    m_userMainWritten = file.open(QIODevice::WriteOnly) &&
                        file.write(cutAtNul(text.toUtf8())) >= 0 && file.commit();
    if (!m_userMainWritten)
        qWarning() << "cannot write" << file.fileName() << file.errorString();
    return m_userMainWritten;
}

void buildDialog::buildTarget(const QString& name, int taskCount)
{
    startMake(name, taskCount);
    exec();
}

void buildDialog::startMake(const QString& name, int taskCount)
{
    const FirmwareProject project(m_settings.programFolder);
    m_targetName = name;
    m_imagePath = project.imagePath(name);
    m_buildOutput.clear();
    m_icon->setPixmap(QPixmap(QLatin1String(BusyIcon)));
    m_button->setText(tr("取消"));

    if (!FirmwareProject::isValidProgramName(name))
        return failBuild(tr("程序名称只能是1到6个字母或数字"));
    if (!m_userMainWritten)
        return failBuild(tr("无法写入 user_main.c"));
    // make would leave an old image in place when it fails early; the motion
    // block must never be appended to an image twice.
    if (QFile::exists(m_imagePath) && !QFile::remove(m_imagePath))
        return failBuild(tr("无法删除旧的程序文件"));

    m_make.setArguments(FirmwareProject::makeArguments(name, taskCount));
    m_busyBar->show();
    m_info->setText(tr("正在编译......"));
    m_detail->clear();
    if (m_settings.makeProgram.isEmpty())
        return failBuild(tr("找不到 make"));
    qDebug() << "make" << m_make.arguments() << "in" << m_make.workingDirectory();
    m_make.start(QIODevice::ReadWrite);
}

void buildDialog::failBuild(const QString& reason)
{
    m_busyBar->hide();
    m_info->setText(tr("编译失败！"));
    m_detail->setText(reason);
    qWarning().noquote() << "build of" << m_targetName << "failed:" << reason;
}

void buildDialog::OnMakeError(QProcess::ProcessError error)
{
    if (m_shutDown || error != QProcess::FailedToStart)
        return;
    failBuild(tr("无法启动 make") + QStringLiteral(": ") + m_make.errorString());
}

void buildDialog::OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_shutDown)
        return;
    m_busyBar->hide();
    const QByteArray errorOutput = m_make.readAllStandardError();
    if (exitStatus != QProcess::NormalExit || exitCode != 0)
    {
        m_buildOutput = QString::fromUtf8(cutAtNul(errorOutput));
        qWarning().noquote() << m_buildOutput;
        return failBuild(firstBuildError(m_buildOutput));
    }
    qDebug().noquote() << QString::fromUtf8(errorOutput);

    switch (checkProgramImage(m_imagePath))
    {
    case ImageCheck::Missing:
        return failBuild(tr("没有生成程序文件"));
    case ImageCheck::TooLarge:
        return failBuild(tr("程序太大，超过 %1 字节").arg(MaxProgramImageBytes));
    case ImageCheck::Fits:
        break;
    }
    if (m_imageFinisher && !m_imageFinisher(m_imagePath))
    {
        m_info->setText(tr("下载失败！"));
        m_icon->setPixmap(QPixmap(QLatin1String(ErrorIcon)));
        m_button->setText(tr("确定"));
        return;
    }
    startWatcher();
}

void buildDialog::beginFirmwareUpdate()
{
    m_targetName = QLatin1String(UpdateTarget);
    m_imagePath = m_settings.stockFirmwarePath.isEmpty()
                      ? FirmwareProject(m_settings.programFolder).stockFirmwarePath()
                      : m_settings.stockFirmwarePath;
    m_info->clear();
    m_busyBar->hide();
    repaint();
    startWatcher();
}

void buildDialog::startFirmwareUpdate()
{
    beginFirmwareUpdate();
    exec();
}

void buildDialog::startWatcher()
{
    m_watcher.start(QThread::InheritPriority);
}

void buildDialog::OnStateChanged(const QString& text)
{
    if (!m_shutDown)
        m_info->setText(text);
}

void buildDialog::logImageInfo() const
{
    FwInfoReader reader;
    reader.read(m_imagePath);
    qDebug() << "firmware update";
    qDebug() << "    projectId: " << reader.projectId();
    qDebug() << "    version: " << firmwareVersionText(reader.version());
    qDebug() << "    file: " << m_imagePath;
}

void buildDialog::OnThreadFinished()
{
    if (m_shutDown)
        return;
    logImageInfo();
    if (!m_watcher.m_found)
    {
        m_icon->setPixmap(QPixmap(QLatin1String(ErrorIcon)));
    }
    else
    {
        m_info->setText(buildThread::tr("连接控制器...."));
        m_driveLetter = m_watcher.m_driveLetter;
        if (copyToController())
        {
            m_info->setText(tr("下载成功！"));
            m_icon->setPixmap(QPixmap(QLatin1String(DoneIcon)));
        }
        else
        {
            m_info->setText(tr("下载失败！"));
        }
    }
    m_button->setText(tr("确定"));
}

bool buildDialog::copyToController()
{
    return copyImageToDisk(m_imagePath, m_driveLetter, m_targetName);
}

void buildDialog::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    disconnect(&m_make, nullptr, this, nullptr);
    disconnect(&m_watcher, nullptr, this, nullptr);
    if (m_make.state() != QProcess::NotRunning)
        m_make.killGroup(MakeKillWaitMs);
    if (m_watcher.isRunning())
    {
        m_watcher.requestStop();
        m_watcher.wait();
    }
}

void buildDialog::closeEvent(QCloseEvent* event)
{
    shutDown();
    QDialog::closeEvent(event);
}

void buildDialog::reject()
{
    shutDown();
    QDialog::reject();
}

void buildDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QLatin1String(BackgroundPicture)));
    QDialog::paintEvent(event);
}
