/*
 * Builds a fixed-position row of picture buttons and separators from one table, then the
 * program-name field, a right-anchored more button and the drop-down menus. Widgets are placed by
 * absolute geometry with a running x position, so the order of the table and of the constructor's
 * calls decides the layout. Clicks and menu actions reach small slots that only re-emit them as
 * signals. Download passes the name field's text. The two view actions flip their own flag before
 * telling which view changed.
 */
#include "codeedittoolbar.h"

#include "filecommands.h"
#include "menustyle.h"
#include "programnameedit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QPushButton>
#include <QResizeEvent>

namespace
{
// Every button takes 48×34 pixels and a separator 10; starting at x = 10, file sits at 10, view at
// 58, a separator at 106, find at 116, and the last button, to flowchart, ends at 472.
constexpr int ButtonWidth = 48;
constexpr int ButtonHeight = 34;
constexpr int SeparatorWidth = 10;
// The more button is 68 wide and starts 78 from the right edge, so it ends 10 pixels short of it.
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

// Background pictures of a button in its three states, by resource name.
QString buttonStyle(const char* picture, const char* hover, const char* pressed)
{
    // The three names fill %1 to %3 as resources ":/name.png"; hiding the menu indicator keeps the
    // menu buttons looking like the others.
    return QStringLiteral("QPushButton {background-image: url(:/%1.png);"
                          " background-color: transparent; border: none;}"
                          "QPushButton:hover {background-image: url(:/%2.png);}"
                          "QPushButton:pressed {background-image: url(:/%3.png);}"
                          "QPushButton::menu-indicator {image: none;}")
        .arg(QString::fromUtf8(picture), QString::fromUtf8(hover), QString::fromUtf8(pressed));
}
} // namespace

codeedittoolbar::codeedittoolbar(QWidget* parent, Qt::WindowFlags flags, bool hideCodeTreeView)
    : QWidget(parent, flags), m_fileMenu(this), m_recentMenu(this), m_viewMenu(this),
      m_moreMenu(this), m_nameEdit(this), m_nameLabel(this)
{
    m_recentMenu.setTitle(tr("最近文档"));

    // The row, left to right; a row without a button is a separator.
    const ToolButtonRow rows[] = {
        {&codeedittoolbar::m_fileButton, QT_TR_NOOP("文件"), "icon-wenjian-48x34",
         "icon-wenjian-hover-48x34", "icon-wenjian-pre-48x34", 0, nullptr},
        {&codeedittoolbar::m_viewButton, QT_TR_NOOP("视图"), "icon-shitu-48x34",
         "icon-shitu-hover-48x34", "icon-shitu-pre-48x34", 0, nullptr},
        {nullptr, "", nullptr, nullptr, nullptr, 0, nullptr},
        {&codeedittoolbar::m_findButton, QT_TR_NOOP("查找"), "icon-chazhao-nol-48x34",
         "icon-chazhao-hover-48x34", "icon-chazhao-pre-48x34", Qt::CTRL + Qt::Key_F,
         SLOT(OnSearch())},
        {&codeedittoolbar::m_replaceButton, QT_TR_NOOP("替换"), "icon-tihuan-48x34",
         "icon-tihuan-hover-48x34", "icon-tihuan-pre-48x34", Qt::CTRL + Qt::Key_H,
         SLOT(OnReplace())},
        {&codeedittoolbar::m_gotoButton, QT_TR_NOOP("跳转"), "icon-tiaozhuan-48x34",
         "icon-tiaozhuan-hover-48x34", "icon-tiaozhuan-pre-48x34", 0, SLOT(OnGoto())},
        {nullptr, "", nullptr, nullptr, nullptr, 0, nullptr},
        {&codeedittoolbar::m_undoButton, QT_TR_NOOP("撤销"), "icon-chexiao-48x34",
         "icon-chexiao-hover-48x34", "icon-chexiao-pre-48x34", Qt::CTRL + Qt::Key_Z,
         SLOT(OnUndo())},
        {&codeedittoolbar::m_redoButton, QT_TR_NOOP("恢复"), "icon-huifu-48x34",
         "icon-huifu-hover-48x34", "icon-huifu-pre-48x34", Qt::CTRL + Qt::Key_Y, SLOT(OnRedo())},
        {nullptr, "", nullptr, nullptr, nullptr, 0, nullptr},
        {&codeedittoolbar::m_downloadButton, QT_TR_NOOP("下载"), "icon-xiazai-48x34",
         "icon-xiazai--hover-48x34", "icon-xiazai-pre-48x34", 0, SLOT(OnDownload())},
        {&codeedittoolbar::m_toFlowButton, QT_TR_NOOP("切换到流程图"),
         "icon-liuchengtuqiehuan-48x34", "icon-liuchengtuqiehuan-hover-48x34",
         "icon-liuchengtuqiehuan-pre-48x34", Qt::Key_F4, SLOT(OnToFlow())},
    };
    // A row without a member pointer only advances x by a separator; the others get a button
    // stored in their member and, when given, a shortcut and a click slot.
    for (const ToolButtonRow& row : rows)
    {
        if (!row.button)
        {
            addSeparator();
            continue;
        }
        // QT_TR_NOOP only marks the texts for translation; tr translates them here.
        QPushButton* button = addButton(tr(row.toolTip), row.picture, row.hover, row.pressed);
        // Storing through the pointer-to-member is what fills m_fileButton and the rest for the
        // getters and for buildMenus.
        this->*row.button = button;
        // A shortcut of 0 means none; the file and view rows also have no slot, because their
        // buttons open menus instead.
        if (row.shortcut)
            button->setShortcut(QKeySequence(row.shortcut));
        if (row.slot)
            connect(button, SIGNAL(clicked()), this, row.slot);
    }

    // Runs after the loop so the label starts 10 pixels past the last button.
    buildNameField();

    // The more button must exist before buildMenus, which attaches the more menu to it.
    m_moreButton = new QPushButton(this);
    m_moreButton->setStyleSheet(buttonStyle("gengduo-nol", "gengduo-hover", "gengduo-pre"));
    // The width may not be final yet; resizeEvent moves the button again each time.
    m_moreButton->setGeometry(width() - MoreButtonRightGap, 0, 68, ButtonHeight);

    buildMenus();

    // Without auto-fill the Window colour would not be painted behind the row.
    QPalette strip = palette();
    strip.setColor(QPalette::Window, StripColor);
    setPalette(strip);
    setAutoFillBackground(true);

    // The action exists only once buildMenus has run, so hiding it has to come after.
    if (hideCodeTreeView)
        m_codeTreeViewAction->setVisible(false);
}

