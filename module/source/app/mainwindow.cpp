/*
 * Builds the main window from the toolbar, the program canvas with its code panel, and the block
 * palette, then wires their signals together. The file commands (new, open, save, save as,
 * autosave) keep projectModified up to date, and that flag drives the "[*]" mark in the title.
 * MotionData and the action editor are made on first use; once the editor exists, it does the
 * loading and resetting of motion data. Downloads are built by the canvas with configured or
 * injected build settings, and this window's motion data is appended to the image.
 */
#include "mainwindow.h"

#include "aboutdialog.h"
#include "buildsettings.h"
#include "config.h"
#include "downloadwiring.h"
#include "editactionwindow.h"
#include "ktblockwidget.h"
#include "ktlabel.h"
#include "ktprogramview.h"
#include "kttoolbar.h"
#include "motiondata.h"
#include "namedids.h"
#include "programimage.h"
#include "programstate.h"
#include "projectfile.h"
#include "recentfiles.h"
#include "stockfirmware.h"
#include "ui_mainwindow.h"
#include "updatewiring.h"
#include "upgradedialog.h"
#include "variablekinds.h"
#include "version.h"
#include "widgetmover.h"

#include <QCloseEvent>
#include <QDebug>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUndoStack>
#include <QVBoxLayout>

// Set in initUi() and cleared by the destructor only while it still points to this window.
MainWindow* mainWindowInstance = nullptr;

