#pragma once

#include "modulesid.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

// The strip across the top of the main window: file menu, zoom, the program
// name with the download button, the firmware notice and the "more" menu.
// Controls only emit signals; the main window and the canvas act on them.
class KTToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit KTToolBar(QWidget* parent = nullptr);
    ~KTToolBar() override;

    QString programName() const;
    // Takes the name only when it is up to six ASCII letters or digits: the
    // name becomes make arguments and file names.
    void setProgramName(const QString& name);
    static bool isValidProgramName(const QString& name);

    void showInfo(const QString& text);
    void checkFirmwareReminder(const QDateTime& now = QDateTime::currentDateTime());
    void showFirmwareReminder(const QDateTime& now = QDateTime::currentDateTime());

    // A 68-pixel-wide button of the strip.
    QPushButton* createButton();

    QMenu* fileMenu() { return &m_fileMenu; }
    QMenu* moreMenu() { return &m_moreMenu; }
    QMenu* recentMenu() { return &m_recentMenu; }
    QLineEdit* nameEdit() { return &m_nameEdit; }
    QLabel* nameLabel() { return &m_nameLabel; }
    QHBoxLayout* infoLayout() const { return m_infoLayout; }
    QPushButton* fileButton() const { return m_fileButton; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* resetZoomButton() const { return m_resetZoomButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QPushButton* downloadButton() const { return m_downloadButton; }
    QPushButton* moreButton() const { return m_moreButton; }

signals:
    void newFileSignal();
    void zoomSceneSignal(int scale);
    void newSubSignal();
    void delSubSignal();
    void switchSubProgram(modulesId id);
    void downloadSignal(const QString& programName);
    void saveSignal();
    void openFileSignal();
    void saveAsSignal();
    void showCodeSignal(int codeType);
    void chgToCodeSignal();
    void chgToPyhtonSignal();
    void chgToEditActionsSignal();
    void openRecentFileSignal(const QString& path);
    void appUpgradeSignal();
    // "固件升级" or the firmware notice's button: copy the stock firmware.
    void firmwareUpdateSignal();

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExample();
    void OnRecent();
    void OnQuit();
    void OnMain();
    void OnNewSub();
    void OnDeleteSub();
    void OnShowCode();
    void OnEditCode();
    void OnShowPythonCode();
    void OnEditPython();
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomNormal();
    void OnDownload();
    void OnToKrafelo();
    void OnMore();
    void OnAbout();
    void OnUpdateFunMenu();
    void OnSwitchSubProgram();
    void OnControlUpdate();
    void OnRecentFile();
    void OnUpdateRecentMenuSignal();
    void onControllerType();
    void removeInfo();
    void onInfoButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUi();
    // A strip button showing the stem's "-nol", "-hover" and "-pre" pictures.
    QPushButton* createStripButton(const QString& toolTip, const QString& pictureStem,
                                   const char* slot,
                                   const QString& normalSuffix = QStringLiteral("-nol"));
    void buildFileMenu();
    void buildNameField();
    void buildMoreMenu();

    QPushButton* m_fileButton = nullptr; // child
    QMenu m_fileMenu;
    QPushButton* m_zoomInButton = nullptr;    // child
    QPushButton* m_resetZoomButton = nullptr; // child
    QPushButton* m_zoomOutButton = nullptr;   // child
    QPushButton* m_downloadButton = nullptr;  // child
    QPushButton* m_moreButton = nullptr;      // child
    QMenu m_moreMenu;
    QLabel m_nameLabel;
    QLineEdit m_nameEdit;
    QMenu m_recentMenu;
    QHBoxLayout* m_infoLayout = nullptr; // owned by the notice area
};

extern KTToolBar* toolBarInstance;
