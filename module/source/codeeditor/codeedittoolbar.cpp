#include "codeedittoolbar.h"

#include "menustyle.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>

namespace
{
constexpr int ButtonHeight = 34;
constexpr int SeparatorWidth = 10;
constexpr int MoreButtonRightGap = 78;
const QColor StripColor(0, 175, 204);

const char* const NameEditStyle =
    "QLineEdit {border: none; font-size: 12px; background-image: url(:/run-nol-140x24.png);}"
    "QLineEdit:hover, QLineEdit:focus {background-image: url(:/run-pre-140x24.png);}";
const char* const MoreMenuStyle =
    "QMenu {background-color: white; border: none;}"
    "QMenu::item {font-size: 10pt; color: #333333; background-color: white;"
    " padding: 1px 26px 1px 26px; height: 24px; width: 40px;}"
    "QMenu::item:selected, QMenu::item:pressed {font-size: 12pt; color: #FFFFFF;"
    " background-color: rgb(76,199,219);}";

QString buttonStyle(const QString& picture, const QString& hover, const QString& pressed)
{
    return QStringLiteral("QPushButton {background-image: url(%1); background-color: transparent;"
                          " border: none;}"
                          "QPushButton:hover {background-image: url(%2);}"
                          "QPushButton:pressed {background-image: url(%3);}"
                          "QPushButton::menu-indicator {image: none;}")
        .arg(picture, hover, pressed);
}
} // namespace

codeedittoolbar::codeedittoolbar(QWidget* parent, Qt::WindowFlags flags, bool hideCodeTreeView)
    : QWidget(parent, flags), m_fileMenu(this), m_recentMenu(this), m_viewMenu(this),
      m_moreMenu(this), m_nameEdit(this), m_nameLabel(this)
{
    m_recentMenu.setTitle(tr("最近文档"));

    m_fileButton = addButton(tr("文件"), QStringLiteral(":/icon-wenjian-48x34.png"),
                             QStringLiteral(":/icon-wenjian-hover-48x34.png"),
                             QStringLiteral(":/icon-wenjian-pre-48x34.png"));
    m_viewButton = addButton(tr("视图"), QStringLiteral(":/icon-shitu-48x34.png"),
                             QStringLiteral(":/icon-shitu-hover-48x34.png"),
                             QStringLiteral(":/icon-shitu-pre-48x34.png"));
    addSeparator();
    m_findButton = addButton(tr("查找"), QStringLiteral(":/icon-chazhao-nol-48x34.png"),
                             QStringLiteral(":/icon-chazhao-hover-48x34.png"),
                             QStringLiteral(":/icon-chazhao-pre-48x34.png"));
    m_findButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_F));
    m_replaceButton = addButton(tr("替换"), QStringLiteral(":/icon-tihuan-48x34.png"),
                                QStringLiteral(":/icon-tihuan-hover-48x34.png"),
                                QStringLiteral(":/icon-tihuan-pre-48x34.png"));
    m_replaceButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_H));
    m_gotoButton = addButton(tr("跳转"), QStringLiteral(":/icon-tiaozhuan-48x34.png"),
                             QStringLiteral(":/icon-tiaozhuan-hover-48x34.png"),
                             QStringLiteral(":/icon-tiaozhuan-pre-48x34.png"));
    addSeparator();
    m_undoButton = addButton(tr("撤销"), QStringLiteral(":/icon-chexiao-48x34.png"),
                             QStringLiteral(":/icon-chexiao-hover-48x34.png"),
                             QStringLiteral(":/icon-chexiao-pre-48x34.png"));
    m_undoButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Z));
    m_redoButton = addButton(tr("恢复"), QStringLiteral(":/icon-huifu-48x34.png"),
                             QStringLiteral(":/icon-huifu-hover-48x34.png"),
                             QStringLiteral(":/icon-huifu-pre-48x34.png"));
    m_redoButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Y));
    addSeparator();
    m_downloadButton = addButton(tr("下载"), QStringLiteral(":/icon-xiazai-48x34.png"),
                                 QStringLiteral(":/icon-xiazai--hover-48x34.png"),
                                 QStringLiteral(":/icon-xiazai-pre-48x34.png"));
    m_toFlowButton = addButton(tr("切换到流程图"), QStringLiteral(":/icon-liuchengtuqiehuan-48x34.png"),
                               QStringLiteral(":/icon-liuchengtuqiehuan-hover-48x34.png"),
                               QStringLiteral(":/icon-liuchengtuqiehuan-pre-48x34.png"));
    m_toFlowButton->setShortcut(QKeySequence(Qt::Key_F4));

    connect(m_findButton, SIGNAL(clicked()), this, SLOT(OnSearch()));
    connect(m_replaceButton, SIGNAL(clicked()), this, SLOT(OnReplace()));
    connect(m_gotoButton, SIGNAL(clicked()), this, SLOT(OnGoto()));
    connect(m_undoButton, SIGNAL(clicked()), this, SLOT(OnUndo()));
    connect(m_redoButton, SIGNAL(clicked()), this, SLOT(OnRedo()));
    connect(m_downloadButton, SIGNAL(clicked()), this, SLOT(OnDownload()));
    connect(m_toFlowButton, SIGNAL(clicked()), this, SLOT(OnToFlow()));

    buildNameField();

    m_moreButton = new QPushButton(this);
    m_moreButton->setStyleSheet(buttonStyle(QStringLiteral(":/gengduo-nol.png"),
                                            QStringLiteral(":/gengduo-hover.png"),
                                            QStringLiteral(":/gengduo-pre.png")));
    m_moreButton->setGeometry(width() - MoreButtonRightGap, 0, 68, ButtonHeight);

    buildMenus();

    QPalette strip = palette();
    strip.setColor(QPalette::Window, StripColor);
    setPalette(strip);
    setAutoFillBackground(true);

    if (hideCodeTreeView)
        m_codeTreeViewAction->setVisible(false);
}

