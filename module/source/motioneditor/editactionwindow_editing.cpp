// The window's editing: pages, steps, angles and what each table cell writes.
#include "editactionwindow.h"

#include "duojiwidget.h"
#include "ktdial.h"
#include "motionangles.h"
#include "motionblock.h"
#include "motiondata.h"
#include "motioneditorstyles.h"
#include "ui_editactionwindow.h"

#include <QCheckBox>
#include <QKeyEvent>

#include <cmath>
#include <cstring>

using namespace motionangles;
namespace styles = motioneditorstyles;

namespace
{
constexpr int MaxSteps = int(MOTION_STEPS_PER_PAGE);

// Clamps the hundredths read from the text into the 16-bit field, so 70000 is stored as 65535 and
// a negative value as 0.
quint16 storedTime(const QString& text)
{
    return quint16(qBound(0, hundredthsFromText(text), 0xFFFF));
}
} // namespace

int editActionWindow::currentPage() const
{
    const int row = ui->tableWidget_page->currentRow();
    // Gives -1 when nothing is selected or the row lies beyond the page count.
    return row >= 0 && row < int(MOTION_PAGE_COUNT) ? row : -1;
}

int editActionWindow::currentStep() const
{
    const int row = ui->tableWidget_action->currentRow();
    // The row is bounded by both the table and MaxSteps, so a valid result indexes a step in the
    // page and a row in the table.
    return row >= 0 && row < ui->tableWidget_action->rowCount() && row < MaxSteps ? row : -1;
}

ActionPage* editActionWindow::page()
{
    const int row = currentPage();
    return row < 0 ? nullptr : &m_data.block().pages[row];
}

ActionStep* editActionWindow::step()
{
    ActionPage* current = page();
    const int row = currentStep();
    // Null whenever no page or no step is current; the callers use this as their test for whether
    // a step is being edited.
    return current && row >= 0 ? &current->steps[row] : nullptr;
}

void editActionWindow::markModified(bool changed)
{
    // Only ever sets the flag; an unchanged value never clears it.
    if (changed)
        m_data.setModified(true);
}

// --- pages and steps -------------------------------------------------------------

void editActionWindow::fillStepRow(int row, const ActionStep& step, bool twoDecimalTime)
{
    QTableWidget* table = ui->tableWidget_action;
    auto* label = new QTableWidgetItem(tr("步骤%1").arg(row + 1));
    label->setBackground(styles::LabelGrey);
    // The label cell lacks the editable flag, so only the two time columns take edits.
    label->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(row, StepLabelColumn, label);
    // Only OnAddAction asks for the two-decimal execution time; rows filled from the block use
    // secondsText.
    auto* execution = new QTableWidgetItem(twoDecimalTime ? secondsTwoDecimals(step.executionTime)
                                                          : secondsText(step.executionTime));
    execution->setTextAlignment(Qt::AlignCenter);
    execution->setBackground(styles::TimeBlue);
    table->setItem(row, ExecutionTimeColumn, execution);
    auto* wait = new QTableWidgetItem(secondsText(step.waitTime));
    wait->setTextAlignment(Qt::AlignCenter);
    wait->setBackground(styles::WaitRose);
    table->setItem(row, WaitTimeColumn, wait);
}

void editActionWindow::relabelSteps()
{
    QTableWidget* table = ui->tableWidget_action;
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem* label = table->item(row, StepLabelColumn))
            label->setText(tr("步骤%1").arg(row + 1));
}

