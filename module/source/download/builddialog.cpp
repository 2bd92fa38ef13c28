/*
 * Runs one download. It builds a program with make in the user's build area, checks and loads the
 * image, then waits for the controller disk and copies the image onto it; a firmware update skips
 * the build and sends a stock image. startMake or beginFirmwareUpdate starts the work, and exec
 * shows the dialog while signals move it on: make's finished and errorOccurred, then the watcher
 * thread's finished. The area lock is taken before make starts and handed to it. It is released on
 * failure, once the image is in memory, or at shut-down; every slot does nothing after shutDown.
 */
#include "builddialog.h"

#include "builderrors.h"
#include "detaillabel.h"
#include "firmwareproject.h"
#include "fwinforeader.h"
#include "imagecopy.h"
#include "programnameedit.h"
#include "programimage.h"
#include "standindiskprobe.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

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
// Passed to killGroup when the dialog shuts down while make still runs.
constexpr int MakeKillWaitMs = 30000;
// Interval of the repeating retry while another window holds the area; 100 gives ten tries a
// second.
constexpr int AreaRetryMs = 100;

// Text up to its first NUL, as the firmware project expects a C file.
QByteArray cutAtNul(QByteArray bytes)
{
    // For example, "ab\0cd" becomes "ab"; bytes without a NUL come back whole.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}
} // namespace

buildDialog::buildDialog(QWidget* parent, const BuildSettings& settings)
    : QDialog(parent), m_settings(settings),
      m_area(settings.programFolder, settings.buildAreaFolder)
{
    buildForm();
    m_make.setProgram(m_settings.makeProgram);
    m_make.setWorkingDirectory(m_area.project().makeFolder());
    // Only when a controller disk folder is configured does the watcher get a StandInDiskProbe
    // built on it.
    if (!m_settings.controllerDiskFolder.isEmpty())
        m_watcher.setProbe(std::make_unique<StandInDiskProbe>(m_settings.controllerDiskFolder));
    m_areaRetry.setInterval(AreaRetryMs);
    connect(&m_areaRetry, &QTimer::timeout, this, &buildDialog::buildWhenAreaFree);

    // finished and errorOccurred drive the build steps, and the watcher's two signals drive the
    // download steps.
    connect(&m_make, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(OnBuildEnd(int, QProcess::ExitStatus)));
    connect(&m_make, SIGNAL(errorOccurred(QProcess::ProcessError)), this,
            SLOT(OnMakeError(QProcess::ProcessError)));
    connect(&m_watcher, SIGNAL(finished()), this, SLOT(OnThreadFinished()));
    connect(&m_watcher, SIGNAL(stateChanged(QString)), this, SLOT(OnStateChanged(QString)));
}

buildDialog::~buildDialog()
{
    // shutDown stops make and the watcher thread before the members they use are destroyed; it
    // does nothing the second time.
    shutDown();
}

