/*
 * The motion editor's main window shows a page table, a step table of times and a servo table of
 * angles, beside tiles and a dial for posing servos. All of these show one MotionData that the
 * window holds by reference and never owns. initTables builds the tables, delegates and tiles
 * before connectSignals wires them, so nothing it sets up fires a slot. Loading and resetting
 * refill the tables with m_syncEnabled off. File, download and leave commands from the toolbar go
 * to the host, which may be absent, so each use checks it first.
 */
#include "editactionwindow.h"

#include "delegate.h"
#include "delegate1.h"
#include "delegate2.h"
#include "duojiwidget.h"
#include "editactionstoolbar.h"
#include "ktdial.h"
#include "motionangles.h"
#include "motionblock.h"
#include "motiondata.h"
#include "motioneditorhost.h"
#include "motioneditorprompts.h"
#include "motioneditorstyles.h"
#include "motortableitem.h"
#include "ui_editactionwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QScrollBar>

using namespace motionangles;
namespace styles = motioneditorstyles;

namespace
{
constexpr int ToolBarHeight = 34;
constexpr int PollIntervalMs = 500;
constexpr int ServoWidgetWidth = 48;
constexpr int ServoWidgetHeight = 96;
constexpr int GridColumnWidth = 78;
constexpr int GridRowHeight = 116;
constexpr int GridMargin = 10;
constexpr int MinScrollWidth = 68;
constexpr int MaxServoTableHeight = 590;

// The table takes ownership of the item once setItem is called.
QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

// m_data is a reference, so the caller's MotionData must outlive the window.
editActionWindow::editActionWindow(MotionData& data, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::editActionWindow), m_data(data),
      m_copiedStep(blankActionStep(kCreationExecutionTime)),
      m_prompts(std::make_unique<MotionEditorPrompts>())
{
    ui->setupUi(this);
    // Single-shot: each start gives one timeout.
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(PollIntervalMs);
    initTables();
    // The data may have been loaded before the window was made (a project
    // opened first): the tables show what it holds from the start.
    showBlock();
}

editActionWindow::~editActionWindow()
{
    // Stopped first so no timeout arrives during teardown.
    m_pollTimer.stop();
    qDeleteAll(m_servoWidgets);
    m_servoWidgets.clear();
    delete ui;
    // The four delegates were made without a parent, so only this destructor deletes them.
    delete m_executionDelegate;
    delete m_waitDelegate;
    delete m_pageDelegate;
    delete m_angleDelegate;
}

void editActionWindow::setPrompts(std::unique_ptr<MotionEditorPrompts> prompts)
{
    // The prompts object held before is destroyed here.
    m_prompts = std::move(prompts);
}

bool editActionWindow::isModified() const
{
    return m_data.isModified();
}

MotionFile& editActionWindow::motionFile()
{
    return m_data.block();
}

// --- set-up ----------------------------------------------------------------------

void editActionWindow::initTables()
{
    // Made before connectSignals, which connects to it; resizeEvent gives it its geometry.
    m_toolBar = new editactionstoolbar(this);

    for (QGroupBox* box : {ui->groupBox, ui->groupBox_2, ui->groupBox_3, ui->groupBox_4})
        box->setStyleSheet(QString::fromLatin1(styles::GroupBox));
    for (QPushButton* button : {ui->btn_add, ui->btn_up, ui->btn_down, ui->btn_del, ui->btn_min,
                                ui->btn_zero, ui->btn_max})
        button->setStyleSheet(QString::fromLatin1(styles::TextButton));
    ui->spinBox_repeat->setStyleSheet(QString::fromLatin1(styles::SpinBox));
    ui->doubleSpinBox_rate->setStyleSheet(QString::fromLatin1(styles::SpinBox));
    ui->spinBox_repeat->setLocale(QLocale::c());
    ui->doubleSpinBox_rate->setLocale(QLocale::c());
    // The rate box is hidden together with its label but stays connected to OnSpinRateChanged.
    ui->doubleSpinBox_rate->hide();
    ui->label_2->hide();

    setupPageTable();
    setupStepTable();
    setupServoTable();

    ui->btn_addAngle->setStyleSheet(QString::fromLatin1(styles::AddAngleButton));
    ui->btn_reduceAngle->setStyleSheet(QString::fromLatin1(styles::ReduceAngleButton));
    ui->checkBox_torque->setStyleSheet(QString::fromLatin1(styles::TorqueOnBox));
    ui->checkBox_untorque->setStyleSheet(QString::fromLatin1(styles::TorqueOffBox));

    m_dial = new KTDial(ui->groupBox_5);
    m_dial->setGeometry(58, 0, 132, 132);

    createServoWidgets();
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->verticalScrollBar()->setStyleSheet(QString::fromLatin1(styles::ScrollBar));

    ui->lineEdit_Angle->setValidator(new QRegularExpressionValidator(
        QRegularExpression(angleInputPattern()), ui->lineEdit_Angle));

    // These selections run before connectSignals, so no selection slot fires; tile 1 is
    // highlighted to match servo row 0.
    ui->tableWidget_motor->setCurrentCell(0, AngleColumn);
    ui->tableWidget_page->setCurrentCell(0, PageNameColumn);
    m_servoWidgets.first()->setHighlighted(true);

    setPoseControlsEnabled(true);
    connectSignals();
}

void editActionWindow::setupPageTable()
{
    QTableWidget* table = ui->tableWidget_page;
    table->setColumnCount(4);
    table->setRowCount(int(MOTION_PAGE_COUNT));
    table->setHorizontalHeaderLabels({tr("序号"), tr("名称"), tr("下一页"), tr("退出页")});
    const int widths[] = {40, 116, 72, 72};
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, widths[column]);
    table->horizontalHeader()->setStyleSheet(QString::fromLatin1(styles::PageHeader));
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalScrollBar()->setStyleSheet(QString::fromLatin1(styles::ScrollBar));
    for (int row = 0; row < int(MOTION_PAGE_COUNT); ++row)
    {
        // Numbers are 1-based: row 0 shows "1".
        QTableWidgetItem* number = centredItem(QStringLiteral("%1").arg(row + 1));
        number->setBackground(styles::LabelGrey);
        // Only enabled, so the number can be neither selected nor edited.
        number->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, PageNumberColumn, number);
        table->setItem(row, PageNameColumn, centredItem(QString()));
        table->setItem(row, NextPageColumn, centredItem(QStringLiteral("%1").arg(0)));
        table->setItem(row, ExitPageColumn, centredItem(QStringLiteral("0")));
    }
    // One delegate covers every column; delegate1 picks the editor by column.
    m_pageDelegate = new delegate1;
    table->setItemDelegate(m_pageDelegate);
}

