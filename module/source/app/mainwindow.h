#pragma once

#include "buildsettings.h"
#include "mainwindowprompts.h"
#include "motioneditorhost.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class KTBlockWidget;
class KTProgramView;
class KTToolBar;
class MotionData;
class QSplitter;
class QTextBrowser;
class UpdateHost;
class UpgradeDialog;
class editActionWindow;

namespace Ui
{
class MainWindow;
}

// The program's one top-level window: the toolbar above, the canvas with the
// hidden code panel beside it, the palette below. It wires the three
// together, runs the file commands and keeps the title.
class MainWindow : public QMainWindow, public MotionEditorHost
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a ".stvx" path (asking about unsaved changes first); other paths
    // are ignored.
    void openFileByPath(const QString& path);
    // Appends the motion data and the trailer to a freshly built program
    // image; false when the image could not be completed.
    bool appendMotionData(const QString& imagePath);
    void updateWindowTitle(const QString& path);
    void startUpgradeCheck();
    // Replaces what the update steps do outside the program (tests watch it).
    void setUpdateHost(std::unique_ptr<UpdateHost> host);
    // Replaces where downloads build and which disk they go to (tests give
    // their own folders); asked at every download.
    void setDownloadSettings(std::function<BuildSettings()> settings);

    // The motion data the motion editor will edit; made on first need.
    MotionData& motionData();
    bool hasMotionData() const { return static_cast<bool>(m_motionData); }
    // The motion editor window, made hidden on first need and kept.
    editActionWindow* actionEditor();
    bool hasActionEditor() const { return static_cast<bool>(m_actionWindow); }

    // What the motion editor asks of the shell.
    bool saveProject() override;
    void downloadProgram() override;
    void returnToFlowchart(bool motionModified) override;
    void showAbout() override;

    // Replaces the dialogs of the file commands (tests answer through it).
    void setPrompts(std::unique_ptr<MainWindowPrompts> prompts);

    QString filePath() const { return m_filePath; }
    int codeType() const { return m_codeType; }
    KTToolBar* toolBar() const { return m_toolBar; }
    KTBlockWidget* blockWidget() const { return m_blockWidget; }
    KTProgramView* programView() const { return m_programView; }
    QTextBrowser* codeBrowser() const { return m_codeBrowser; }
    UpgradeDialog* upgradeDialog() const { return m_upgradeDialog; }

public slots:
    void onDownLoad(const QString& unused = QString());
    int OnSaveFile();
    void OnOpenFile();
    void OnNewFile();
    void OnSaveAsFile();
    void OnShowCode(int codeType);
    void OnUpdateCode();
    void OnEditCode();
    void OnEditPython();
    void OnEditActions();
    void OnOpenRecentFileSignal(const QString& path);
    void OnAutoSaveFile();
    void onAppUpgrade();
    // Copies the stock firmware (the user's newer copy when there is one).
    void onFirmwareUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUi();
    void connectParts();
    // False when the command must stop: the user cancelled, or chose to
    // save and the save did not happen.
    bool settleUnsavedChanges(bool closing);
    // Writes the project with its motion data; tells the user when it fails.
    bool writeProject(const QString& path);
    void openProject(const QString& path);
    void refreshModifiedMark();
    UpdateHost& updateHost();

    Ui::MainWindow* m_ui;
    KTToolBar* m_toolBar = nullptr;           // child
    KTBlockWidget* m_blockWidget = nullptr;   // child
    KTProgramView* m_programView = nullptr;   // child (in the splitter)
    QTextBrowser* m_codeBrowser = nullptr;    // child (in the splitter)
    QSplitter* m_splitter = nullptr;          // child
    UpgradeDialog* m_upgradeDialog = nullptr; // child, made by the delayed update check
    std::unique_ptr<UpdateHost> m_updateHost;
    std::unique_ptr<MotionData> m_motionData;
    // A top-level window of its own; declared after the data it edits, so it goes first.
    std::unique_ptr<editActionWindow> m_actionWindow;
    std::unique_ptr<MainWindowPrompts> m_prompts;
    std::function<BuildSettings()> m_downloadSettings;
    QString m_filePath;
    int m_codeType = -1;
    QTimer m_autoSaveTimer;
};

extern MainWindow* mainWindowInstance;
