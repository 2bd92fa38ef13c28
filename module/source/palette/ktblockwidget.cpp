/*
 * Runs the block palette: a header coloured by category, a scroll area holding one panel, a row of
 * category buttons on the palette's top edge, and a trash overlay. Releasing a category button
 * rebuilds a BlockPanel for that group. Signals from blocks replace that panel with a numbers,
 * icons or texts panel whose choice is passed on, and a press on empty canvas brings the block
 * panel back. Old panels are hidden and deleted later. Each panel gets a callback that asks for a
 * canvas repaint only while the palette lives, and the program view's drag states drive the trash
 * overlay.
 */
#include "ktblockwidget.h"

#include "blockpanel.h"
#include "fonts.h"
#include "iconsets.h"
#include "iconspanel.h"
#include "ktlabel.h"
#include "numberspanel.h"
#include "panelbase.h"
#include "paletteblocks.h"
#include "textspanel.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

// Category button size and gap, with external linkage. layoutFolderButtons overwrites them from
// the screen size, and these starting values are the top of its ranges.
int folderButtonWidth = 180;
int folderButtonHeight = 64;
int folderButtonGap = 10;
// -1 stands for no state seen, so whatever state comes next is acted on.
int lastProgramMouseState = -1;

namespace
{
constexpr int HeaderHeight = 24;
constexpr int ScrollBarRoom = 16; // the horizontal scroll bar's height
constexpr int FolderButtonLeft = 6;
// Negative, so a wheel turned toward the user, with a delta of -120, moves the bar 48 to the
// right.
constexpr double WheelStep = -0.4;
constexpr int CaptionLabelCount = 36;

// Drag states the program view reports (mouseSignal).
enum ProgramMouseState
{
    // OnProgramMouse compares incoming states against these numbers, and a number with no case is
    // ignored.
    PressOnItem = 0,
    DragInsideCanvas = 1,
    Released = 2,
    DragBelowCanvas = 4,
    PaletteBlockDropped = 5,
    PressOnEmptyCanvas = 6,
};

// Panel types a block may ask for (showPanelSignal).
enum PanelType
{
    NoteNamesPanel = 1,
    ServoIdPanel = 2,
};

const char* const TrashClosedImage = ":/close.png";
const char* const TrashOpenImage = ":/open.png";

const QColor BlockModeBackground(QStringLiteral("#043c66"));
const QColor PopupModeBackground(QStringLiteral("#ebf6ff"));

const char* const ScrollAreaStyle =
    "QScrollBar:vertical {border: none; background: rgb(189,229,238);width: 16px;}"
    "QScrollBar::handle:vertical {background: rgb(0,152,179);min-height: 80px; border:none;}"
    "QScrollBar:horizontal  {border: none; background: rgb(189,229,238);height: 16px;}"
    "QScrollBar::handle:horizontal  {background: rgb(0,152,179);min-width: 80px; border:none;}";

const char* const VoicePanelStyle =
    "QPushButton{border-image:url(:/voice/voice_bg_nol_60x60 .png);background-color:transparent}"
    "QPushButton:pressed{border-image:url(:/voice/voice_bg_pre_60x60 .png);"
    "background-color:transparent}";
const char* const ExpressionPanelStyle =
    "QPushButton{border-image:url(:/expression/expression_bg_nol_60x60.png);"
    "background-color:transparent}"
    "QPushButton:pressed{border-image:url(:/expression/expression_bg_pre_60x60.png);"
    "background-color:transparent}";
const char* const ServoIdPanelStyle =
    "QPushButton{border-image:url(:/move/servo_id_nol_60x60.png);background-color:transparent}"
    "QPushButton:pressed{border-image:url(:/move/servo_id_pre_60x60.png);"
    "background-color:transparent}";

// Gives the texts "ID-01" to "ID-18".
constexpr int ServoIdCount = 18;

// Any group outside the four gives an empty colour.
QString headerColour(int group)
{
    switch (group)
    {
    case PaletteGroupAction:
        return QStringLiteral("#f94141");
    case PaletteGroupControl:
        return QStringLiteral("#f8b824");
    case PaletteGroupSound:
        return QStringLiteral("#6743fa");
    case PaletteGroupExpression:
        return QStringLiteral("#0594ff");
    default:
        return QString();
    }
}
} // namespace

