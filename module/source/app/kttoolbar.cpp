/*
 * Builds the program's top strip: a file button with its menu, zoom and download buttons, the
 * program-name field, a right-aligned area for notices and a "more" menu. Most slots only re-emit
 * a signal for the main window to act on. initUi registers the strip in the global
 * toolBarInstance, which the destructor clears. It ends by showing the firmware notice again if it
 * was already shown today, a date kept in the settings file.
 */
#include "kttoolbar.h"

#include "aboutdialog.h"
#include "config.h"
#include "filecommands.h"
#include "menustyle.h"
#include "noticedate.h"
#include "programnameedit.h"
#include "recentfiles.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>

// Points at the strip built last; it is set at the end of initUi and cleared by that strip's
// destructor.
KTToolBar* toolBarInstance = nullptr;

namespace
{
constexpr int ButtonWidth = 68;
// The more button sits 78 pixels from the right edge and is 68 wide, leaving a 10-pixel gap on its
// right.
constexpr int MoreButtonRightGap = 78;
constexpr int RecentMenuEntries = 11;
const QColor StripColor(0, 175, 204);

const char* const NameEditStyle =
    "QLineEdit {border: none; font-size: 12px; background-image: url(:/run-nol-140x24.png);}"
    "QLineEdit:enabled:hover, QLineEdit:enabled:focus {background-image: "
    "url(:/run-pre-140x24.png);}";
const char* const MoreMenuStyle =
    "QMenu {background-color: white; border: none;}"
    "QMenu::item {font-size: 10pt; color: #333333; background-color: white;"
    " padding: 1px 26px 1px 26px; height: 24px;}"
    "QMenu::item:selected, QMenu::item:pressed {color: white; background-color: rgb(76,199,219);}"
    "QMenu::item:disabled {color: #999999; background-color: white;}";
const char* const InfoAreaStyle =
    "QWidget#infoBg{border: none; border-radius:5px;background-color: rgba(0, 0, 0, 20%);}";
const char* const InfoButtonStyle =
    "QPushButton#info_button {border-radius:3px;color:rgb(255,255,255);border: 1px solid rgba(0, "
    "0, 0, 20%); background-color: rgba(100, 100, 100, 20%);}"
    "QPushButton#info_button:hover {border: 1px solid rgba(0, 0, 0, 20%);background-color: "
    "rgba(255, 255, 255, 20%);}"
    "QPushButton#info_button:pressed {border: 1px solid rgba(0, 0, 0, 20%);background-color: "
    "rgba(0, 0, 0, 20%);}";

// Background pictures of a strip button in its three states.
QString toolButtonStyle(const QString& stem, const QString& normalSuffix = QStringLiteral("-nol"))
{
    // Stem "fangda" gives ":/fangda-nol.png", ":/fangda-hover.png" and ":/fangda-pre.png"; an
    // empty normal suffix uses ":/<stem>.png" for the normal state. Buttons with a menu hide their
    // drop-down arrow.
    return QStringLiteral(
               "QPushButton {border-image: url(:/%1%2.png); background-color: transparent;"
               " border: none;}"
               "QPushButton:hover {border-image: url(:/%1-hover.png);}"
               "QPushButton:pressed {border-image: url(:/%1-pre.png);}"
               "QPushButton::menu-indicator {image: none;}")
        .arg(stem, normalSuffix);
}
} // namespace

KTToolBar::KTToolBar(QWidget* parent)
    : QWidget(parent), m_fileMenu(this), m_moreMenu(this), m_nameLabel(this), m_nameEdit(this),
      m_recentMenu(this)
{
    initUi();
}

KTToolBar::~KTToolBar()
{
    // Cleared only if it still points here, so destroying an older strip does not unregister a
    // newer one.
    if (toolBarInstance == this)
        toolBarInstance = nullptr;
}