void editActionWindow::OnPageWidgetSelChged(int row, int, int previousRow, int)
{
    if (row == previousRow)
        return;
    // Sync stays off while the tables are refilled, so the cell and dial changes this causes store
    // nothing.
    m_syncEnabled = false;
    MotionFile& block = m_data.block();
    // The spin boxes still show the page being left, so its repeat count and rate are stored there
    // first; a rate of 1.25 is kept as 125.
    if (previousRow >= 0 && previousRow < int(MOTION_PAGE_COUNT))
    {
        ActionPage& before = block.pages[previousRow];
        const quint8 repeat = quint8(ui->spinBox_repeat->value());
        const qint16 rate = qint16(std::lround(ui->doubleSpinBox_rate->value() * 100));
        markModified(before.repeatCount != repeat || before.executionRate != rate);
        before.repeatCount = repeat;
        before.executionRate = rate;
    }
    ui->tableWidget_action->setRowCount(0);
    if (row < 0 || row >= int(MOTION_PAGE_COUNT))
    {
        m_syncEnabled = true;
        refreshPoseEditing();
        return;
    }
    const ActionPage& shown = block.pages[row];
    // Rows are packed: table row n shows the nth step flagged in use.
    for (int s = 0; s < MaxSteps; ++s)
    {
        if (shown.steps[s].inUse != MOTION_STEP_IN_USE)
            continue;
        const int at = ui->tableWidget_action->rowCount();
        ui->tableWidget_action->insertRow(at);
        fillStepRow(at, shown.steps[s], false);
    }
    // Setting the spin boxes reaches their handlers with the new page already current; they write
    // back the same values, so nothing is marked modified.
    ui->spinBox_repeat->setValue(shown.repeatCount);
    ui->doubleSpinBox_rate->setValue(shown.executionRate / 100.0);
    if (ui->tableWidget_action->rowCount() > 0)
    {
        // Shown once, below, whether or not the page has steps.
        const QSignalBlocker quiet(ui->tableWidget_action);
        ui->tableWidget_action->setCurrentCell(0, ExecutionTimeColumn);
    }
    OnActionWidgetSelChged(0, 0, -1, -1);
    m_syncEnabled = true;
    // The blocked selection change never announced the new step, so the pose controls are
    // refreshed here.
    refreshPoseEditing(); // the first step became current unannounced
}

void editActionWindow::OnActionWidgetSelChged(int row, int, int previousRow, int)
{
    if (row == previousRow || !page() || row < 0 || row >= MaxSteps)
        return;
    m_syncEnabled = false;
    const ActionStep& shown = page()->steps[row];
    for (int i = 1; i <= int(MOTION_SERVO_COUNT); ++i)
    {
        // servo = i % count visits rows 1 to count-1 and then row 0; setting m_currentServo to 0
        // before making row 0 current makes OnMotorWidgetSelChged return at once.
        const int servo = i % int(MOTION_SERVO_COUNT); // rows 1..19, then row 0
        if (servo == 0)
        {
            m_currentServo = 0;
            ui->tableWidget_motor->setCurrentCell(0, AngleColumn);
        }
        setAngleCell(servo, positionToCentidegrees(shown.positions[servo]));
    }
    for (int i = 0; i < m_servoWidgets.size(); ++i)
        m_servoWidgets[i]->setAngle(positionToCentidegrees(shown.positions[i]));
    // The dial follows servo 0, since its row has just become current.
    const int first = positionToCentidegrees(shown.positions[0]);
    if (m_dial->value() != first)
        m_dial->setValue(first);
    ui->lineEdit_Angle->setText(ui->tableWidget_motor->item(0, AngleColumn)->text());
    m_syncEnabled = true;
    // Sync is back on before the pose is sent; during online play the robot already runs the
    // steps, so nothing is sent.
    if (!m_onlinePlaying)
        OnsetmotorsSignal();
}

void editActionWindow::OnAddAction()
{
    QTableWidget* table = ui->tableWidget_action;
    ActionPage* current = page();
    if (table->rowCount() >= MaxSteps || !current)
        return;
    table->insertRow(table->rowCount());
    const int count = table->rowCount();
    // The first step is only flagged in use; any later one copies the previous step whole, so with
    // 3 rows the new steps[3] starts as a copy of steps[2].
    if (count == 1)
        current->steps[0].inUse = MOTION_STEP_IN_USE;
    else
        current->steps[count - 1] = current->steps[count - 2];
    fillStepRow(count - 1, current->steps[count - 1], true);
    markModified(true);
}

void editActionWindow::OnRemoveAction()
{
    QTableWidget* table = ui->tableWidget_action;
    ActionPage* current = page();
    const int removed = currentStep();
    if (table->rowCount() == 0 || !current || removed < 0)
        return;
    // The steps move up before the row goes; the current row then holds
    // another step, whose pose is shown.
    const int remaining = table->rowCount() - 1;
    // Removing step 1 of 5: remaining is 4, steps 2 to 4 move to 1 to 3, and steps[4] is blanked.
    for (int k = removed; k < remaining; ++k)
        current->steps[k] = current->steps[k + 1];
    ActionStep& freed = current->steps[remaining];
    freed = blankActionStep(1);
    table->removeRow(removed);
    // After removeRow another row may be current; passing -1 as previousRow forces its pose to be
    // shown.
    if (currentStep() >= 0)
        OnActionWidgetSelChged(currentStep(), StepLabelColumn, -1, -1);
    // When the page has no steps left, every servo picture goes back to 0.
    if (remaining == 0)
        for (duojiWidget* widget : qAsConst(m_servoWidgets))
            widget->setAngle(0);
    relabelSteps();
    markModified(true);
}