// --- trash indicator --------------------------------------------------------

void KTBlockWidget::trashlabel::setImage(const QString& path)
{
    m_image = path;
    update();
}

void KTBlockWidget::trashlabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A half-transparent white veil covers the whole palette, and the picture, when it loads, is
    // centred on it.
    painter.fillRect(rect(), QColor(255, 255, 255, 125));
    const QPixmap picture(m_image);
    if (picture.isNull())
        return;
    painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
}

// --- metrics ------------------------------------------------------------------

int KTBlockWidget::scale(int v, int lo, int hi, int a, int b)
{
    if (hi <= lo)
        return a; // a degenerate range has no slope
    const int clamped = std::clamp(v, lo, hi);
    // A linear map with clamped input: v = 1600 in 1280..1920 onto 90..180 gives 90 + 90 * 320 /
    // 640 = 135.
    const int value = a + (b - a) * (clamped - lo) / (hi - lo);
    // The clamp keeps the result between a and b, whichever of them is larger.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

KTBlockWidget::FolderButtonMetrics KTBlockWidget::folderButtonMetrics(QSize available)
{
    // Width comes from screen width, and height and gap from screen height. At a height of 900 the
    // button height is 32 + 32 * 132 / 312 = 45 and the gap is 5 + 5 * 132 / 312 = 7.
    return {scale(available.width(), 1280, 1920, 90, 180),
            scale(available.height(), 768, 1080, 32, 64),
            scale(available.height(), 768, 1080, 5, 10)};
}

QStringList KTBlockWidget::noteNames()
{
    return {QStringLiteral("do (1)"), QStringLiteral("re (2)"), QStringLiteral("mi (3)"),
            QStringLiteral("fa (4)"), QStringLiteral("so (5)"), QStringLiteral("la (6)"),
            QStringLiteral("si (7)")};
}

QStringList KTBlockWidget::servoIdNames()
{
    QStringList names;
    for (int id = 1; id <= ServoIdCount; ++id)
        names << QString::asprintf("ID-%02d", id);
    return names;
}

// --- construction -------------------------------------------------------------

KTBlockWidget::KTBlockWidget(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f), m_trash(this)
{
    // The category buttons stand over the canvas, so they live in the main
    // window's central widget; without a main window they stay in the palette.
    if (auto* window = qobject_cast<QMainWindow*>(parent))
        m_folderHost = window->centralWidget();
    if (!m_folderHost)
        m_folderHost = parent ? parent : this;
    // Resets the shared state, so a state left by an earlier palette does not suppress the first
    // one.
    lastProgramMouseState = -1;
    initUI();
}

KTBlockWidget::~KTBlockWidget()
{
    // The buttons are children of the host, which may outlive the palette, so they are deleted
    // here. A button already gone reads as null, and deleting null does nothing.
    for (const QPointer<ktlabel>& button : qAsConst(m_folderButtons))
        delete button.data();
    m_folderButtons.clear();
    qDeleteAll(m_nameLabels);
    m_nameLabels.clear();
    delete m_scrollArea;
}

QList<ktlabel*> KTBlockWidget::folderButtons() const
{
    QList<ktlabel*> buttons;
    // Buttons already destroyed appear as null entries.
    for (const QPointer<ktlabel>& button : m_folderButtons)
        buttons << button.data();
    return buttons;
}

void KTBlockWidget::initUI()
{
    // Runs first, since the category buttons and the first block panel read the catalogue tables.
    buildPaletteTables();
    setAutoFillBackground(true);

    createFolderButtons();

    for (int i = 0; i < CaptionLabelCount; ++i)
    {
        auto* caption = new QLabel(this);
        caption->setFont(font12px());
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->hide();
        m_nameLabels.append(caption);
    }

    // The overlay is raised again each time it is shown, because the header and scroll area
    // created later stack above it.
    m_trash.setGeometry(rect());
    m_trash.raise();
    m_trash.hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setMinimumHeight(HeaderHeight);
    m_header->setMaximumHeight(HeaderHeight);
    layout->addWidget(m_header);
    // Needs the header made just above, which it colours for the first group.
    setGroup(PaletteGroupAction);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // The panel keeps the width relayout gave it, which is what lets the row scroll sideways.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->installEventFilter(this);
    // Wheel events reach the viewport, not the scroll area itself.
    m_scrollArea->viewport()->installEventFilter(this);
    m_scrollArea->setStyleSheet(QString::fromLatin1(ScrollAreaStyle));
    layout->addWidget(m_scrollArea);

    // Needs the scroll area and the group, both set above.
    rebuildBlockPanel();
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    update();
}

void KTBlockWidget::createFolderButtons()
{
    for (int i = 0; i < paletteCategories.size(); ++i)
    {
        const PaletteCategory& category = paletteCategories.at(i);
        auto* button = new ktlabel(category.label, m_folderHost);
        // Buttons run left to right: button i starts at (width + gap) * i + 6, so with 180 and 10
        // the third starts at 386.
        button->setGeometry((folderButtonWidth + folderButtonGap) * i + FolderButtonLeft, 0,
                            folderButtonWidth, folderButtonHeight);
        button->setPicture(category.normalIcon);
        button->setCategoryGroup(category.groupId);
        button->raise();
        connect(button, &QPushButton::released, this, &KTBlockWidget::onFolderRelease);
        m_folderButtons.append(button);
    }
    if (m_folderButtons.isEmpty())
        return;
    m_currentFolder = m_folderButtons.first();
    m_currentFolder->setPicture(paletteCategories.first().pressedIcon);
    m_currentFolder->setPressed(true);
}

// --- layout -------------------------------------------------------------------

void KTBlockWidget::layoutFolderButtons()
{
    // Without a primary screen, the sizes and places stay as they were.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const FolderButtonMetrics metrics = folderButtonMetrics(screen->availableSize());
    folderButtonWidth = metrics.width;
    folderButtonHeight = metrics.height;
    folderButtonGap = metrics.gap;

    // The buttons stand on the palette's top edge; standing alone, the palette
    // has nothing above it, so it makes room for them at its own top.
    int y = 0;
    if (m_folderHost == this)
    {
        if (layout())
            layout()->setContentsMargins(0, folderButtonHeight, 0, 0);
    }
    else if (m_folderHost)
    {
        // mapTo works only toward an ancestor, so otherwise the point goes through global
        // coordinates.
        const QPoint topLeft = m_folderHost->isAncestorOf(this)
                                   ? mapTo(m_folderHost, QPoint(0, 0))
                                   : m_folderHost->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
        // The buttons end at the palette's top: a palette at y 500 in the host with 64-high
        // buttons puts them at 436.
        y = topLeft.y() - folderButtonHeight;
    }
    for (int i = 0; i < m_folderButtons.size(); ++i)
    {
        ktlabel* button = m_folderButtons.at(i);
        if (!button)
            continue;
        button->setGeometry((folderButtonWidth + folderButtonGap) * i + FolderButtonLeft, y,
                            folderButtonWidth, folderButtonHeight);
        button->raise();
    }
}

int KTBlockWidget::panelHeight() const
{
    // Can be zero or negative for a small scroll area; the block and icon panels clamp a negative
    // height to 0.
    return m_scrollArea->height() - ScrollBarRoom;
}

void KTBlockWidget::setGroup(int g)
{
    m_group = g;
    m_header->setStyleSheet(QStringLiteral("background-color:%1").arg(headerColour(g)));
}

void KTBlockWidget::discardPanel()
{
    // takeWidget hands the panel back, so the scroll area no longer deletes it.
    QWidget* old = m_scrollArea->takeWidget();
    m_panel = nullptr;
    if (!old)
        return;
    // Later, not now: the panel may be inside its own event handler (a drag,
    // a click) when it is replaced.
    old->hide();
    old->deleteLater();
}

PanelBase::CanvasRepaint KTBlockWidget::canvasRepaint()
{
    // A panel may call it after it was replaced (at the end of a drag), so it
    // must not reach the palette once that is gone either.
    QPointer<KTBlockWidget> palette(this);
    // The pointer is captured by value, so each copy of the callback checks the palette anew.
    return [palette] {
        if (palette)
            emit palette->canvasRepaintWanted();
    };
}

void KTBlockWidget::rebuildBlockPanel()
{
    // Back to block mode, which paintEvent shows with the dark background.
    m_popupShown = false;
    discardPanel();
    auto* panel = new BlockPanel(m_group, m_scrollArea);
    panel->setCanvasRepaint(canvasRepaint());
    // Laid out before setWidget, so the scroll area gets the panel at its final size.
    panel->relayout(panelHeight());
    m_scrollArea->setWidget(panel);
    m_panel = panel;
    update();
}

// --- category buttons ----------------------------------------------------------

void KTBlockWidget::onFolderRelease()
{
    // With no sender, or one not in the list, the index stays -1 and nothing happens.
    auto* button = qobject_cast<ktlabel*>(sender());
    int index = -1;
    for (int i = 0; i < m_folderButtons.size(); ++i)
    {
        if (m_folderButtons.at(i) == button)
            index = i;
    }
    if (index < 0 || index >= paletteCategories.size())
        return;

    setGroup(paletteCategories.at(index).groupId);
    rebuildBlockPanel();

    if (m_currentFolder)
    {
        // The previous button gets back the normal picture of its own category.
        const int previous = m_folderButtons.indexOf(m_currentFolder);
        m_currentFolder->setPressed(false);
        if (previous >= 0 && previous < paletteCategories.size())
            m_currentFolder->setPicture(paletteCategories.at(previous).normalIcon);
    }
    m_currentFolder = button;
    button->setPressed(true);
    button->setPicture(paletteCategories.at(index).pressedIcon);

    for (const QPointer<ktlabel>& folder : qAsConst(m_folderButtons))
    {
        if (folder)
            folder->update();
    }
    update();
    emit canvasRepaintWanted();
}

// --- pop-up panels ------------------------------------------------------------

void KTBlockWidget::beginPopup()
{
    // Enters pop-up mode and closes the tracked pop-ups that are still alive; deleted ones read as
    // null and are skipped.
    m_popupShown = true;
    for (const QPointer<QWidget>& popup : qAsConst(m_popups))
    {
        if (popup)
            popup->close();
    }
    m_popups.clear();
}

void KTBlockWidget::showPopupPanel(PanelBase* panel)
{
    panel->setCanvasRepaint(canvasRepaint());
    m_scrollArea->setWidget(panel);
    m_panel = panel;
    // Row width is set before relayout, in the same order as the resize handling in eventFilter.
    panel->setRowWidth(m_scrollArea->width());
    panel->relayout(panelHeight());
    update();
}

void KTBlockWidget::OnShowNumKeyboardSignal(uint32_t p_numberOption)
{
    beginPopup();
    // The panel shown before is dropped first, so the new one takes its place in the scroll area.
    discardPanel();
    auto* panel = new NumbersPanel(p_numberOption, m_scrollArea);
    connect(panel, &NumbersPanel::SelectNumberSignal, this, &KTBlockWidget::SelectNumberSignal);
    showPopupPanel(panel);
}

void KTBlockWidget::OnShowVoiceSignal(int n)
{
    beginPopup();
    discardPanel();
    auto* panel =
        new IconsPanel(voiceIconSets.value(n), QString::fromLatin1(VoicePanelStyle), m_scrollArea);
    connect(panel, &IconsPanel::SelectNumberSignal, this, &KTBlockWidget::SelectNumberSignal);
    showPopupPanel(panel);
}

void KTBlockWidget::OnShowExpressionSignal(int n)
{
    beginPopup();
    discardPanel();
    auto* panel = new IconsPanel(expressionIconSets.value(n),
                                 QString::fromLatin1(ExpressionPanelStyle), m_scrollArea);
    connect(panel, &IconsPanel::SelectNumberSignal, this, &KTBlockWidget::SelectNumberSignal);
    showPopupPanel(panel);
}

void KTBlockWidget::onShowPanelSignal(int p_panelType, int p_paramId)
{
    beginPopup();
    // Kept for onServoIdParamEdited, which sends it back with the chosen index.
    m_paramId = p_paramId;
    TextsPanel* panel = nullptr;
    switch (p_panelType)
    {
    case NoteNamesPanel:
        discardPanel();
        panel =
            new TextsPanel(noteNames(), QString::fromLatin1(ExpressionPanelStyle), m_scrollArea);
        connect(panel, &TextsPanel::SelectNumberSignal, this, &KTBlockWidget::SelectNumberSignal);
        break;
    case ServoIdPanel:
        discardPanel();
        panel =
            new TextsPanel(servoIdNames(), QString::fromLatin1(ServoIdPanelStyle), m_scrollArea);
        // Servo ids go through onServoIdParamEdited, which adds the parameter id, while note names
        // go straight out.
        connect(panel, &TextsPanel::SelectNumberSignal, this, &KTBlockWidget::onServoIdParamEdited);
        break;
    default:
        // The current panel stays; only the mode (and background) changes.
        update();
        return;
    }
    showPopupPanel(panel);
}

void KTBlockWidget::onServoIdParamEdited(int p_Index)
{
    emit editParamSignal(m_paramId, p_Index);
}

// --- trash indicator ------------------------------------------------------------

void KTBlockWidget::OnProgramMouse(int state)
{
    // Repeated states are ignored, so each state changes the overlay once.
    if (state == lastProgramMouseState)
        return;
    lastProgramMouseState = state;
    switch (state)
    {
    case PressOnItem:
    case PaletteBlockDropped:
        m_trash.hide();
        break;
    case DragInsideCanvas:
        m_trash.setImage(QString::fromLatin1(TrashClosedImage));
        m_trash.show();
        m_trash.raise();
        break;
    case Released:
        m_trash.hide();
        // Forgets the state, so the next drag starts fresh even if it begins with the same state
        // as before.
        lastProgramMouseState = -1;
        break;
    case DragBelowCanvas:
        // Only swaps the picture; the overlay stays hidden unless DragInsideCanvas showed it.
        m_trash.setImage(QString::fromLatin1(TrashOpenImage));
        break;
    case PressOnEmptyCanvas:
        // In block mode the block panel stays as it is.
        if (m_popupShown)
            rebuildBlockPanel();
        break;
    default:
        break;
    }
}

// --- events --------------------------------------------------------------------

bool KTBlockWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool fromScrollArea =
        m_scrollArea && (watched == m_scrollArea || watched == m_scrollArea->viewport());
    // Events for other watched objects go to the base filter untouched.
    if (!fromScrollArea)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::Wheel)
    {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        // A sideways wheel reports only x, so x is used when y is zero.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        QScrollBar* bar = m_scrollArea->horizontalScrollBar();
        bar->setValue(bar->value() + static_cast<int>(delta * WheelStep));
        // The event is consumed, so the viewport never scrolls vertically by wheel.
        return true;
    }
    // Only the scroll area's own resize counts. Its event size is already the new size, and the
    // same ScrollBarRoom is taken off as in panelHeight.
    if (event->type() == QEvent::Resize && watched == m_scrollArea && m_panel)
    {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        m_panel->setRowWidth(size.width());
        m_panel->relayout(size.height() - ScrollBarRoom);
    }
    return QWidget::eventFilter(watched, event);
}

void KTBlockWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
}

void KTBlockWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pop-up panels sit on the light background and block panels on the dark one.
    const QColor colour = m_popupShown ? PopupModeBackground : BlockModeBackground;
    painter.fillRect(rect(), colour);
}

void KTBlockWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The category buttons live in another widget, so they must follow the palette when it moves.
    layoutFolderButtons();
}

void KTBlockWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the trash overlay covering the whole palette.
    m_trash.resize(size());
    layoutFolderButtons();
}