void editActionWindow::setupStepTable()
{
    QTableWidget* table = ui->tableWidget_action;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("步骤"), tr("执行时间"), tr("等待时间")});
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, 88);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setStyleSheet(QString::fromLatin1(styles::ColouredHeader).arg(24));
    table->setStyleSheet(QString::fromLatin1(styles::SelectingTable));
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two instances, one per time column; each still picks its range from the column index.
    m_executionDelegate = new delegate;
    m_waitDelegate = new delegate;
    table->setItemDelegateForColumn(ExecutionTimeColumn, m_executionDelegate);
    table->setItemDelegateForColumn(WaitTimeColumn, m_waitDelegate);
}

void editActionWindow::setupServoTable()
{
    QTableWidget* table = ui->tableWidget_motor;
    table->setColumnCount(4);
    table->setRowCount(int(MOTION_SERVO_COUNT));
    table->setHorizontalHeaderLabels(
        {tr("锁定"), tr("舵机\nID"), tr("3D机器人\n角度"), tr("实际机器人\n角度")});
    const int widths[] = {40, 88, 90, 100};
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, widths[column]);
    table->horizontalHeader()->setStyleSheet(QString::fromLatin1(styles::ColouredHeader).arg(48));
    table->setStyleSheet(QString::fromLatin1(styles::SelectingTable));
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalScrollBar()->setStyleSheet(QString::fromLatin1(styles::ScrollBar));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < int(MOTION_SERVO_COUNT); ++row)
    {
        // The box sits at a fixed spot in a plain holder widget; m_lockBoxes is indexed by row.
        auto* holder = new QWidget;
        auto* lock = new QCheckBox(holder);
        lock->setGeometry(13, 8, 14, 14);
        lock->setStyleSheet(QString::fromLatin1(styles::LockBox));
        // Every servo starts locked; a reset unchecks every box instead.
        lock->setChecked(true);
        connect(lock, SIGNAL(clicked()), this, SLOT(OnCheckBoxCheck()));
        m_lockBoxes << lock;
        table->setCellWidget(row, LockColumn, holder);

        QTableWidgetItem* id = centredItem(QStringLiteral("ID%1").arg(row + 1));
        id->setBackground(styles::IdGrey);
        // Without ItemIsEditable, the id and real-angle cells are read-only.
        id->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, ServoIdColumn, id);

        auto* angle = new motorTableItem(QStringLiteral("0.00"));
        angle->setTextAlignment(Qt::AlignCenter);
        angle->setData(Qt::UserRole, 0);
        angle->setBackground(styles::TimeBlue);
        table->setItem(row, AngleColumn, angle);

        QTableWidgetItem* real = centredItem(QString());
        real->setBackground(styles::WaitRose);
        real->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, RealAngleColumn, real);
    }
    m_angleDelegate = new delegate2;
    table->setItemDelegateForColumn(AngleColumn, m_angleDelegate);
    // Kept so refreshPoseEditing can restore the triggers after turning editing off.
    m_angleEditTriggers = table->editTriggers();
}