codeedittoolbar::~codeedittoolbar() = default;

// Each call places the button at the running x and moves x on by one button width.
QPushButton* codeedittoolbar::addButton(const QString& toolTip, const char* picture,
                                        const char* hover, const char* pressed)
{
    auto* button = new QPushButton(this);
    button->setGeometry(m_nextX, 0, ButtonWidth, ButtonHeight);
    button->setToolTip(toolTip);
    button->setStyleSheet(buttonStyle(picture, hover, pressed));
    m_nextX += ButtonWidth;
    return button;
}

void codeedittoolbar::addSeparator()
{
    auto* separator = new QLabel(this);
    separator->setGeometry(m_nextX, 0, SeparatorWidth, ButtonHeight);
    separator->setAlignment(Qt::AlignCenter);
    // The picture is centred in its 10-pixel slot.
    separator->setPixmap(QPixmap(QStringLiteral(":/工具栏-分割线-1x18.png")));
    m_nextX += SeparatorWidth;
}

void codeedittoolbar::buildMenus()
{
    addFileCommands(m_fileMenu, this);
    m_fileMenu.setStyleSheet(menuStyleSheet);
    m_fileButton->setMenu(&m_fileMenu);
    // A menu's shortcuts work only while it is open, unless the strip carries
    // its actions too.
    addActions(m_fileMenu.actions());

    // Both view actions start checked to match the two flags, which start true.
    m_codeTreeViewAction = m_viewMenu.addAction(tr("编程窗口"), this, SLOT(OnCodeTreeView()));
    m_compileViewAction = m_viewMenu.addAction(tr("编译窗口"), this, SLOT(OnCompileView()));
    for (QAction* action : {m_codeTreeViewAction, m_compileViewAction})
    {
        action->setCheckable(true);
        action->setChecked(true);
    }
    m_viewMenu.setStyleSheet(menuStyleSheet);
    m_viewButton->setMenu(&m_viewMenu);

    // The more menu carries only the about entry.
    m_moreMenu.addAction(tr("关于"), this, SLOT(OnAbout()));
    m_moreMenu.setStyleSheet(QString::fromLatin1(MoreMenuStyle));
    m_moreButton->setMenu(&m_moreMenu);
}

void codeedittoolbar::buildNameField()
{
    // With the row ending at 472, the label spans 482 to 531 and the edit starts at 538, 6 pixels
    // past the label.
    m_nameLabel.setGeometry(m_nextX + 10, 5, 50, 24);
    QFont captionFont = m_nameLabel.font();
    captionFont.setPixelSize(14);
    m_nameLabel.setFont(captionFont);
    m_nameLabel.setText(tr("程序名:"));
    m_nameLabel.setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));

    m_nameEdit.setGeometry(m_nameLabel.geometry().right() + 1 + 6, 5, 140, 24);
    programname::prepareEdit(m_nameEdit);
    m_nameEdit.setStyleSheet(QString::fromLatin1(NameEditStyle));
}

void codeedittoolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the more button 78 pixels from the right edge after every resize.
    m_moreButton->move(width() - MoreButtonRightGap, 0);
}

void codeedittoolbar::OnNew()
{
    emit newFileSignal();
}
void codeedittoolbar::OnOpen()
{
    emit openFileSignal();
}
void codeedittoolbar::OnSave()
{
    emit saveSignal();
}
void codeedittoolbar::OnSaveAs()
{
    emit saveAsSignal();
}
void codeedittoolbar::OnSearch()
{
    emit searchSignal();
}
void codeedittoolbar::OnReplace()
{
    emit replaceSignal();
}
void codeedittoolbar::OnGoto()
{
    emit gotoSignal();
}
void codeedittoolbar::OnUndo()
{
    // Undo and redo share one signal: false for undo, true for redo.
    emit undoOrredoSignal(false);
}
void codeedittoolbar::OnRedo()
{
    emit undoOrredoSignal(true);
}
void codeedittoolbar::OnDownload()
{
    // The program name goes out as typed.
    emit downloadSignal(m_nameEdit.text());
}
void codeedittoolbar::OnToFlow()
{
    emit toFlowSignal();
}

void codeedittoolbar::OnCompileView()
{
    // Setting the check from the flag keeps the two in step however the action was triggered.
    m_compileViewShown = !m_compileViewShown;
    m_compileViewAction->setChecked(m_compileViewShown);
    // The signal carries 2 for the compile view and 1 for the code tree view.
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
    // Does nothing until setAboutBox has been given a way to open the box.
    if (m_aboutBox)
        m_aboutBox(this);
}