QPushButton* KTToolBar::createButton()
{
    auto* button = new QPushButton(this);
    // Equal minimum and maximum fix the width at 68 pixels, while the expanding policy lets the
    // height follow the strip.
    button->setMinimumWidth(ButtonWidth);
    button->setMaximumWidth(ButtonWidth);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

QPushButton* KTToolBar::createStripButton(const QString& toolTip, const QString& pictureStem,
                                          const char* slot, const QString& normalSuffix)
{
    QPushButton* button = createButton();
    button->setToolTip(toolTip);
    button->setStyleSheet(toolButtonStyle(pictureStem, normalSuffix));
    // The slot is given as a SLOT() string, so a misspelt name shows only as a run-time warning
    // when connecting.
    connect(button, SIGNAL(clicked()), this, slot);
    return button;
}

void KTToolBar::initUi()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_recentMenu.setTitle(tr("最近文档"));

    buildFileMenu();
    layout->addWidget(m_fileButton);

    m_zoomInButton = createStripButton(tr("放大"), QStringLiteral("fangda"), SLOT(OnZoomIn()));
    m_zoomInButton->setShortcut(QKeySequence::ZoomIn);
    // Reset zoom has no "-nol" picture, so it passes an empty suffix.
    m_resetZoomButton = createStripButton(tr("重置缩放"), QStringLiteral("normal_scale"),
                                          SLOT(OnZoomNormal()), QString());
    m_zoomOutButton = createStripButton(tr("缩小"), QStringLiteral("suoxiao"), SLOT(OnZoomOut()));
    m_zoomOutButton->setShortcut(QKeySequence::ZoomOut);
    m_downloadButton = createStripButton(tr("下载"), QStringLiteral("xiazai"), SLOT(OnDownload()));
    for (QPushButton* button :
         {m_zoomInButton, m_resetZoomButton, m_zoomOutButton, m_downloadButton})
        layout->addWidget(button);

    buildNameField();
    layout->addWidget(&m_nameLabel);
    layout->addWidget(&m_nameEdit);

    // The stretch takes the free width, pushing the notice area and the more button to the right
    // end.
    layout->addStretch(100);
    auto* infoArea = new QWidget(this);
    // Notices from showInfo go into this layout, so it must exist before checkFirmwareReminder
    // runs at the end of initUi.
    m_infoLayout = new QHBoxLayout(infoArea);
    m_infoLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(infoArea, 0, Qt::AlignRight);

    buildMoreMenu();
    layout->addWidget(m_moreButton, 0, Qt::AlignRight);
    // The layout puts the button where a resize does, whenever it lays out
    // again (first show, a notice coming or going).
    layout->addSpacing(MoreButtonRightGap - ButtonWidth);

    QPalette strip = palette();
    strip.setColor(QPalette::Window, StripColor);
    setPalette(strip);
    setAutoFillBackground(true);

    toolBarInstance = this;
    checkFirmwareReminder();
}

void KTToolBar::buildFileMenu()
{
    m_fileButton = createButton();
    m_fileButton->setToolTip(tr("文件"));
    m_fileButton->setStyleSheet(toolButtonStyle(QStringLiteral("wenjian")));
    addFileCommands(m_fileMenu, this);
    m_fileMenu.setStyleSheet(menuStyleSheet);
    m_fileButton->setMenu(&m_fileMenu);
    // A menu's shortcuts work only while it is open, unless the strip carries
    // its actions too.
    addActions(m_fileMenu.actions());
}

void KTToolBar::buildNameField()
{
    QFont captionFont = m_nameLabel.font();
    captionFont.setPixelSize(14);
    m_nameLabel.setFont(captionFont);
    m_nameLabel.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameLabel.setText(QLatin1Char(' ') + tr("程序名:") + QLatin1Char(' '));
    m_nameLabel.setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
    m_nameLabel.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    programname::prepareEdit(m_nameEdit);
    m_nameEdit.setFixedSize(140, 24);
    m_nameEdit.setStyleSheet(QString::fromLatin1(NameEditStyle));
}