void editActionWindow::createServoWidgets()
{
    for (int i = 0; i < int(MOTION_SERVO_COUNT); ++i)
    {
        auto* widget = new duojiWidget(ui->scrollAreaWidgetContents);
        widget->setServoId(i + 1);
        // A provisional diagonal spot, e.g. servo 2 at (68, 116); layoutServoWidgets replaces it
        // on resize.
        widget->setGeometry(10 + 58 * i, 10 + 106 * i, ServoWidgetWidth, ServoWidgetHeight);
        m_servoWidgets << widget;
        connect(widget, SIGNAL(duojiValueChanged(int)), this, SLOT(OnDuojiValueChanged(int)));
    }
}

void editActionWindow::connectSignals()
{
    connect(ui->btn_add, SIGNAL(clicked()), this, SLOT(OnAddAction()));
    connect(ui->btn_del, SIGNAL(clicked()), this, SLOT(OnRemoveAction()));
    connect(ui->btn_up, SIGNAL(clicked()), this, SLOT(OnUpAction()));
    connect(ui->btn_down, SIGNAL(clicked()), this, SLOT(OnbtndownAction()));
    connect(m_toolBar, SIGNAL(toFlowSignal()), this, SLOT(OnToFlowSignal()));
    connect(m_toolBar, SIGNAL(downloadSignal()), this, SLOT(OndownloadSignal()));
    connect(m_toolBar, SIGNAL(connectSignal()), this, SLOT(OnconnectSignal()));
    connect(m_toolBar, SIGNAL(disconnectSignal()), this, SLOT(OndisconnectSignal()));
    connect(m_toolBar, SIGNAL(setmotorsSignal()), this, SLOT(OnsetmotorsSignal()));
    connect(m_toolBar, SIGNAL(getmotorSignal()), this, SLOT(OngetmotorSignal()));
    connect(m_toolBar, SIGNAL(runOnlineSignal(bool)), this, SLOT(OnRunOnlineSignal(bool)));
    connect(m_toolBar, SIGNAL(newFileSignal()), this, SLOT(OnNewFile()));
    connect(m_toolBar, SIGNAL(openFileSignal()), this, SLOT(OnOpenFile()));
    connect(m_toolBar, SIGNAL(saveSignal()), this, SLOT(OnSaveFile()));
    // The host is checked on each click; with no host the request is dropped.
    connect(m_toolBar, &editactionstoolbar::aboutSignal, this, [this] {
        if (m_host)
            m_host->showAbout();
    });
    connect(m_dial, SIGNAL(valueChanged(int)), this, SLOT(OnDialValueChanged(int)));
    connect(ui->lineEdit_Angle, SIGNAL(editingFinished()), this, SLOT(OnEditAngle()));
    connect(ui->btn_addAngle, SIGNAL(clicked()), this, SLOT(OnAddAngle()));
    connect(ui->btn_reduceAngle, SIGNAL(clicked()), this, SLOT(OnReduceAngle()));
    connect(ui->tableWidget_motor, SIGNAL(currentCellChanged(int, int, int, int)), this,
            SLOT(OnMotorWidgetSelChged(int, int, int, int)));
    connect(ui->tableWidget_page, SIGNAL(currentCellChanged(int, int, int, int)), this,
            SLOT(OnPageWidgetSelChged(int, int, int, int)));
    connect(ui->tableWidget_action, SIGNAL(currentCellChanged(int, int, int, int)), this,
            SLOT(OnActionWidgetSelChged(int, int, int, int)));
    // Connected after the slot above, so refreshPoseEditing runs once OnActionWidgetSelChged has
    // handled the new cell.
    connect(ui->tableWidget_action, &QTableWidget::currentCellChanged, this,
            &editActionWindow::refreshPoseEditing);
    connect(ui->tableWidget_motor, SIGNAL(cellChanged(int, int)), this,
            SLOT(OnMotorItemDataChged(int, int)));
    connect(ui->tableWidget_page, SIGNAL(cellChanged(int, int)), this,
            SLOT(OnPageItemDataChged(int, int)));
    connect(ui->tableWidget_action, SIGNAL(cellChanged(int, int)), this,
            SLOT(OnActionItemDataChged(int, int)));
    connect(ui->doubleSpinBox_rate, SIGNAL(valueChanged(double)), this,
            SLOT(OnSpinRateChanged(double)));
    connect(ui->spinBox_repeat, SIGNAL(valueChanged(int)), this, SLOT(OnSpinRepeatChanged(int)));
    connect(ui->btn_min, SIGNAL(clicked()), this, SLOT(OnBtnMin()));
    connect(ui->btn_zero, SIGNAL(clicked()), this, SLOT(OnBtnZero()));
    connect(ui->btn_max, SIGNAL(clicked()), this, SLOT(OnBtnMax()));
    connect(ui->checkBox_torque, SIGNAL(clicked()), this, SLOT(OnCheckBoxtorque()));
    connect(ui->checkBox_untorque, SIGNAL(clicked()), this, SLOT(OnCheckBoxUntorque()));
    connect(ui->tableWidget_motor->horizontalHeader(), SIGNAL(sectionPressed(int)), this,
            SLOT(OnSelectAll(int)));
    connect(&m_pollTimer, SIGNAL(timeout()), this, SLOT(OnTimerGetMotorsAngel()));
}