namespace
{
constexpr int ToolBarHeight = 34;
constexpr int CodePanelWidth = 400;
constexpr int CodeFontPixels = 12;
constexpr int PaletteMinHeight = 100;
constexpr int PaletteMaxHeight = 236;
constexpr int UpgradeCheckDelayMs = 100;
const QString UntitledPath = QStringLiteral("untitled");

// Deployments may name another make or a folder standing in for the disk.
BuildSettings configuredBuildSettings()
{
    // A configured value replaces the default only when it is non-empty.
    BuildSettings settings = BuildSettings::defaults();
    const QString make = Config::getString(QStringLiteral("makeProgram"));
    if (!make.isEmpty())
        settings.makeProgram = make;
    const QString disk = Config::getString(QStringLiteral("controllerDisk"));
    if (!disk.isEmpty())
        settings.controllerDiskFolder = disk;
    return settings;
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::MainWindow),
      m_prompts(std::make_unique<MainWindowPrompts>())
{
    initUi();
}

MainWindow::~MainWindow()
{
    m_autoSaveTimer.stop();
    // The action editor was given this window as host and a reference to its MotionData, so it is
    // destroyed explicitly while both still exist.
    m_actionWindow.reset();
    // The cleared accessors held lambdas capturing this; projectfile must not call them after the
    // window is gone.
    projectfile::programNameAccess = {};
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
    delete m_ui;
}

void MainWindow::initUi()
{
    initVariableKinds();
    m_ui->setupUi(this);
    statusBar()->hide();
    mainWindowInstance = this;
    // The title ends in "[*]", the placeholder that setWindowModified() turns into the modified
    // mark.
    updateWindowTitle(UntitledPath);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new KTToolBar(this);
    m_toolBar->setFixedHeight(ToolBarHeight);
    layout->addWidget(m_toolBar);

    m_codeBrowser = new QTextBrowser;
    QFont codeFont = m_codeBrowser->font();
    codeFont.setPixelSize(CodeFontPixels);
    m_codeBrowser->setFont(codeFont);
    m_codeBrowser->resize(CodePanelWidth, m_codeBrowser->height());
    m_codeBrowser->hide();

    // The palette's category buttons stand on the central widget, so the
    // splitters must not hold them: the palette goes in as one pane.
    auto* vertical = new QSplitter(Qt::Vertical, central);
    vertical->setHandleWidth(0);
    m_splitter = new QSplitter(Qt::Horizontal, vertical);
    m_programView = new KTProgramView(m_splitter);
    m_splitter->addWidget(m_programView);
    m_splitter->addWidget(m_codeBrowser);
    m_splitter->setStretchFactor(0, 1);
    vertical->addWidget(m_splitter);

    // The palette is created with this window as parent; adding it to the vertical splitter below
    // reparents it.
    m_blockWidget = new KTBlockWidget(this);
    m_blockWidget->setMinimumHeight(PaletteMinHeight);
    m_blockWidget->setMaximumHeight(PaletteMaxHeight);
    m_blockWidget->resize(m_blockWidget->width(), PaletteMaxHeight);
    vertical->addWidget(m_blockWidget);
    // Neither pane can be dragged down to zero height.
    vertical->setCollapsible(0, false);
    vertical->setCollapsible(1, false);
    vertical->setStretchFactor(0, 1);
    layout->addWidget(vertical);

    connectParts();

    setAcceptDrops(true);
    m_toolBar->OnUpdateRecentMenuSignal();
    // projectfile reads and writes the program name through the toolbar, so setProgramName()
    // applies its checks to loaded names.
    projectfile::programNameAccess.read = [this] { return m_toolBar->programName(); };
    projectfile::programNameAccess.write = [this](const QString& name) {
        m_toolBar->setProgramName(name);
    };

    fillNamedIds();
    connect(&m_autoSaveTimer, SIGNAL(timeout()), this, SLOT(OnAutoSaveFile()));
    // The upgrade check runs from the event loop, at least 100 ms later; a very coarse timer may
    // fire with whole-second accuracy.
    QTimer::singleShot(UpgradeCheckDelayMs, Qt::VeryCoarseTimer, this,
                       &MainWindow::startUpgradeCheck);
}

void MainWindow::connectParts()
{
    KTToolBar* bar = m_toolBar;
    KTProgramView* view = m_programView;
    KTBlockWidget* palette = m_blockWidget;

    connect(bar, SIGNAL(zoomSceneSignal(int)), view, SLOT(zoomView(int)));
    connect(bar, SIGNAL(newSubSignal()), view, SLOT(OnNewSub()));
    connect(bar, SIGNAL(delSubSignal()), view, SLOT(OnDelSub()));
    connect(bar, SIGNAL(switchSubProgram(modulesId)), view, SLOT(OnSwitchProgram(modulesId)));
    connect(bar, SIGNAL(downloadSignal(QString)), this, SLOT(onDownLoad(QString)));
    // The canvas's download request builds here, and the image gets this
    // window's motion data and trailer.
    connectProgramDownload(
        view,
        [this] { return m_downloadSettings ? m_downloadSettings() : configuredBuildSettings(); },
        [this](const QString& imagePath) { return appendMotionData(imagePath); });
    connect(bar, SIGNAL(saveSignal()), this, SLOT(OnSaveFile()));
    connect(bar, SIGNAL(openFileSignal()), this, SLOT(OnOpenFile()));
    connect(bar, SIGNAL(newFileSignal()), this, SLOT(OnNewFile()));
    connect(bar, SIGNAL(saveAsSignal()), this, SLOT(OnSaveAsFile()));
    connect(bar, SIGNAL(showCodeSignal(int)), this, SLOT(OnShowCode(int)));
    connect(bar, SIGNAL(chgToCodeSignal()), this, SLOT(OnEditCode()));
    connect(bar, SIGNAL(chgToPyhtonSignal()), this, SLOT(OnEditPython()));
    connect(bar, SIGNAL(chgToEditActionsSignal()), this, SLOT(OnEditActions()));
    connect(bar, SIGNAL(appUpgradeSignal()), this, SLOT(onAppUpgrade()));
    connect(bar, SIGNAL(firmwareUpdateSignal()), this, SLOT(onFirmwareUpdate()));
    connect(bar, SIGNAL(openRecentFileSignal(QString)), this,
            SLOT(OnOpenRecentFileSignal(QString)));

    connect(palette, SIGNAL(NewProgramSignal()), view, SLOT(OnNewSub()));
    connect(palette, SIGNAL(NewTaskSignal()), view, SLOT(OnNewTask()));
    connect(palette, SIGNAL(SelectNumberSignal(int)), view, SLOT(OnSelectNumberSignal(int)));
    connect(palette, SIGNAL(editParamSignal(int, int)), view, SLOT(onEditParamSignal(int, int)));
    connect(palette, &KTBlockWidget::canvasRepaintWanted, view,
            [view] { view->viewport()->update(); });

    connect(view, SIGNAL(mouseSignal(int)), palette, SLOT(OnProgramMouse(int)));
    connect(view, SIGNAL(moduleUpdateSignal()), this, SLOT(OnUpdateCode()));
    connect(view, SIGNAL(updateRecentMenuSignal()), bar, SLOT(OnUpdateRecentMenuSignal()));
    connect(view, SIGNAL(showNumKeyboardSignal(uint32_t)), palette,
            SLOT(OnShowNumKeyboardSignal(uint32_t)));
    connect(view, SIGNAL(showVoiceSignal(int)), palette, SLOT(OnShowVoiceSignal(int)));
    connect(view, SIGNAL(showExpressionSignal(int)), palette, SLOT(OnShowExpressionSignal(int)));
    connect(view, SIGNAL(showPanelSignal(int, int)), palette, SLOT(onShowPanelSignal(int, int)));
    connect(view, &KTProgramView::projectFileDropped, this, &MainWindow::openFileByPath);

    // The title's modified mark follows every change of the program.
    connect(view, &KTProgramView::moduleUpdateSignal, this, &MainWindow::refreshModifiedMark);
    // Undo and redo only refresh the mark; projectModified itself is not changed by them.
    connect(view->undoStack(), &QUndoStack::indexChanged, this, &MainWindow::refreshModifiedMark);
    // The program name is saved in the project: typing one is an edit.
    connect(bar->nameEdit(), &QLineEdit::textEdited, this, [this] {
        projectModified = true;
        refreshModifiedMark();
    });
}

void MainWindow::setPrompts(std::unique_ptr<MainWindowPrompts> prompts)
{
    m_prompts = std::move(prompts);
}

MotionData& MainWindow::motionData()
{
    if (!m_motionData)
        m_motionData = std::make_unique<MotionData>();
    return *m_motionData;
}

void MainWindow::updateWindowTitle(const QString& path)
{
    // Example title: "<name> v<version> <date>:  untitled[*]", where Qt shows the "[*]" as "*"
    // only while the window is modified.
    setWindowTitle(QObject::tr("塔维克拼块编程") + QStringLiteral(" v") + softwareVersion +
                   QLatin1Char(' ') + buildDate + QStringLiteral(":  ") + path +
                   QStringLiteral("[*]"));
}

void MainWindow::refreshModifiedMark()
{
    setWindowModified(projectModified);
}

// --- file commands -------------------------------------------------------------

bool MainWindow::settleUnsavedChanges(bool closing)
{
    if (!projectModified)
        return true;
    // Unchanged projects skip the question entirely.
    switch (m_prompts->askSaveChanges(this, closing))
    {
    case MainWindowPrompts::SaveChanges::Yes:
        // "Yes" settles the changes only if the save succeeds; a cancelled save dialog returns 1,
        // so the close or open is abandoned.
        return OnSaveFile() == 0;
    case MainWindowPrompts::SaveChanges::No:
        return true;
    case MainWindowPrompts::SaveChanges::Cancel:
        break;
    }
    return false;
}

bool MainWindow::writeProject(const QString& path)
{
    MotionData& motion = motionData();
    // The motion bytes are stored inside the project file together with the program.
    switch (m_programView->saveProjectFile(path, motion.bytes()))
    {
    case KTProgramView::SaveResult::Saved:
        break;
    case KTProgramView::SaveResult::NestedTooDeep:
        return false; // the canvas said why
    case KTProgramView::SaveResult::WriteFailed:
        m_prompts->inform(this, tr("保存文件"), tr("文件保存失败"));
        return false;
    }
    // The motion data counts as saved only after the whole project has been written.
    motion.setModified(false);
    return true;
}

int MainWindow::OnSaveFile()
{
    QString path = m_filePath;
    // A project with no file yet asks for a path; an empty answer returns 1 without writing
    // anything.
    if (path.isEmpty())
        path = withProjectSuffix(m_prompts->askSavePath(this, tr("保存文件")));
    if (path.isEmpty() || !writeProject(path))
        return 1;
    // The path is remembered only after a successful write, so a failed save keeps the previous
    // file name in the title.
    m_filePath = path;
    projectModified = false;
    updateWindowTitle(m_filePath);
    refreshModifiedMark();
    return 0;
}

void MainWindow::OnSaveAsFile()
{
    // Save As always asks for a path, even when m_filePath is already set.
    const QString path = withProjectSuffix(m_prompts->askSavePath(this, tr("Save File")));
    if (path.isEmpty() || !writeProject(path))
        return;
    m_filePath = path;
    projectModified = false;
    updateWindowTitle(m_filePath);
    refreshModifiedMark();
}

void MainWindow::openProject(const QString& path)
{
    // loadFile() results: 0 loaded, 1 could not open, 2 failed verification; any other result has
    // already been handled by the canvas.
    switch (m_programView->loadFile(path))
    {
    case 0:
        m_filePath = path;
        projectModified = false;
        // If the editor exists it loads the motion data, so its view and the shared data stay in
        // step; otherwise MotionData is made if needed and loads directly.
        if (m_actionWindow)
            m_actionWindow->loadMotionFile(path, editActionWindow::MotionSource::OpenedProject);
        else
            motionData().load(path);
        updateWindowTitle(path);
        break;
    case 1:
        m_prompts->inform(this, tr("打开文件"), tr("文件打开失败"));
        break;
    case 2:
        m_prompts->inform(this, tr("打开文件"), tr("文件校验错误"));
        break;
    default:
        break; // the canvas asked about the missing file itself
    }
}

void MainWindow::OnOpenFile()
{
    if (settleUnsavedChanges(false))
    {
        const QString path = m_prompts->askOpenPath(this);
        if (!path.isEmpty())
            openProject(path);
    }
    // The mark is refreshed even when nothing is opened, because a "Yes" answer may have saved the
    // project.
    refreshModifiedMark();
}

void MainWindow::openFileByPath(const QString& path)
{
    // The project suffix is checked first; "tvc" and "tvpy" paths only switch the editing mode,
    // and any other path is ignored.
    if (path.endsWith(ProjectSuffix))
    {
        if (settleUnsavedChanges(false))
            openProject(path);
        refreshModifiedMark();
    }
    else if (path.endsWith(QLatin1String("tvc")))
    {
        OnEditCode();
    }
    else if (path.endsWith(QLatin1String("tvpy")))
    {
        OnEditPython();
    }
}

void MainWindow::OnOpenRecentFileSignal(const QString& path)
{
    openFileByPath(path);
}

void MainWindow::OnNewFile()
{
    // Cancelling the question, or a save that did not happen, leaves the
    // project as it was.
    if (!settleUnsavedChanges(false))
    {
        refreshModifiedMark();
        return;
    }
    m_programView->resetProgram();
    m_programView->clearScene();
    projectModified = false;
    m_filePath.clear();
    // Same rule as openProject(): the editor resets the data when it exists; with neither editor
    // nor data there is nothing to reset.
    if (m_actionWindow)
        m_actionWindow->resetMotionData();
    else if (m_motionData)
        m_motionData->reset();
    updateWindowTitle(UntitledPath);
    refreshModifiedMark();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // closing is passed on so the prompt can word its question; ignoring the event keeps the
    // window open.
    if (settleUnsavedChanges(true))
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void MainWindow::OnAutoSaveFile()
{
    // The autosave goes beside the executable, not to the project path, and it leaves
    // projectModified untouched.
    const QString path =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + recentfiles::AutosaveFileName;
    m_programView->saveAutosave(path, motionData().bytes());
}

// --- code panel ----------------------------------------------------------------

void MainWindow::OnShowCode(int codeType)
{
    // Plain text: C code holds "<" and "&", which rich text would eat.
    m_codeBrowser->setPlainText(m_programView->programCode(codeType));
    // Example: showing type 0 opens the panel with m_codeType 0; asking for 0 again hides it and
    // sets -1; asking for 1 opens it again. The text is replaced even when the panel hides.
    const bool same = m_codeType == codeType;
    m_codeBrowser->setVisible(!same);
    if (!same)
        m_splitter->setSizes({qMax(0, m_splitter->width() - CodePanelWidth), CodePanelWidth});
    m_codeType = same ? -1 : codeType;
}

void MainWindow::OnUpdateCode()
{
    // A hidden panel is not refreshed; OnShowCode() reloads the text when the panel is opened.
    if (m_codeBrowser->isVisible())
        m_codeBrowser->setPlainText(m_programView->programCode(m_codeType));
}

void MainWindow::OnEditCode() {}

void MainWindow::OnEditPython() {}

editActionWindow* MainWindow::actionEditor()
{
    if (!m_actionWindow)
    {
        // The editor shares this window's MotionData, which is created first if it does not exist
        // yet.
        m_actionWindow = std::make_unique<editActionWindow>(motionData());
        m_actionWindow->setHost(this);
    }
    return m_actionWindow.get();
}

void MainWindow::OnEditActions()
{
    // The main window hides; returnToFlowchart() shows it again.
    actionEditor()->showMaximized();
    hide();
}

bool MainWindow::saveProject()
{
    return OnSaveFile() == 0;
}

void MainWindow::downloadProgram()
{
    onDownLoad(QString());
}

void MainWindow::returnToFlowchart(bool motionModified)
{
    // Unsaved motion edits keep the project unsaved; they never clear it.
    projectModified = projectModified || motionModified;
    refreshModifiedMark();
    show();
}

void MainWindow::showAbout()
{
    aboutDialog about;
    about.exec();
}

// --- download and updates --------------------------------------------------------

void MainWindow::onDownLoad(const QString&)
{
    // The action editor is created here if needed, even for a download.
    editActionWindow* editor = actionEditor();
    if (editor->canDownload())
        editor->prepareDownload();
    // The canvas builds and downloads, through the wiring made in connectParts.
    m_programView->OnDownload(m_toolBar->programName());
}

void MainWindow::setDownloadSettings(std::function<BuildSettings()> settings)
{
    m_downloadSettings = std::move(settings);
}

bool MainWindow::appendMotionData(const QString& imagePath)
{
    if (appendMotionDataAndTrailer(imagePath, motionData()))
        return true;
    qWarning() << "could not append the motion data to" << imagePath;
    return false;
}

void MainWindow::startUpgradeCheck()
{
    // At most one upgrade dialog is created, however often this is called.
    if (m_upgradeDialog)
        return;
    m_upgradeDialog =
        new UpgradeDialog(configuredUpdateSettings(configuredBuildSettings()), &updateHost(), this);
    new WidgetMover(m_upgradeDialog);
    m_upgradeDialog->startCheck();
    m_upgradeDialog->cleanupInstaller();
}

void MainWindow::setUpdateHost(std::unique_ptr<UpdateHost> host)
{
    m_updateHost = std::move(host);
}

UpdateHost& MainWindow::updateHost()
{
    // A host injected through setUpdateHost() before first use takes the place of this default
    // one.
    if (!m_updateHost)
        m_updateHost = std::make_unique<ConfigUpdateHost>(this);
    return *m_updateHost;
}

void MainWindow::onFirmwareUpdate()
{
    BuildSettings build = configuredBuildSettings();
    const UpdateSettings update = configuredUpdateSettings(build);
    // StockFirmware picks the current stock image from the shipped and the user firmware paths.
    build.stockFirmwarePath =
        StockFirmware(update.shippedFirmwarePath, update.userFirmwarePath).currentPath();
    updateHost().copyFirmwareToController(build);
}

void MainWindow::onAppUpgrade()
{
    // Clicks before the delayed check has created the dialog are ignored, and so are clicks while
    // it is showing, so a running check is not restarted.
    if (!m_upgradeDialog || m_upgradeDialog->isVisible())
        return;
    m_upgradeDialog->show();
    m_upgradeDialog->startCheck();
}