void KTToolBar::buildMoreMenu()
{
    m_moreButton = createButton();
    m_moreButton->setStyleSheet(toolButtonStyle(QStringLiteral("gengduo")));
    QAction* controller = m_moreMenu.addAction(tr("选择控制器"), this, SLOT(onControllerType()));
    controller->setEnabled(false);
    // These two actions are connected straight to signals, so choosing one emits
    // chgToEditActionsSignal or appUpgradeSignal and does nothing else here.
    m_moreMenu.addAction(tr("动作编辑"), this, SIGNAL(chgToEditActionsSignal()));
    m_moreMenu.addSeparator();
    m_moreMenu.addAction(tr("固件升级"), this, SLOT(OnControlUpdate()));
    m_moreMenu.addAction(tr("检测软件更新"), this, SIGNAL(appUpgradeSignal()));
    m_moreMenu.addSeparator();
    m_moreMenu.addAction(tr("关于"), this, SLOT(OnAbout()));
    m_moreMenu.setStyleSheet(QString::fromLatin1(MoreMenuStyle));
    m_moreButton->setMenu(&m_moreMenu);
}

QString KTToolBar::programName() const
{
    return m_nameEdit.text();
}

bool KTToolBar::isValidProgramName(const QString& name)
{
    return programname::isAccepted(name);
}

void KTToolBar::setProgramName(const QString& name)
{
    // A name that programname::isAccepted rejects is dropped without notice, and the field keeps
    // its text.
    if (isValidProgramName(name))
        m_nameEdit.setText(name);
}

void KTToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Placed by hand after the base handler, at x = width - 78 and y 0; on an 800-pixel strip that
    // is x 722.
    m_moreButton->move(width() - MoreButtonRightGap, 0);
}

// --- notices ------------------------------------------------------------------