void editActionWindow::setPoseControlsEnabled(bool enabled)
{
    m_poseControlsEnabled = enabled;
    ui->checkBox_torque->setEnabled(enabled);
    ui->checkBox_untorque->setEnabled(enabled);
    // The torque-on box is checked on every call, whether the controls are enabled or not.
    ui->checkBox_torque->setChecked(true);
    refreshPoseEditing();
}

void editActionWindow::refreshPoseEditing()
{
    // An angle set with no step current would be shown but stored nowhere.
    const bool open = m_poseControlsEnabled && step();
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->btn_min, ui->btn_max, ui->btn_zero, ui->btn_addAngle, ui->btn_reduceAngle,
             ui->lineEdit_Angle, m_dial, ui->scrollAreaWidgetContents})
        control->setEnabled(open);
    // With editing closed no trigger opens an angle editor; reopening restores the saved triggers.
    ui->tableWidget_motor->setEditTriggers(open ? m_angleEditTriggers
                                                : QAbstractItemView::NoEditTriggers);
}

// --- layout ----------------------------------------------------------------------

void editActionWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_toolBar->setGeometry(0, 0, w, ToolBarHeight);

    // E.g. at height 700 the page group is 656 high and the page table 590.
    ui->groupBox->resize(ui->groupBox->width(), h - 44);
    ui->tableWidget_page->resize(ui->tableWidget_page->width(), ui->groupBox->height() - 66);

    QGroupBox* pose = ui->groupBox_4;
    const int poseWidth = pose->width();
    // Pinned to the right edge with a 10-pixel margin; its width stays the same.
    pose->setGeometry(w - poseWidth - 10, pose->y(), poseWidth, h - 44);
    ui->groupBox_5->move(ui->groupBox_5->x(), pose->height() - ui->groupBox_5->height() - 10);
    // The height is the dial group's y minus 66, capped at 590.
    ui->tableWidget_motor->resize(ui->tableWidget_motor->width(),
                                  qMin(ui->groupBox_5->y() - 66, MaxServoTableHeight));

    QGroupBox* steps = ui->groupBox_2;
    // The tile area takes the room between the step group and the pose group. E.g. 1200 - 10 - 300
    // - 340 - 30 = 520 for a step group at x 10 and 300 wide and a pose group 340 wide.
    const int scrollWidth = w - steps->x() - steps->width() - poseWidth - 30;
    ui->scrollArea->setGeometry(steps->x() + steps->width() + 10, steps->y(), scrollWidth, h - 44);
    // Below one tile column's width the area is hidden and the tiles are not laid out.
    ui->scrollArea->setVisible(scrollWidth >= MinScrollWidth);
    if (scrollWidth >= MinScrollWidth)
        layoutServoWidgets();
}

