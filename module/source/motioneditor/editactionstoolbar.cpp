/*
 * A fixed-height strip of picture buttons that turns each click into a signal for the window.
 * Buttons are placed by their ButtonIndex. New, Import and Save sit from the left edge, followed
 * by a separator, Download through Disconnect, a second separator and the flowchart button. The
 * "more" button follows the right edge on every resize. Play toggles m_playing and swaps its
 * pictures, and a disconnect or a play-end report resets it without emitting.
 */
#include "editactionstoolbar.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace
{
constexpr int Height = 34;
constexpr int ButtonWidth = 48;
constexpr int FirstX = 10;
constexpr int SeparatorWidth = 10;
constexpr int MoreWidth = 68;
constexpr int MoreRightGap = 78;
const QColor Background(0, 175, 204);

const char* const MenuStyle =
    "QMenu{background-color:white;border:none;}"
    "QMenu::item{font-size:10pt;color:#333333;background-color:white;padding:1px 26px 1px 26px;"
    "height:24px;width:40px;}"
    "QMenu::item:selected,QMenu::item:pressed{font-size:12pt;color:white;"
    "background-color:rgb(76,199,219);}";

// Normal, hover and pressed pictures; the names carry "nol", "hover", "pre".
QString buttonStyle(const QString& normal, const QString& disabled = QString())
{
    // E.g. ":/save-nol-48x34.png" gives ":/save-hover-48x34.png" and ":/save-pre-48x34.png"; every
    // "nol" in the path is replaced, and a name without one shows the same picture in all three
    // states.
    QString hover = normal;
    QString pressed = normal;
    hover.replace(QLatin1String("nol"), QLatin1String("hover"));
    pressed.replace(QLatin1String("nol"), QLatin1String("pre"));
    QString style = QStringLiteral("QPushButton{border:none;background:transparent;image:url(%1);}"
                                   "QPushButton:hover{image:url(%2);}"
                                   "QPushButton:pressed{image:url(%3);}"
                                   "QPushButton::menu-indicator{image:none;}")
                        .arg(normal, hover, pressed);
    // With no disabled picture, a disabled button keeps its normal picture, since only the plain
    // rule applies.
    if (!disabled.isEmpty())
        style += QStringLiteral("QPushButton:disabled{image:url(%1);}").arg(disabled);
    return style;
}

const QString PlayPicture = QStringLiteral(":/bofangdongzuo-icon-nol-48x34.png");
const QString PlayDisabled = QStringLiteral(":/bofangdongzuo-icon-dis-48x34.png");
const QString StopPicture = QStringLiteral(":/tingzhidongzuo-icon-nol-48x34.png");
} // namespace

// createButton appends to m_buttons, so the calls must run in ButtonIndex order for button(index)
// and the move loop below to reach the right buttons.
editactionstoolbar::editactionstoolbar(QWidget* parent) : QWidget(parent), m_menu(this)
{
    setFixedHeight(Height);
    m_btnNew =
        createButton(New, tr("新建"), QStringLiteral(":/new icon-nol-48x34.png"), SLOT(OnNew()));
    m_btnImport =
        createButton(Import, tr("导入"), QStringLiteral(":/import-nol-48x34.png"), SLOT(OnOpen()));
    m_btnSave =
        createButton(Save, tr("保存"), QStringLiteral(":/save-nol-48x34.png"), SLOT(OnSave()));
    m_btnDownload =
        createButton(Download, tr("下载"), QStringLiteral(":/download-icon-nol-48x34.png"),
                     SLOT(OnDownload()), QStringLiteral(":/down_dis_48x34.png"));
    // Play's disabled picture comes from showPlayLook(false) just below, which replaces this style
    // sheet.
    m_btnPlay = createButton(Play, tr("播放"), PlayPicture, SLOT(OnOline()));
    m_btnConnect = createButton(
        Connect, tr("连接"), QStringLiteral(":/connection-icon-nol-48x34.png"), SLOT(OnConncet()));
    m_btnDisconnect =
        createButton(Disconnect, tr("断开"), QStringLiteral(":/disconnect-icon-nol-48x34.png"),
                     SLOT(OnDisConnect()), QStringLiteral(":/disconnect_dis_48x34.png"));
    showPlayLook(false);

    // The buttons after a separator follow it.
    const int firstSeparator = FirstX + ButtonWidth * Download;
    addSeparator(firstSeparator, QStringLiteral(":/工具栏-分割线-1x18.png"));
    // E.g. the first separator is at 10 + 48*3 = 154, so Download moves to 164, Play to 212,
    // Connect to 260 and Disconnect to 308; the second separator lands at 356 and the flowchart
    // button at 366.
    for (int i = Download; i < ButtonCount; ++i)
        m_buttons[i]->move(firstSeparator + SeparatorWidth + ButtonWidth * (i - Download), 0);
    const int secondSeparator =
        firstSeparator + SeparatorWidth + ButtonWidth * (ButtonCount - Download);
    addSeparator(secondSeparator, QStringLiteral(":/gongjulan-fengexian-1x18.png"));

    m_btnToFlow = new QPushButton(this);
    m_btnToFlow->setGeometry(secondSeparator + SeparatorWidth, 0, ButtonWidth, Height);
    m_btnToFlow->setToolTip(tr("切换到流程图"));
    m_btnToFlow->setStyleSheet(
        QStringLiteral("QPushButton{border:none;background:transparent;"
                       "image:url(:/icon-liuchengtuqiehuan-48x34.png);}"
                       "QPushButton:hover{image:url(:/icon-liuchengtuqiehuan-hover-48x34.png);}"
                       "QPushButton:pressed{image:url(:/icon-liuchengtuqiehuan-pre-48x34.png);}"));
    connect(m_btnToFlow, SIGNAL(clicked()), this, SLOT(OnToFlow()));
    // F4 anywhere in the editor window, not only on the strip.
    auto* toFlowKey = new QShortcut(QKeySequence(Qt::Key_F4), this);
    toFlowKey->setContext(Qt::WindowShortcut);
    connect(toFlowKey, SIGNAL(activated()), this, SLOT(OnToFlow()));

    m_btnMore = new QPushButton(this);
    // width() is not final during construction; resizeEvent moves the button again.
    m_btnMore->setGeometry(width() - MoreRightGap, 0, MoreWidth, Height);
    m_btnMore->setStyleSheet(buttonStyle(QStringLiteral(":/gengduo-nol.png")));
    m_menu.addAction(tr("关于"), this, SLOT(OnAbout()));
    m_menu.setStyleSheet(QString::fromLatin1(MenuStyle));
    m_btnMore->setMenu(&m_menu);

    setLinkButtonsEnabled(false);
}