void KTToolBar::showInfo(const QString& text)
{
    // Created without a parent; adding it to m_infoLayout below puts it in the notice area. Each
    // call adds one more notice beside any already shown.
    auto* notice = new QWidget;
    notice->setObjectName(QStringLiteral("infoBg"));
    notice->setStyleSheet(QString::fromLatin1(InfoAreaStyle));
    auto* row = new QHBoxLayout(notice);
    row->setContentsMargins(3, 3, 3, 3);
    auto* label = new QLabel(text, notice);
    label->setStyleSheet(QStringLiteral("color:rgb(255,255,255)"));
    row->addWidget(label);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(QLatin1Char(' ') + tr("更新") + QLatin1Char(' '), notice);
    button->setObjectName(QStringLiteral("info_button"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setStyleSheet(QString::fromLatin1(InfoButtonStyle));
    // The notice's button leads to onInfoButtonClicked, which asks for the same firmware update as
    // the more menu's entry.
    connect(button, SIGNAL(released()), this, SLOT(onInfoButtonClicked()));
    buttonRow->addWidget(button);
    row->addLayout(buttonRow);
    m_infoLayout->addWidget(notice);
}

void KTToolBar::removeInfo()
{
    while (QLayoutItem* item = m_infoLayout->takeAt(0))
    {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void KTToolBar::showFirmwareReminder(const QDateTime& now)
{
    // Clearing first keeps a single notice, and the date is saved at once so that a restart on the
    // same day shows the notice again.
    removeInfo();
    showInfo(tr("控制器固件有新的版本，请更新"));
    Config::setString(configkeys::FirmwareUpdateTime, noticedate::toText(now));
    Config::save();
}

void KTToolBar::checkFirmwareReminder(const QDateTime& now)
{
    const QString stored = Config::getString(configkeys::FirmwareUpdateTime);
    if (stored.isEmpty())
        return;
    // A value that reads as no date is no reason to nag at every start.
    const QDateTime shown = noticedate::fromText(stored);
    // Shown only on the calendar day it was stored. Stored at 23:59 with now at 00:01 the next day
    // gives daysTo 1, so nothing shows, and a date in the future shows nothing either.
    if (shown.isValid() && shown.daysTo(now) == 0)
        showInfo(tr("控制器固件有新的版本，请更新"));
}

// --- slots --------------------------------------------------------------------

void KTToolBar::OnNew()
{
    emit newFileSignal();
}
void KTToolBar::OnOpen()
{
    emit openFileSignal();
}
void KTToolBar::OnSave()
{
    emit saveSignal();
}
void KTToolBar::OnSaveAs()
{
    emit saveAsSignal();
}

void KTToolBar::OnExample()
{
    QFileDialog::getOpenFileName(this, tr("打开文件"), QString(), QStringLiteral("tv(*.*)"));
}

void KTToolBar::OnRecent() {}

void KTToolBar::OnQuit()
{
    // Through the window's close handling, so unsaved changes are asked about.
    window()->close();
}

void KTToolBar::OnMain()
{
    emit switchSubProgram(modulesId(MainProgramId));
}
void KTToolBar::OnNewSub()
{
    emit newSubSignal();
}
void KTToolBar::OnDeleteSub()
{
    emit delSubSignal();
}
void KTToolBar::OnShowCode()
{
    // The same signal carries 1 here and 2 from OnShowPythonCode.
    emit showCodeSignal(1);
}
void KTToolBar::OnEditCode()
{
    emit chgToCodeSignal();
}
void KTToolBar::OnShowPythonCode()
{
    emit showCodeSignal(2);
}
void KTToolBar::OnEditPython()
{
    emit chgToPyhtonSignal();
}
void KTToolBar::OnZoomIn()
{
    // The zoom direction travels as a number: 1 to zoom in, -1 to zoom out, 0 to return to normal.
    emit zoomSceneSignal(1);
}
void KTToolBar::OnZoomOut()
{
    emit zoomSceneSignal(-1);
}
void KTToolBar::OnZoomNormal()
{
    emit zoomSceneSignal(0);
}
void KTToolBar::OnDownload()
{
    // The name goes out as typed; nothing here checks it.
    emit downloadSignal(m_nameEdit.text());
}

void KTToolBar::OnToKrafelo()
{
    // Started detached from the program folder with no arguments; it is not waited for, and the
    // result of the start is not looked at.
    QProcess::startDetached(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/TarvikRob Krafelo.exe"),
                            QStringList());
}

void KTToolBar::OnMore() {}

void KTToolBar::OnAbout()
{
    aboutDialog about;
    // Modal: exec returns once the box closes, and the dialog lives on the stack only for this
    // call.
    about.exec();
}

void KTToolBar::OnUpdateFunMenu() {}

void KTToolBar::OnSwitchSubProgram()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QVariant data = action->data();
    // The action's data may hold a modulesId or a plain int, and either becomes a modulesId. A
    // sender that is not an action is ignored.
    emit switchSubProgram(data.userType() == qMetaTypeId<modulesId>() ? data.value<modulesId>()
                                                                      : modulesId(data.toInt()));
}

void KTToolBar::OnControlUpdate()
{
    // The window knows where the stock firmware and the controller are.
    emit firmwareUpdateSignal();
}

void KTToolBar::OnRecentFile()
{
    // Each recent-file action carries its full path as data, set in OnUpdateRecentMenuSignal.
    if (auto* action = qobject_cast<QAction*>(sender()))
        emit openRecentFileSignal(action->data().toString());
}

void KTToolBar::OnUpdateRecentMenuSignal()
{
    // clear deletes the actions the menu made with addAction, so earlier entries do not pile up.
    // Only the first 11 paths are listed, by file name, with the full path as data.
    m_recentMenu.clear();
    for (const QString& path : recentFiles.mid(0, RecentMenuEntries))
    {
        QAction* action =
            m_recentMenu.addAction(QFileInfo(path).fileName(), this, SLOT(OnRecentFile()));
        action->setData(path);
    }
    m_recentMenu.setStyleSheet(menuStyleSheet);
}

void KTToolBar::onControllerType() {}

void KTToolBar::onInfoButtonClicked()
{
    OnControlUpdate();
}