void editActionWindow::swapStepWith(int row, int other)
{
    // Callers check that a page is current and that both rows exist.
    ActionPage& current = *page();
    std::swap(current.steps[row], current.steps[other]);
    QTableWidget* table = ui->tableWidget_action;
    // Only the time cells are swapped; the labels stay, since they number rows, not steps.
    for (int column : {ExecutionTimeColumn, WaitTimeColumn})
    {
        const QString moving = table->item(row, column)->text();
        table->item(row, column)->setText(table->item(other, column)->text());
        table->item(other, column)->setText(moving);
    }
    // Making the moved row current fires the selection change, which shows its pose.
    table->setCurrentCell(other, StepLabelColumn);
    markModified(true);
}

void editActionWindow::OnUpAction()
{
    const int row = currentStep();
    if (page() && row >= 1)
        swapStepWith(row, row - 1);
}

void editActionWindow::OnbtndownAction()
{
    const int row = currentStep();
    if (page() && row >= 0 && row < ui->tableWidget_action->rowCount() - 1)
        swapStepWith(row, row + 1);
}

void editActionWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Ctrl combinations with a current step are taken; anything else goes to the default
    // handling.
    if (event->modifiers() != Qt::ControlModifier || !step())
    {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_C)
    {
        // The copy holds the whole step, both times and every servo position.
        m_copiedStep = *step();
        return;
    }
    if (event->key() != Qt::Key_V)
    {
        QMainWindow::keyPressEvent(event);
        return;
    }
    QTableWidget* table = ui->tableWidget_action;
    if (m_copiedStep.inUse != MOTION_STEP_IN_USE || table->rowCount() >= MaxSteps)
        return;
    ActionPage& current = *page();
    const int row = currentStep();
    const int count = table->rowCount();
    // Steps after the current one move down from the end, so none is overwritten: with 3 rows and
    // row 0 current, steps[2] goes to 3, steps[1] to 2, and the copy lands in steps[1].
    for (int k = count - 1; k > row; --k)
        current.steps[k + 1] = current.steps[k];
    current.steps[row + 1] = m_copiedStep;
    table->insertRow(row + 1);
    // The pasted row is inserted below the current one without becoming current.
    fillStepRow(row + 1, m_copiedStep, false);
    relabelSteps();
    markModified(true);
}

void editActionWindow::OnRunOnlineStateSignal(int pageRow, int stepRow)
{
    // On the current page the reported step is selected; on any other page only the page is
    // switched, which rebuilds the step list.
    if (pageRow == currentPage() && pageRow >= 0 && stepRow >= 0 &&
        stepRow < ui->tableWidget_action->rowCount())
        ui->tableWidget_action->setCurrentCell(stepRow, StepLabelColumn);
    else if (pageRow >= 0 && pageRow < int(MOTION_PAGE_COUNT))
        ui->tableWidget_page->setCurrentCell(pageRow, PageNameColumn);
}

void editActionWindow::OnSpinRateChanged(double value)
{
    if (ActionPage* current = page())
    {
        // The rate is kept in hundredths: 1.5 is stored as 150.
        const qint16 rate = qint16(std::lround(value * 100));
        markModified(current->executionRate != rate);
        current->executionRate = rate;
    }
}

void editActionWindow::OnSpinRepeatChanged(int value)
{
    if (ActionPage* current = page())
    {
        markModified(current->repeatCount != quint8(value));
        current->repeatCount = quint8(value);
    }
}

// --- angles ------------------------------------------------------------------------

void editActionWindow::setAngleCell(int row, int centidegrees)
{
    QTableWidgetItem* cell = ui->tableWidget_motor->item(row, AngleColumn);
    // The text is for display; the UserRole holds the same angle in centidegrees, which the dial,
    // the selection and the comparisons read.
    cell->setText(angleText(centidegrees));
    cell->setData(Qt::UserRole, centidegrees);
}