editactionstoolbar::~editactionstoolbar()
{
    // The menu is held by value; the button must not point at it while both go.
    m_btnMore->setMenu(nullptr);
    // Deleting a child also removes it from this widget's children, so QWidget's destructor does
    // not delete these seven buttons a second time.
    qDeleteAll(m_buttons);
}

QPushButton* editactionstoolbar::createButton(int index, const QString& toolTip,
                                              const QString& normal, const char* slot,
                                              const QString& disabled)
{
    auto* button = new QPushButton(this);
    // E.g. Save, index 2, lands at x = 10 + 48*2 = 106; indexes from Download on are moved again
    // by the constructor.
    button->setGeometry(FirstX + ButtonWidth * index, 0, ButtonWidth, Height);
    button->setToolTip(toolTip);
    button->setStyleSheet(buttonStyle(normal, disabled));
    // The slot is a SLOT() string, so a wrong name is only reported at run time and the click then
    // reaches nothing.
    connect(button, SIGNAL(clicked()), this, slot);
    m_buttons << button;
    return button;
}

void editactionstoolbar::addSeparator(int x, const QString& picture)
{
    auto* separator = new QLabel(this);
    separator->setGeometry(x, 0, SeparatorWidth, Height);
    separator->setAlignment(Qt::AlignCenter);
    separator->setPixmap(QPixmap(picture));
}

void editactionstoolbar::setLinkButtonsEnabled(bool enabled)
{
    // Connect is not touched and stays usable while unlinked.
    m_btnDownload->setEnabled(enabled);
    m_btnPlay->setEnabled(enabled);
    m_btnDisconnect->setEnabled(enabled);
}

void editactionstoolbar::showPlayLook(bool playing)
{
    if (playing)
    {
        m_btnPlay->setStyleSheet(buttonStyle(StopPicture));
        m_btnPlay->setToolTip(tr("停止"));
    }
    else
    {
        m_btnPlay->setStyleSheet(buttonStyle(PlayPicture, PlayDisabled));
        m_btnPlay->setToolTip(tr("播放"));
    }
}

void editactionstoolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
}

void editactionstoolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // E.g. at width 800 the button sits at 722 and ends at 790, 10 pixels from the edge.
    m_btnMore->move(width() - MoreRightGap, 0);
}

void editactionstoolbar::OnNew()
{
    emit newFileSignal();
}
void editactionstoolbar::OnOpen()
{
    emit openFileSignal();
}
void editactionstoolbar::OnSave()
{
    emit saveSignal();
}
void editactionstoolbar::OnDownload()
{
    emit downloadSignal();
}
void editactionstoolbar::OnAbout()
{
    emit aboutSignal();
}
void editactionstoolbar::OnToFlow()
{
    emit toFlowSignal();
}
void editactionstoolbar::OnConncet() {}
void editactionstoolbar::OnGetMotorsInfo()
{
    emit getmotorSignal();
}
void editactionstoolbar::OnSetMotorsInfo()
{
    emit setmotorsSignal();
}

// Each click flips the state and emits the new one: the first click shows Stop and emits true, and
// the next shows Play and emits false.
void editactionstoolbar::OnOline()
{
    m_playing = !m_playing;
    showPlayLook(m_playing);
    emit runOnlineSignal(m_playing);
}

// Resets the play look and state without emitting runOnlineSignal.
void editactionstoolbar::OnPlayEndSignal()
{
    showPlayLook(false);
    m_playing = false;
}

void editactionstoolbar::OnDisConnect()
{
    // Only the strip's own state changes; disconnectSignal is not emitted.
    OnHidnotconnectSignal();
}

// Play shows its play look again, m_playing is cleared, and Download, Play and Disconnect stay
// disabled until setLinkButtonsEnabled(true).
void editactionstoolbar::OnHidnotconnectSignal()
{
    showPlayLook(false);
    m_playing = false;
    setLinkButtonsEnabled(false);
}