codeedittoolbar::~codeedittoolbar() = default;

QPushButton* codeedittoolbar::addButton(const QString& toolTip, const QString& picture,
                                        const QString& hover, const QString& pressed, int width)
{
    auto* button = new QPushButton(this);
    button->setGeometry(m_nextX, 0, width, ButtonHeight);
    button->setToolTip(toolTip);
    button->setStyleSheet(buttonStyle(picture, hover, pressed));
    m_nextX += width;
    return button;
}

void codeedittoolbar::addSeparator()
{
    auto* separator = new QLabel(this);
    separator->setGeometry(m_nextX, 0, SeparatorWidth, ButtonHeight);
    separator->setAlignment(Qt::AlignCenter);
    separator->setPixmap(QPixmap(QStringLiteral(":/工具栏-分割线-1x18.png")));
    m_nextX += SeparatorWidth;
}

void codeedittoolbar::buildMenus()
{
    m_fileMenu.addAction(tr("新建"), this, SLOT(OnNew()), QKeySequence(Qt::CTRL + Qt::Key_N));
    m_fileMenu.addAction(tr("打开"), this, SLOT(OnOpen()), QKeySequence(Qt::CTRL + Qt::Key_O));
    m_fileMenu.addAction(tr("保存"), this, SLOT(OnSave()), QKeySequence(Qt::CTRL + Qt::Key_S));
    m_fileMenu.addAction(tr("另存为"), this, SLOT(OnSaveAs()), QKeySequence(Qt::CTRL + Qt::Key_A));
    m_fileMenu.addSeparator();
    m_fileMenu.addAction(tr("关闭"), this, SLOT(OnQuit()), QKeySequence(Qt::CTRL + Qt::Key_Q));
    m_fileMenu.setStyleSheet(menuStyleSheet);
    m_fileButton->setMenu(&m_fileMenu);
    // A menu's shortcuts work only while it is open, unless the strip carries
    // its actions too.
    addActions(m_fileMenu.actions());

    m_codeTreeViewAction = m_viewMenu.addAction(tr("编程窗口"), this, SLOT(OnCodeTreeView()));
    m_compileViewAction = m_viewMenu.addAction(tr("编译窗口"), this, SLOT(OnCompileView()));
    for (QAction* action : {m_codeTreeViewAction, m_compileViewAction})
    {
        action->setCheckable(true);
        action->setChecked(true);
    }
    m_viewMenu.setStyleSheet(menuStyleSheet);
    m_viewButton->setMenu(&m_viewMenu);

    m_moreMenu.addAction(tr("关于"), this, SLOT(OnAbout()));
    m_moreMenu.setStyleSheet(QString::fromLatin1(MoreMenuStyle));
    m_moreButton->setMenu(&m_moreMenu);
}

void codeedittoolbar::buildNameField()
{
    m_nameLabel.setGeometry(m_nextX + 10, 5, 50, 24);
    QFont captionFont = m_nameLabel.font();
    captionFont.setPixelSize(14);
    m_nameLabel.setFont(captionFont);
    m_nameLabel.setText(tr("程序名:"));
    m_nameLabel.setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));

    m_nameEdit.setGeometry(m_nameLabel.geometry().right() + 1 + 6, 5, 140, 24);
    m_nameEdit.setText(QStringLiteral("RunA"));
    m_nameEdit.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameEdit.setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z0-9]{0,6}")), &m_nameEdit));
    m_nameEdit.setStyleSheet(QString::fromLatin1(NameEditStyle));
}

void codeedittoolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_moreButton->move(width() - MoreButtonRightGap, 0);
}

void codeedittoolbar::OnNew() { emit newFileSignal(); }
void codeedittoolbar::OnOpen() { emit openFileSignal(); }
void codeedittoolbar::OnSave() { emit saveSignal(); }
void codeedittoolbar::OnSaveAs() { emit saveAsSignal(); }
void codeedittoolbar::OnSearch() { emit searchSignal(); }
void codeedittoolbar::OnReplace() { emit replaceSignal(); }
void codeedittoolbar::OnGoto() { emit gotoSignal(); }
void codeedittoolbar::OnUndo() { emit undoOrredoSignal(false); }
void codeedittoolbar::OnRedo() { emit undoOrredoSignal(true); }
void codeedittoolbar::OnDownload() { emit downloadSignal(m_nameEdit.text()); }
void codeedittoolbar::OnToFlow() { emit toFlowSignal(); }

void codeedittoolbar::OnCompileView()
{
    m_compileViewShown = !m_compileViewShown;
    m_compileViewAction->setChecked(m_compileViewShown);
    emit chgViewSignal(2);
}

void codeedittoolbar::OnCodeTreeView()
{
    m_codeTreeViewShown = !m_codeTreeViewShown;
    m_codeTreeViewAction->setChecked(m_codeTreeViewShown);
    emit chgViewSignal(1);
}

void codeedittoolbar::OnExample()
{
    QFileDialog::getOpenFileName(this, tr("打开文件"), QString(), QStringLiteral("tv(*.*)"));
}

void codeedittoolbar::OnRecent() {}

void codeedittoolbar::OnQuit()
{
    // Through the window's close handling, so unsaved changes are asked about.
    window()->close();
}

void codeedittoolbar::OnAbout()
{
    if (m_aboutBox)
        m_aboutBox(this);
}