void editActionWindow::highlightOnly(int servo)
{
    for (int i = 0; i < m_servoWidgets.size(); ++i)
        m_servoWidgets[i]->setHighlighted(i == servo);
}

void editActionWindow::setCurrentAngle(int centidegrees)
{
    // Without a current step the angle would have nowhere to go.
    if (!m_syncEnabled || !step())
        return;
    m_data.setModified(true);
    // The field and the dial are set only when they differ, so the dial's own change signal
    // re-entering here finds them equal and goes no further.
    if (angleFromText(ui->lineEdit_Angle->text()) != centidegrees)
        ui->lineEdit_Angle->setText(angleText(centidegrees));
    if (m_dial->value() != centidegrees)
        m_dial->setValue(centidegrees);
    // Without a valid servo only the field and the dial move.
    if (m_currentServo < 0 || m_currentServo >= int(MOTION_SERVO_COUNT))
        return;
    m_servoWidgets[m_currentServo]->setAngle(centidegrees);
    highlightOnly(m_currentServo);
    QTableWidgetItem* cell = ui->tableWidget_motor->item(m_currentServo, AngleColumn);
    // Setting the text fires OnMotorItemDataChged, which stores the position; that handler updates
    // the UserRole before it calls back here, so the comparison then finds them equal and the cell
    // is not rewritten.
    if (cell->data(Qt::UserRole).toInt() != centidegrees)
    {
        // The text's cell change writes the position into the step.
        cell->setText(angleText(centidegrees));
        cell->setData(Qt::UserRole, centidegrees);
        ui->tableWidget_motor->setCurrentCell(m_currentServo, AngleColumn);
    }
}

void editActionWindow::OnSlideValueChanged(int value)
{
    const int row = ui->tableWidget_motor->currentRow();
    if (row >= 0)
        ui->tableWidget_motor->item(row, AngleColumn)
            ->setText(tr("%1").arg(value / 100.0, 0, 'g', 6));
}

void editActionWindow::OnDialValueChanged(int value)
{
    setCurrentAngle(value);
}

void editActionWindow::OnDuojiValueChanged(int value)
{
    // Finds which servo picture sent the signal; a sender outside the list gives -1.
    const int index = m_servoWidgets.indexOf(qobject_cast<duojiWidget*>(sender()));
    // A step being shown moves every dial; only a user's turn picks the servo.
    if (index < 0 || !m_syncEnabled)
        return;
    // Only while torque is on does turning a picture's dial pick its servo; otherwise the angle
    // goes to the servo already current.
    if (m_torqueOn)
        m_currentServo = index;
    setCurrentAngle(value);
}

void editActionWindow::OnEditAngle()
{
    setCurrentAngle(angleFromText(ui->lineEdit_Angle->text()));
}

void editActionWindow::OnAddAngle()
{
    const int value = m_dial->value() + AngleStep;
    // Steps by AngleStep only while the result stays inside the dial's range; a press that would
    // pass it does nothing.
    if (value <= m_dial->maximum())
        setCurrentAngle(value);
}

void editActionWindow::OnReduceAngle()
{
    const int value = m_dial->value() - AngleStep;
    if (value >= m_dial->minimum())
        setCurrentAngle(value);
}

void editActionWindow::OnBtnMin()
{
    setCurrentAngle(MinAngle);
}
void editActionWindow::OnBtnZero()
{
    setCurrentAngle(0);
}
void editActionWindow::OnBtnMax()
{
    setCurrentAngle(MaxAngle);
}

void editActionWindow::OnMotorWidgetSelChged(int, int, int, int)
{
    const int row = ui->tableWidget_motor->currentRow();
    // The arguments are ignored; the table's current row decides, and a row that is already
    // current changes nothing.
    if (m_currentServo == row)
        return;
    // With torque off the current servo stays put, and the highlight remains on it.
    if (m_torqueOn)
        m_currentServo = row;
    highlightOnly(m_currentServo);
    // A row of -1 (no selection) leaves the dial as it is.
    if (m_currentServo < 0 || m_currentServo >= int(MOTION_SERVO_COUNT))
        return;
    const int angle =
        ui->tableWidget_motor->item(m_currentServo, AngleColumn)->data(Qt::UserRole).toInt();
    if (m_dial->value() != angle)
        m_dial->setValue(angle);
}