void buildDialog::buildForm()
{
    setObjectName(QStringLiteral("buildDialog"));
    resize(400, 210);
    setWindowTitle(tr("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_form.title = new QLabel(tr("下载"), this);
    m_form.title->setObjectName(QStringLiteral("label"));
    m_form.title->setGeometry(15, 9, 370, 26);
    m_form.title->setStyleSheet(QLatin1String(TitleStyle));
    m_form.title->setAlignment(Qt::AlignCenter);

    QFont statusFont = font();
    statusFont.setPixelSize(16);
    m_form.info = new QLabel(this);
    m_form.info->setObjectName(QStringLiteral("label_info"));
    m_form.info->setGeometry(135, 79, 211, 31);
    m_form.info->setFont(statusFont);

    // Why a build or copy failed, in the two lines between the status and
    // the button row.
    QFont detailFont = font();
    detailFont.setPixelSize(11);
    m_form.detail = new DetailLabel(this);
    m_form.detail->setObjectName(QStringLiteral("label_detail"));
    m_form.detail->setGeometry(30, 112, 340, 28);
    m_form.detail->setFont(detailFont);

    m_form.button = new QPushButton(tr("取消"), this);
    m_form.button->setObjectName(QStringLiteral("pushButton"));
    m_form.button->setGeometry(290, 140, 76, 30);
    m_form.button->setStyleSheet(QLatin1String(ButtonStyle));
    // close() reaches closeEvent, which shuts down, so this button also cancels a running build.
    connect(m_form.button, &QPushButton::clicked, this, &QDialog::close);

    m_form.icon = new QLabel(this);
    m_form.icon->setObjectName(QStringLiteral("label_icon"));
    m_form.icon->setGeometry(89, 80, 30, 30);

    m_form.busyBar = new QProgressBar(this);
    m_form.busyBar->setObjectName(QStringLiteral("progressBar"));
    m_form.busyBar->setGeometry(50, 145, 221, 20);
    // With both minimum and maximum at 0, the bar shows a busy indicator rather than a percentage.
    m_form.busyBar->setMaximum(0);
    m_form.busyBar->setTextVisible(false);
    m_form.busyBar->setStyleSheet(QLatin1String(BusyBarStyle));
}

QString buildDialog::statusText() const
{
    return m_form.info->text();
}

QStringList buildDialog::parseBuildErrors() const
{
    return ::parseBuildErrors(m_buildOutput);
}

QString buildDialog::detailText() const
{
    return m_form.detail->fullText();
}

void buildDialog::writeUserMain(const QString& text)
{
    // Only stored here; the file is written later, while the area lock is held.
    m_userMain = cutAtNul(text.toUtf8());
}

void buildDialog::buildTarget(const QString& name, int taskCount)
{
    // make may already be running, or the dialog may show a failure, before exec starts the modal
    // loop that delivers make's signals.
    startMake(name, taskCount);
    exec();
}

void buildDialog::startMake(const QString& name, int taskCount)
{
    // Each build resets the output and image, so a reused dialog keeps nothing from the previous
    // target.
    m_targetName = name;
    m_taskCount = taskCount;
    m_imagePath = m_area.project().imagePath(name);
    m_buildOutput.clear();
    m_image.clear();
    m_imageLoaded = false;
    m_form.icon->setPixmap(QPixmap(QLatin1String(BusyIcon)));
    m_form.button->setText(tr("取消"));

    if (!programname::isBuildable(name))
        return failBuild(tr("程序名称只能是1到6个字母或数字"));
    m_form.busyBar->show();
    m_form.info->setText(tr("正在编译......"));
    m_form.detail->setFullText(QString());
    if (m_settings.makeProgram.isEmpty())
        return failBuild(tr("找不到 make"));
    // Either starts make now, or starts waiting for the area.
    buildWhenAreaFree();
}

void buildDialog::buildWhenAreaFree()
{
    // A timer tick queued before shut-down must not take the lock again.
    if (m_shutDown)
        return;
    switch (m_area.tryLock())
    {
    case BuildArea::Lock::Busy:
        // Another window builds; this one stays in its building state.
        if (!m_areaRetry.isActive())
        {
            m_form.detail->setFullText(tr("等待另一个窗口的编译结束……"));
            m_areaRetry.start();
        }
        return;
    case BuildArea::Lock::Failed:
        // tryLock records the path and error text, so areaProblemText can name them.
        return failBuild(areaProblemText(BuildArea::Problem::AreaUnwritable));
    case BuildArea::Lock::Held:
        break;
    }
    m_areaRetry.stop();
    m_form.detail->setFullText(QString());

    // prepare must run with the lock held; another process could otherwise rewrite the copy during
    // this build.
    const BuildArea::Problem problem = m_area.prepare();
    if (problem != BuildArea::Problem::None)
        return failBuild(areaProblemText(problem));
    if (!writeUserMainFile())
        return failBuild(tr("无法写入 user_main.c"));
    // make would leave an old image in place when it fails early; the motion
    // block must never be appended to an image twice.
    if (QFile::exists(m_imagePath) && !QFile::remove(m_imagePath))
        return failBuild(tr("无法删除旧的程序文件"));
    // Left in place unless make ends by itself with objects worth keeping.
    const BuildArea::Problem marked = m_area.markBuildRunning();
    // The mark is set last, just before make starts, so every failure above leaves no mark behind.
    // From here on, either OnMakeError or OnBuildEnd decides its fate.
    if (marked != BuildArea::Problem::None)
        return failBuild(areaProblemText(marked));

    m_make.setWorkingDirectory(m_area.project().makeFolder());
    m_make.setArguments(FirmwareProject::makeArguments(m_targetName, m_taskCount));
    // A compiler still running after make has gone (its window killed) keeps
    // the area from the next build until it has written its last file.
    m_make.setInheritedDescriptor(m_area.lockDescriptor());
    qDebug() << "make" << m_make.arguments() << "in" << m_make.workingDirectory();
    m_make.start(QIODevice::ReadWrite);
}

bool buildDialog::writeUserMainFile()
{
    // Written in place: the area is ours while the lock is held, and a file
    // cut short by a crash is only rebuilt next time, so no sync is paid.
    QFile file(m_area.project().userMainPath());
    // Truncate drops the tail of a longer earlier user_main.c. flush only hands the bytes to the
    // system.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(m_userMain) == m_userMain.size() && file.flush();
    if (!written)
        qWarning() << "cannot write" << file.fileName() << file.errorString();
    return written;
}

void buildDialog::failBuild(const QString& reason)
{
    // The timer is stopped and the lock released so other windows can build. The button keeps its
    // current text.
    m_areaRetry.stop();
    m_area.unlock();
    m_form.busyBar->hide();
    m_form.info->setText(tr("编译失败！"));
    m_form.detail->setFullText(reason);
    qWarning().noquote() << "build of" << m_targetName << "failed:" << reason;
}

void buildDialog::failDownload(const QString& reason)
{
    // Reached after make ended, so releasing the lock here only ends this process's hold on it.
    m_area.unlock();
    m_form.busyBar->hide();
    m_form.info->setText(tr("下载失败！"));
    m_form.detail->setFullText(reason);
    m_form.button->setText(tr("确定"));
    qWarning().noquote() << "download of" << m_targetName << "failed:" << reason;
}

QString buildDialog::makeFailureText(int exitCode, QProcess::ExitStatus exitStatus) const
{
    if (exitStatus != QProcess::NormalExit)
        return tr("make 被信号 %1 终止").arg(exitCode);
    // A missing compiler is reported before the first error line. Only when neither is found does
    // the exit code show, for example "make 以退出码 2 结束" for code 2.
    const QString tool = missingBuildTool(m_buildOutput);
    if (!tool.isEmpty())
        return tr("找不到编译工具 %1，请安装 ARM GCC 工具链").arg(tool);
    const QString firstError = firstBuildError(m_buildOutput);
    return firstError.isEmpty() ? tr("make 以退出码 %1 结束").arg(exitCode) : firstError;
}

QString buildDialog::areaProblemText(BuildArea::Problem problem) const
{
    if (problem == BuildArea::Problem::TemplateMissing)
        return tr("找不到固件工程 %1").arg(m_area.problemPath());
    // The system's error text is appended only when the area recorded one; a failed mkpath records
    // none.
    QString text = tr("无法准备编译目录 %1").arg(m_area.problemPath());
    if (!m_area.problemText().isEmpty())
        text += QStringLiteral(": ") + m_area.problemText();
    return text;
}

QString buildDialog::copyFailureText(const ImageCopyResult& result) const
{
    switch (result.failure)
    {
    case CopyFailure::DiskFull:
        return tr("控制器磁盘空间不足");
    case CopyFailure::DiskReadOnly:
        return tr("控制器磁盘是只读的");
    case CopyFailure::DiskGone:
        return tr("控制器磁盘已断开");
    case CopyFailure::None:
    case CopyFailure::Other:
        break;
    }
    // None and Other both fall through to the generic text built from result.error.
    return tr("写入控制器磁盘出错：%1").arg(qt_error_string(result.error));
}

void buildDialog::OnMakeError(QProcess::ProcessError error)
{
    // Only FailedToStart is handled here. QProcess follows other errors with finished(), which
    // OnBuildEnd handles.
    if (m_shutDown || error != QProcess::FailedToStart)
        return;
    // The mark was already set; no object is newer than it, so this only removes the mark.
    m_area.finishBuild(m_targetName); // nothing ran
    failBuild(tr("无法启动 make") + QStringLiteral(": ") + m_make.errorString());
}

void buildDialog::OnBuildEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (m_shutDown)
        return;
    m_form.busyBar->hide();
    const QByteArray errorOutput = m_make.readAllStandardError();
    // make and the compiler remove what they fail to finish themselves: a
    // make that ended by itself leaves objects the next build may trust. One
    // ended by a signal keeps the area's mark.
    if (exitStatus == QProcess::NormalExit && exitCode != 0)
        m_area.finishBuild(m_targetName);
    if (exitStatus != QProcess::NormalExit || exitCode != 0)
    {
        // Kept in m_buildOutput so makeFailureText and parseBuildErrors can read it.
        m_buildOutput = QString::fromUtf8(cutAtNul(errorOutput));
        qWarning().noquote() << m_buildOutput;
        return failBuild(makeFailureText(exitCode, exitStatus));
    }
    qDebug().noquote() << QString::fromUtf8(errorOutput);

    // An image that cannot start, or none at all, came from objects that
    // cannot be trusted: the mark stays, and the next build compiles afresh.
    // A program too large is the user's to shorten; no cut object makes one.
    switch (checkProgramImage(m_imagePath))
    {
    case ImageCheck::Missing:
        return failBuild(tr("没有生成程序文件"));
    case ImageCheck::Unreadable:
        return failBuild(tr("无法读取程序文件"));
    case ImageCheck::NoStart:
        return failBuild(tr("程序文件没有启动入口，无法在控制器上运行"));
    case ImageCheck::TooLarge:
        // A too-large image still came from whole objects, so the mark is cleared before the
        // failure is reported.
        m_area.finishBuild(m_targetName);
        return failBuild(tr("程序太大，超过 %1 字节").arg(MaxProgramImageBytes));
    case ImageCheck::Fits:
        m_area.finishBuild(m_targetName);
        break;
    }
    // m_imageFinisher is optional. It appends to the image file in place, which is why a stale
    // image is removed before every build.
    if (m_imageFinisher && !m_imageFinisher(m_imagePath))
    {
        m_form.icon->setPixmap(QPixmap(QLatin1String(ErrorIcon)));
        return failDownload(tr("无法在程序文件后追加动作数据"));
    }
    // The next build in the area may overwrite the image: copy what is read now.
    if (!loadImage())
    {
        m_form.icon->setPixmap(QPixmap(QLatin1String(ErrorIcon)));
        return failDownload(tr("无法读取程序文件"));
    }
    // The bytes are already in m_image, so the area is released before the possibly long wait for
    // the controller.
    m_area.unlock();
    startWatcher();
}

bool buildDialog::loadImage()
{
    QFile file(m_imagePath);
    m_image = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // An empty file that opens and reads without error still counts as loaded.
    m_imageLoaded = file.isOpen() && file.error() == QFileDevice::NoError;
    return m_imageLoaded;
}

void buildDialog::beginFirmwareUpdate()
{
    m_targetName = QLatin1String(UpdateTarget);
    m_image.clear();
    m_imageLoaded = false;
    // A configured stock firmware path takes priority over the one inside the program folder's
    // project.
    m_imagePath = m_settings.stockFirmwarePath.isEmpty()
                      ? FirmwareProject(m_settings.programFolder).stockFirmwarePath()
                      : m_settings.stockFirmwarePath;
    m_form.info->clear();
    m_form.busyBar->hide();
    // repaint() paints at once, before the watcher thread starts.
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
        m_form.info->setText(text);
}

void buildDialog::logImageInfo() const
{
    FwInfoReader reader;
    reader.readBytes(m_image);
    qDebug() << "firmware update";
    qDebug() << "    projectId: " << reader.projectId();
    qDebug() << "    version: " << firmwareVersionText(reader.version());
    qDebug() << "    file: " << m_imagePath;
}

void buildDialog::OnThreadFinished()
{
    if (m_shutDown)
        return;
    // A firmware update reads its file only now.
    const bool haveImage = m_imageLoaded || loadImage();
    logImageInfo();
    // Without a controller, only the icon changes; the status keeps the last text the watcher
    // reported.
    if (!m_watcher.m_found)
    {
        m_form.icon->setPixmap(QPixmap(QLatin1String(ErrorIcon)));
    }
    else
    {
        m_form.info->setText(buildThread::tr("连接控制器...."));
        m_driveLetter = m_watcher.m_driveLetter;
        if (!haveImage)
        {
            failDownload(tr("找不到固件文件 %1").arg(m_imagePath));
        }
        else
        {
            const ImageCopyResult result = copyToController();
            if (result.ok())
            {
                m_form.info->setText(tr("下载成功！"));
                m_form.icon->setPixmap(QPixmap(QLatin1String(DoneIcon)));
            }
            else
            {
                failDownload(copyFailureText(result));
            }
        }
    }
    // Every outcome, including success, ends with the button set to close the dialog.
    m_form.button->setText(tr("确定"));
}

ImageCopyResult buildDialog::copyToController()
{
    return copyImageToDisk(m_image, m_driveLetter, m_targetName);
}

void buildDialog::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    // Slots are disconnected first, so killing make or stopping the watcher cannot re-enter the
    // build steps.
    disconnect(&m_make, nullptr, this, nullptr);
    disconnect(&m_watcher, nullptr, this, nullptr);
    m_areaRetry.stop();
    if (m_make.state() != QProcess::NotRunning)
        m_make.killGroup(MakeKillWaitMs);
    m_area.unlock();
    if (m_watcher.isRunning())
    {
        m_watcher.requestStop();
        // wait() blocks until the watcher thread has returned.
        m_watcher.wait();
    }
}

void buildDialog::closeEvent(QCloseEvent* event)
{
    shutDown();
    QDialog::closeEvent(event);
}

void buildDialog::closeDialog()
{
    close();
}

void buildDialog::reject()
{
    // Escape and the window's own rejection reach here rather than closeEvent, so both paths shut
    // down.
    shutDown();
    QDialog::reject();
}

void buildDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The background is drawn first, so the base paint and the child widgets appear on top of it.
    painter.drawPixmap(0, 0, QPixmap(QLatin1String(BackgroundPicture)));
    QDialog::paintEvent(event);
}
