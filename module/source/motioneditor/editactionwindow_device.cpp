// The window's half of the live link to the robot: torque, reading angles,
// sending the current step's pose, and taking angle replies into the step.
#include "editactionwindow.h"

#include "devicecommands.h"
#include "duojiwidget.h"
#include "editactionstoolbar.h"
#include "ktdial.h"
#include "motionangles.h"
#include "motiondata.h"
#include "ui_editactionwindow.h"

#include <QCheckBox>

// Lock box i stands for servo id i + 1, so the ids are 1-based and ascending, and the torque and
// angle-read commands go only to servos whose box is ticked.
QList<int> editActionWindow::lockedServoIds() const
{
    QList<int> ids;
    for (int i = 0; i < m_lockBoxes.size(); ++i)
        if (m_lockBoxes[i]->isChecked())
            ids << i + 1;
    return ids;
}

void editActionWindow::sendPayloads(const QList<QByteArray>& payloads)
{
    emit devicePayloads(payloads);
}

void editActionWindow::OnCheckBoxtorque()
{
    m_torqueOn = true;
    QList<QByteArray> payloads;
    for (int id : lockedServoIds())
        payloads << devicecommands::torque(id, true);
    sendPayloads(payloads);
    // Real angles are shown only while torque is off, so turning it on blanks that column on every
    // servo row.
    for (int row = 0; row < int(MOTION_SERVO_COUNT); ++row)
        ui->tableWidget_motor->item(row, RealAngleColumn)->setText(QString());
    m_syncEnabled = true;
}

void editActionWindow::OnCheckBoxUntorque()
{
    m_torqueOn = false;
    // With sync off, the dial, the angle field and angle-cell edits leave the step alone until
    // torque is back on or playback ends.
    m_syncEnabled = false;
    QList<QByteArray> payloads;
    for (int id : lockedServoIds())
        payloads << devicecommands::torque(id, false);
    sendPayloads(payloads);
    // The poll timer's timeout is expected to reach OnTimerGetMotorsAngel, which keeps rearming it
    // while torque stays off.
    m_pollTimer.start(); // restarts a pending poll: one timer at a time
}

// Each tick asks the locked servos for their angles; while torque is off it rearms the timer, and
// once torque is on it ends the polling by resending the torque-on commands and clearing the
// real-angle column.
void editActionWindow::OnTimerGetMotorsAngel()
{
    OngetmotorSignal();
    if (!m_torqueOn)
        m_pollTimer.start();
    else
        OnCheckBoxtorque();
}

void editActionWindow::OngetmotorSignal()
{
    QList<QByteArray> payloads;
    for (int id : lockedServoIds())
        payloads << devicecommands::readAngle(id);
    sendPayloads(payloads);
}

void editActionWindow::OnsetmotorsSignal()
{
    // Sends nothing without a current step; the whole pose goes as one payload.
    if (const ActionStep* current = step())
        sendPayloads({devicecommands::setMotors(*current)});
}

void editActionWindow::OnRecvDataSignal()
{
    // No transport delivers replies in this program.
    takeReplies({});
}

void editActionWindow::takeReplies(const QList<QByteArray>& replies)
{
    // Sync is switched off so that filling the table and dial does not feed back into
    // setCurrentAngle, and it is restored rather than forced on, since torque-off mode keeps it
    // off.
    const bool wasSyncing = m_syncEnabled;
    m_syncEnabled = false;
    for (const QByteArray& reply : replies)
    {
        devicecommands::AngleReply angle;
        if (!devicecommands::parseAngleReply(reply, angle))
            continue;
        const int index = angle.servoId - 1;
        // Single precision and truncation, as the robot computes positions.
        const float degrees = angle.degrees;
        if (ActionStep* current = step())
        {
            // The angle is converted to a step position at 888/300 = 2.96 counts a degree, falling
            // as degrees rise: 0 gives 512, and 30 gives int(423.2) = 423.
            const auto position = qint16(int(512.0f - degrees * 888.0f / 300.0f));
            markModified(current->positions[index] != position);
            current->positions[index] = position;
        }
        const int centidegrees = int(degrees * 100.0f);
        m_servoWidgets[index]->setAngle(centidegrees);
        const QString text = QString::asprintf("%.02f", double(degrees));
        // The real-angle column is filled only while torque is off; the angle cell always takes
        // the reading.
        ui->tableWidget_motor->item(index, RealAngleColumn)->setText(m_torqueOn ? QString() : text);
        QTableWidgetItem* cell = ui->tableWidget_motor->item(index, AngleColumn);
        cell->setText(text);
        cell->setData(Qt::UserRole, centidegrees);
    }
    // After all replies the selected servo's angle is copied into the field and the dial; with
    // sync off, the dial's change stores nothing.
    const int row = ui->tableWidget_motor->currentRow();
    if (row >= 0)
    {
        const QTableWidgetItem* cell = ui->tableWidget_motor->item(row, AngleColumn);
        ui->lineEdit_Angle->setText(cell->text());
        m_dial->setValue(cell->data(Qt::UserRole).toInt());
    }
    m_syncEnabled = wasSyncing;
}

void editActionWindow::OnHidnotConnectSignal()
{
    // Both ends of online play do the same: sync back on, and the play flag cleared so that
    // choosing a step sends its pose again.
    m_syncEnabled = true;
    m_onlinePlaying = false;
    m_toolBar->OnHidnotconnectSignal();
    setPoseControlsEnabled(true);
}

void editActionWindow::OnPlayEndSignal()
{
    m_syncEnabled = true;
    m_onlinePlaying = false;
    m_toolBar->OnPlayEndSignal();
    setPoseControlsEnabled(true);
}

void editActionWindow::OnuploadSignal() {}
void editActionWindow::OnconnectSignal() {}
void editActionWindow::OndisconnectSignal() {}
void editActionWindow::OnRunOnlineSignal(bool) {}