void editActionWindow::layoutServoWidgets()
{
    const int areaWidth = ui->scrollArea->width();
    // E.g. a width of 520 gives (520 - 20) / 78 = 6 columns; a narrow area still gets 1.
    const int columns = qMax((areaWidth - 20) / GridColumnWidth, 1);
    for (int i = 0; i < m_servoWidgets.size(); ++i)
        m_servoWidgets[i]->move((i % columns) * GridColumnWidth + GridMargin,
                                (i / columns) * GridRowHeight + GridMargin);
    const duojiWidget* last = m_servoWidgets.last();
    // Sized from the last tile so scrolling can reach it: a last tile in row 3 gives 3*116 + 10 +
    // 96 + 10 = 464.
    ui->scrollAreaWidgetContents->resize(areaWidth, last->y() + last->height() + GridMargin);
}

// --- load, append, reset and the file commands -----------------------------------------

void editActionWindow::refreshPageTable()
{
    QTableWidget* table = ui->tableWidget_page;
    // Showing a page's fields must not write them back: a name the editor
    // would not have written keeps its bytes.
    const QSignalBlocker quiet(table);
    for (int row = 0; row < int(MOTION_PAGE_COUNT); ++row)
    {
        const ActionPage& page = m_data.block().pages[row];
        table->item(row, PageNameColumn)->setText(pageName(page));
        table->item(row, NextPageColumn)->setText(QString::number(page.nextPage));
        table->item(row, ExitPageColumn)->setText(QString::number(page.exitPage));
    }
}

void editActionWindow::showPageAfresh(int row)
{
    // The page shown before keeps what it holds: no spin box value is stored.
    {
        const QSignalBlocker quiet(ui->tableWidget_page);
        ui->tableWidget_page->setCurrentCell(row, PageNameColumn);
    }
    // Calls the selection slot directly as from no previous cell (-1, -1), since the blocked
    // setCurrentCell emitted nothing.
    OnPageWidgetSelChged(row, PageNameColumn, -1, -1);
}