// --- cell changes ------------------------------------------------------------------

void editActionWindow::OnMotorItemDataChged(int row, int column)
{
    ActionStep* current = step();
    // Only user edits of the angle column are taken, and only while a step is current and sync is
    // on.
    if (!m_syncEnabled || !current || column != AngleColumn || row < 0 ||
        row >= int(MOTION_SERVO_COUNT))
        return;
    if (m_torqueOn)
        m_currentServo = row;
    QTableWidgetItem* cell = ui->tableWidget_motor->item(row, AngleColumn);
    const int value = angleFromText(cell->text());
    // The UserRole is updated before setCurrentAngle runs, so that function sees the cell as
    // current and does not rewrite it.
    if (cell->data(Qt::UserRole).toInt() != value)
        cell->setData(Qt::UserRole, value);
    setCurrentAngle(value);
    const qint16 position = centidegreesToPosition(value);
    markModified(current->positions[row] != position);
    current->positions[row] = position;
}

void editActionWindow::OnPageItemDataChged(int row, int column)
{
    if (row < 0 || row >= int(MOTION_PAGE_COUNT))
        return;
    ActionPage& edited = m_data.block().pages[row];
    const QString text = ui->tableWidget_page->item(row, column)->text();
    // The page is copied and compared bytewise afterwards, so a change in the name, next page or
    // exit page marks the data modified.
    const ActionPage before = edited;
    switch (column)
    {
    case PageNameColumn:
        setPageName(edited, text);
        break;
    case NextPageColumn:
        // Text that is not a number gives 0, and values above 255 wrap, so 300 is stored as 44.
        edited.nextPage = quint8(text.toInt());
        break;
    case ExitPageColumn:
        edited.exitPage = quint8(text.toInt());
        break;
    // Other columns, such as the page number, store nothing.
    default:
        return;
    }
    markModified(std::memcmp(&before, &edited, sizeof before) != 0);
}

void editActionWindow::OnActionItemDataChged(int row, int column)
{
    ActionPage* current = page();
    if (!current || row < 0 || row >= MaxSteps)
        return;
    QTableWidgetItem* cell = ui->tableWidget_action->item(row, column);
    if (!cell)
        return;
    ActionStep& edited = current->steps[row];
    // Both time columns go through the same clamp; an edit in any other column stores nothing.
    const quint16 time = storedTime(cell->text());
    if (column == ExecutionTimeColumn)
    {
        markModified(edited.executionTime != time);
        edited.executionTime = time;
    }
    else if (column == WaitTimeColumn)
    {
        markModified(edited.waitTime != time);
        edited.waitTime = time;
    }
}

void editActionWindow::OnSelectAll(int section)
{
    if (section != LockColumn)
        return;
    // If any box is unchecked, all boxes become checked; otherwise all are cleared.
    bool anyUnchecked = false;
    for (const QCheckBox* box : qAsConst(m_lockBoxes))
        anyUnchecked = anyUnchecked || !box->isChecked();
    for (QCheckBox* box : qAsConst(m_lockBoxes))
        box->setChecked(anyUnchecked);
    const quint32 mask = anyUnchecked ? kAllServos : 0u;
    bool changed = false;
    // The mask applies to every step of every page, not just the current page.
    for (ActionPage& each : m_data.block().pages)
        for (ActionStep& s : each.steps)
        {
            changed = changed || s.servoMask != mask;
            s.servoMask = mask;
        }
    markModified(changed);
}

void editActionWindow::OnCheckBoxCheck()
{
    // A box's index is its bit, so bit 0 is servo id 1.
    const int bit = m_lockBoxes.indexOf(qobject_cast<QCheckBox*>(sender()));
    if (bit < 0)
        return;
    const bool checked = m_lockBoxes[bit]->isChecked();
    bool changed = false;
    for (ActionPage& each : m_data.block().pages)
        for (ActionStep& s : each.steps)
        {
            // The bit is set or cleared in every step of every page: checking bit 3 turns a mask
            // of 0x5 into 0xD.
            const quint32 mask =
                checked ? (s.servoMask | (1u << bit)) : (s.servoMask & ~(1u << bit));
            changed = changed || s.servoMask != mask;
            s.servoMask = mask;
        }
    markModified(changed);
}
