#pragma once

#include "motion_file.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <memory>

class KTDial;
class MotionData;
class MotionEditorHost;
class MotionEditorPrompts;
class QCheckBox;
class delegate;
class delegate1;
class delegate2;
class duojiWidget;
class editactionstoolbar;

namespace Ui
{
class editActionWindow;
}

// The servo motion editor: pick one of the 128 pages, edit its steps (add,
// remove, move, copy and paste, times) and pose each step with the servo
// table, the dials and the angle field. The window edits the project's motion
// data in place; saving and downloading go through the host.
class editActionWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum PageColumn
    {
        PageNumberColumn,
        PageNameColumn,
        NextPageColumn,
        ExitPageColumn,
    };
    enum StepColumn
    {
        StepLabelColumn,
        ExecutionTimeColumn,
        WaitTimeColumn,
    };
    enum ServoColumn
    {
        LockColumn,
        ServoIdColumn,
        AngleColumn,
        RealAngleColumn,
    };

    // The data and the host outlive the window.
    explicit editActionWindow(MotionData& data, QWidget* parent = nullptr);
    ~editActionWindow() override;

    void setHost(MotionEditorHost* host) { m_host = host; }
    void setPrompts(std::unique_ptr<MotionEditorPrompts> prompts);

    // A project just opened is saved as it stands; a motion the user imports
    // into the editor is an edit the project still has to save.
    enum class MotionSource
    {
        OpenedProject,
        UserImport,
    };
    void loadMotionFile(const QString& path, MotionSource source);
    void appendMotionFile(const QString& path);
    void resetMotionData();
    bool canDownload() const { return true; }
    void prepareDownload() {}
    bool isModified() const;
    MotionFile& motionFile();

    // Centidegrees through the one road a user's angle takes into the block.
    void setCurrentAngle(int centidegrees);
    int currentServo() const { return m_currentServo; }
    bool isSyncEnabled() const { return m_syncEnabled; }
    bool isTorqueOn() const { return m_torqueOn; }
    const ActionStep& copiedStep() const { return m_copiedStep; }
    QTimer* pollTimer() { return &m_pollTimer; }

    // Reply handling for a list of angle replies from the robot.
    void takeReplies(const QList<QByteArray>& replies);

    editactionstoolbar* toolBar() const { return m_toolBar; }
    KTDial* dial() const { return m_dial; }
    const QList<duojiWidget*>& servoWidgets() const { return m_servoWidgets; }
    const QList<QCheckBox*>& lockBoxes() const { return m_lockBoxes; }

    // Lays the servo pictures out in a grid as wide as the scroll area.
    void layoutServoWidgets();

signals:
    // Every device command's payloads, in servo order. No transport carries
    // them in this program; this is where one would attach.
    void devicePayloads(const QList<QByteArray>& payloads);

public slots:
    void OnAddAction();
    void OnRemoveAction();
    void OnUpAction();
    void OnbtndownAction();
    void OnSlideValueChanged(int value);
    void OnToFlowSignal();
    void OndownloadSignal();
    void OnuploadSignal();
    void OnconnectSignal();
    void OndisconnectSignal();
    void OnsetmotorsSignal();
    void OngetmotorSignal();
    void OnRunOnlineSignal(bool playing);
    void OnRecvDataSignal();
    void OnRunOnlineStateSignal(int page, int step);
    void OnHidnotConnectSignal();
    void OnPlayEndSignal();
    void OnDialValueChanged(int value);
    void OnDuojiValueChanged(int value);
    void OnEditAngle();
    void OnAddAngle();
    void OnReduceAngle();
    void OnMotorWidgetSelChged(int row, int column, int previousRow, int previousColumn);
    void OnPageWidgetSelChged(int row, int column, int previousRow, int previousColumn);
    void OnActionWidgetSelChged(int row, int column, int previousRow, int previousColumn);
    void OnMotorItemDataChged(int row, int column);
    void OnPageItemDataChged(int row, int column);
    void OnActionItemDataChged(int row, int column);
    void OnSpinRateChanged(double value);
    void OnSpinRepeatChanged(int value);
    void OnBtnMin();
    void OnBtnZero();
    void OnBtnMax();
    void OnCheckBoxtorque();
    void OnCheckBoxUntorque();
    void OnNewFile();
    void OnOpenFile();
    void OnSaveFile();
    void OnSelectAll(int section);
    void OnCheckBoxCheck();
    void OnTimerGetMotorsAngel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initTables();
    void setupPageTable();
    void setupStepTable();
    void setupServoTable();
    void createServoWidgets();
    void connectSignals();
    void setPoseControlsEnabled(bool enabled);
    // The angle controls take edits only while a step is current.
    void refreshPoseEditing();
    // Fills the page table from the block and shows page 1.
    void showBlock();
    // Shows the page of `row` without storing the fields into any other page.
    void showPageAfresh(int row);
    void refreshPageTable();
    void fillStepRow(int row, const ActionStep& step, bool twoDecimalTime);
    void relabelSteps();
    // Swaps the current page's step at `row` with the one at `other`, in the
    // block and in the table, and makes `other` the current row.
    void swapStepWith(int row, int other);
    void highlightOnly(int servo);
    void setAngleCell(int row, int centidegrees);
    void markModified(bool changed);
    void leaveEditor();
    // Asks whether to save the motion first; false when the user cancelled
    // or the save failed.
    bool settleUnsavedMotion();

    int currentPage() const;
    int currentStep() const;
    ActionPage* page();
    ActionStep* step();
    QList<int> lockedServoIds() const;
    void sendPayloads(const QList<QByteArray>& payloads);

    Ui::editActionWindow* ui;                // owned
    editactionstoolbar* m_toolBar = nullptr; // child
    KTDial* m_dial = nullptr;                // child
    QList<duojiWidget*> m_servoWidgets;      // children
    int m_currentServo = 0;
    MotionData& m_data;
    bool m_syncEnabled = true;
    bool m_onlinePlaying = false;
    QList<QCheckBox*> m_lockBoxes; // children of the servo table's cells
    bool m_torqueOn = true;
    bool m_poseControlsEnabled = true;
    QAbstractItemView::EditTriggers m_angleEditTriggers;
    ActionStep m_copiedStep;

    delegate* m_executionDelegate = nullptr; // owned
    delegate* m_waitDelegate = nullptr;      // owned
    delegate1* m_pageDelegate = nullptr;     // owned
    delegate2* m_angleDelegate = nullptr;    // owned
    MotionEditorHost* m_host = nullptr;      // not owned
    std::unique_ptr<MotionEditorPrompts> m_prompts;
    QTimer m_pollTimer;
};