void editActionWindow::showBlock()
{
    // The flag stays off while the page table is refilled and page 1 made current, and is turned
    // back on after.
    m_syncEnabled = false;
    refreshPageTable();
    showPageAfresh(0);
    m_syncEnabled = true;
}

void editActionWindow::loadMotionFile(const QString& path, MotionSource source)
{
    // Only a file that cannot be opened leaves the tables as they were; any other result refreshes
    // them.
    if (m_data.load(path) == MotionData::LoadResult::CannotOpen)
        return;
    showBlock();
    // Set after showBlock: a user import counts as unsaved, and a file loaded any other way counts
    // as saved.
    m_data.setModified(source == MotionSource::UserImport);
}

void editActionWindow::appendMotionFile(const QString& path)
{
    // Goes to the data only; the tables are not refreshed here.
    m_data.appendToProject(path);
}

void editActionWindow::resetMotionData()
{
    // The data is reset first so refreshPageTable shows the reset pages.
    m_data.reset();
    m_syncEnabled = false;
    refreshPageTable();
    // The step table is emptied directly. Angles go back to "0", real angles are cleared and every
    // lock box is unchecked.
    ui->tableWidget_action->setRowCount(0);
    for (int row = 0; row < int(MOTION_SERVO_COUNT); ++row)
    {
        QTableWidgetItem* angle = ui->tableWidget_motor->item(row, AngleColumn);
        angle->setText(QStringLiteral("0"));
        angle->setData(Qt::UserRole, 0);
        ui->tableWidget_motor->item(row, RealAngleColumn)->setText(QString());
        m_lockBoxes[row]->setChecked(false);
    }
    // setAngle also highlights each tile.
    for (duojiWidget* widget : qAsConst(m_servoWidgets))
        widget->setAngle(0);
    // As a load does: the page's fields show the reset page, so no stale
    // value is stored into it when the user moves on.
    showPageAfresh(0);
    m_syncEnabled = true;
    // Cleared last, so the reset ends unmodified whatever the steps above did to the flag.
    m_data.setModified(false);
}

// True when the caller may discard the current motion: after a successful save through the host,
// or after No. False on Cancel, on a failed save, and when there is no host to save with.
bool editActionWindow::settleUnsavedMotion()
{
    switch (m_prompts->askSaveMotion(this))
    {
    case MotionEditorPrompts::SaveMotion::Cancel:
        return false;
    case MotionEditorPrompts::SaveMotion::Yes:
        // The motion data goes only once it is safely in the project file.
        if (!m_host || !m_host->saveProject())
            return false;
        m_data.setModified(false);
        return true;
    case MotionEditorPrompts::SaveMotion::No:
        return true;
    }
    // Reached only for a value outside the three cases.
    return false;
}

void editActionWindow::OnNewFile()
{
    // Unlike opening, this asks even when nothing is modified.
    if (settleUnsavedMotion())
        resetMotionData();
}

void editActionWindow::OnOpenFile()
{
    // The path comes first: a cancelled dialog, giving an empty path, ends here before any save
    // prompt.
    const QString path = m_prompts->askOpenPath(this);
    if (path.isEmpty() || (m_data.isModified() && !settleUnsavedMotion()))
        return;
    loadMotionFile(path, MotionSource::UserImport);
}

void editActionWindow::OnSaveFile()
{
    // The flag is cleared only when the host reports a successful save.
    if (m_host && m_host->saveProject())
        m_data.setModified(false);
}

void editActionWindow::OndownloadSignal()
{
    if (m_host)
        m_host->downloadProgram();
}

void editActionWindow::leaveEditor()
{
    // Hidden before the host is told, and the modified state is passed along.
    hide();
    if (m_host)
        m_host->returnToFlowchart(isModified());
}

void editActionWindow::OnToFlowSignal()
{
    leaveEditor();
}

void editActionWindow::closeEvent(QCloseEvent* event)
{
    // Only hidden: the main window keeps the editor and its data.
    event->ignore();
    leaveEditor();
}
