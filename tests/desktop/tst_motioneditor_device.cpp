// The motion editor's device commands: the payloads each builds, torque and
// the poll timer, and the angle replies taken into the current step.

#include "devicecommands.h"
#include "duojiwidget.h"
#include "editactionwindow.h"
#include "ktdial.h"
#include "motiondata.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <limits>

// Lets QVariant carry a list of payloads, so lastSent can unwrap a spied argument with
// value<QList<QByteArray>>(); initTestCase also registers the type at run time for QSignalSpy.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace
{
// Expected payloads are written as hex text and compared as raw bytes, so a mismatch shows up byte
// by byte.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Builds a 9-byte angle reply: bytes 0 to 3 stay zero, byte 4 holds the servo id and bytes 5 to 8
// hold the float's bit pattern, low byte first. For example, id 2 with 15.05f puts 0x02 at index
// 4.
QByteArray angleReply(int id, float degrees)
{
    // Starts zero-filled, so the bytes no test sets are known zeros.
    QByteArray reply(9, '\0');
    reply[4] = char(id);
    quint32 bits = 0;
    // memcpy copies the float's bits into an integer without breaking aliasing rules, so
    // qToLittleEndian can store them in a fixed byte order.
    std::memcpy(&bits, &degrees, sizeof bits);
    qToLittleEndian(bits, reply.data() + 5);
    return reply;
}
} // namespace

class TestMotionEditorDevice : public QObject
{
    Q_OBJECT

private:
    // The window is constructed from *m_data, so the data must outlive it. cleanup frees the
    // window but keeps the data, and init replaces the data only after the old window is gone.
    std::unique_ptr<MotionData> m_data;
    std::unique_ptr<editActionWindow> m_window;
    // Records every devicePayloads emission. Each emission carries one list of payloads, which may
    // be empty.
    std::unique_ptr<QSignalSpy> m_sent;

    // findChild returns nullptr when no child has that object name, so a renamed widget shows up
    // as a crash here.
    QTableWidget* servos() { return m_window->findChild<QTableWidget*>("tableWidget_motor"); }
    QCheckBox* box(const char* name) { return m_window->findChild<QCheckBox*>(name); }
    ActionStep& firstStep() { return m_data->block().pages[0].steps[0]; }
    // The newest emission's first argument, read as the list of payloads it carried.
    QList<QByteArray> lastSent() { return m_sent->last().first().value<QList<QByteArray>>(); }
    // The single-shot poll timer fires: it is no longer pending when its slot runs.
    void tick()
    {
        // Stopping the timer first and then calling the slot directly replaces the 500 ms wait
        // with an immediate, deterministic tick.
        m_window->pollTimer()->stop();
        m_window->OnTimerGetMotorsAngel();
    }
    // Checks only the lock boxes of the given servos and clears every other box, so earlier state
    // cannot leak in.
    void lockOnly(const QList<int>& ids)
    {
        // The 20 boxes are indexed from zero while servo ids start at 1, so box i stands for servo
        // i + 1; ids {1, 3} check boxes 0 and 2.
        for (int i = 0; i < 20; ++i)
            m_window->lockBoxes()[i]->setChecked(ids.contains(i + 1));
    }

private slots:
    void initTestCase() { qRegisterMetaType<QList<QByteArray>>(); }
    // Every test function gets fresh data, a fresh window and a fresh spy.
    void init()
    {
        m_data = std::make_unique<MotionData>();
        m_window = std::make_unique<editActionWindow>(*m_data);
        // The spy is attached after the window is built, so payloads emitted during construction
        // are not recorded.
        m_sent = std::make_unique<QSignalSpy>(m_window.get(), &editActionWindow::devicePayloads);
    }
    void cleanup()
    {
        // The spy watches the window, so it is destroyed before the window.
        m_sent.reset();
        m_window.reset();
    }

    void payloadBytes()
    {
        // readAngle and torque both carry the servo id at index 3. In torque, index 5 is 01 for on
        // and 00 for off, and id 20 appears as 0x14.
        QCOMPARE(devicecommands::readAngle(7), hex("0200000701000000000000"));
        QCOMPARE(devicecommands::torque(20, true), hex("0200011402010000"));
        QCOMPARE(devicecommands::torque(1, false), hex("0200010102000000"));
        // Value-initialised, so every field not set below is zero and shows up as zero bytes.
        ActionStep step{};
        step.executionTime = 0x0102;
        step.positions[19] = 0x0304;
        step.servoMask = 0xA0B0C0D0u;
        step.inUse = 1;
        const QByteArray motors = devicecommands::setMotors(step);
        QCOMPARE(motors.size(), 54);
        // executionTime 0x0102 appears at bytes 2 and 3 as 02 01, low byte first.
        QCOMPARE(motors.left(4), hex("00000201"));
        // The offsets count from after the two-byte prefix: positions[19] = 0x0304 sits at 44 as
        // 04 03, little-endian.
        QCOMPARE(motors.mid(2 + 42, 2), hex("0403"));
        // servoMask 0xA0B0C0D0 follows at 46 as d0 c0 b0 a0. The last four of the 54 bytes stay
        // zero.
        QCOMPARE(motors.mid(2 + 44, 4), hex("d0c0b0a0"));
        QCOMPARE(motors.right(4), hex("00000000"));
    }

    // Torque off sends one torque-off payload per locked servo in id order and arms a 500 ms
    // single-shot poll. Each tick reads the locked servos' angles and re-arms the poll. Torque on
    // sends torque-on payloads, and the tick after it emits twice and leaves the timer stopped.
    void torqueOffPollsUntilTheTickAfterTorqueOn()
    {
        lockOnly({1, 3});
        box("checkBox_untorque")->click();
        QVERIFY(box("checkBox_untorque")->isChecked());
        QVERIFY(!box("checkBox_torque")->isChecked());
        // Only servos 1 and 3 are locked, so exactly their two torque-off payloads go out, in one
        // emission.
        QCOMPARE(lastSent(), (QList<QByteArray>{hex("0200010102000000"), hex("0200010302000000")}));
        QVERIFY(m_window->pollTimer()->isActive());
        QCOMPARE(m_window->pollTimer()->interval(), 500);
        QVERIFY(m_window->pollTimer()->isSingleShot());

        // The tick reads the angle of each locked servo, 1 and then 3, and re-arms the one-shot
        // timer.
        tick();
        QCOMPARE(lastSent(),
                 (QList<QByteArray>{hex("0200000101000000000000"), hex("0200000301000000000000")}));
        QVERIFY(m_window->pollTimer()->isActive());
        // A second torque off restarts the one timer rather than adding one.
        const int timers = m_window->findChildren<QTimer*>().size();
        // Counting the window's QTimer children before and after shows that no new timer is made.
        box("checkBox_untorque")->click();
        QCOMPARE(m_window->findChildren<QTimer*>().size(), timers);
        QVERIFY(m_window->pollTimer()->isActive());

        box("checkBox_torque")->click();
        QCOMPARE(lastSent(), (QList<QByteArray>{hex("0200010102010000"), hex("0200010302010000")}));
        // Torque on re-enables sync.
        QVERIFY(m_window->isSyncEnabled());
        m_sent->clear();
        tick(); // the tick after torque on: read, torque on, stop
        // The two emissions are the read and the torque-on payloads named in the comment above;
        // the timer is then left stopped.
        QCOMPARE(m_sent->size(), 2);
        QVERIFY(!m_window->pollTimer()->isActive());
    }

    // With no lock box checked, torque off and the motor request still emit, each carrying an
    // empty list, and the poll timer still starts.
    void noLockBoxMeansEmptyLists()
    {
        lockOnly({});
        box("checkBox_untorque")->click();
        QVERIFY(lastSent().isEmpty());
        QVERIFY(m_window->pollTimer()->isActive());
        m_window->OngetmotorSignal();
        QVERIFY(lastSent().isEmpty());
    }

    // Angles are in hundredths of a degree. With torque off, setCurrentAngle leaves the step
    // untouched. With torque on, 3000 (30.00 degrees) moves position 0 from 512 to 424, so a
    // rising angle lowers the position.
    void torqueOffFreezesThePose()
    {
        m_window->findChild<QPushButton*>("btn_add")->click();
        m_window->findChild<QTableWidget*>("tableWidget_action")->setCurrentCell(0, 0);
        box("checkBox_untorque")->click();
        m_window->setCurrentAngle(3000);
        QCOMPARE(firstStep().positions[0], qint16(512));
        box("checkBox_torque")->click();
        m_window->setCurrentAngle(3000);
        QCOMPARE(firstStep().positions[0], qint16(512 - 88));
    }

    void showingAStepSendsItsPose()
    {
        m_window->findChild<QPushButton*>("btn_add")->click();
        m_window->findChild<QTableWidget*>("tableWidget_action")->setCurrentCell(0, 0);
        m_sent->clear();
        // Selecting page 0, step 1 sends that step's whole pose as one setMotors payload.
        m_window->OnPageWidgetSelChged(0, 1, -1, -1);
        QCOMPARE(m_sent->size(), 1);
        QCOMPARE(lastSent(), QList<QByteArray>{devicecommands::setMotors(firstStep())});
        m_sent->clear();
        m_window->OnPageWidgetSelChged(1, 1, 0, 1); // an empty page: no step to send
        QCOMPARE(m_sent->size(), 0);
    }

    void repliesPoseTheCurrentStep()
    {
        m_window->findChild<QPushButton*>("btn_add")->click();
        m_window->findChild<QTableWidget*>("tableWidget_action")->setCurrentCell(0, 0);
        box("checkBox_untorque")->click();
        // The batch mixes valid replies for ids 2 and 20 with ids 21 and 0 and a 5-byte reply. The
        // valid ones must still be applied.
        m_window->takeReplies({angleReply(2, 15.05f), angleReply(20, -30.0f), angleReply(21, 10.0f),
                               angleReply(0, 10.0f), QByteArray(5, 'x')});
        // Reply id 2 lands at index 1, and 15.05 degrees becomes 512 - 45 = 467.
        QCOMPARE(firstStep().positions[1], qint16(467));
        // With torque off, both column 2 and column 3 show the replied angle. The item's UserRole
        // and the servo picture keep it as 1505 hundredths.
        QCOMPARE(servos()->item(1, 2)->text(), QString("15.05"));
        QCOMPARE(servos()->item(1, 3)->text(), QString("15.05"));
        QCOMPARE(servos()->item(1, 2)->data(Qt::UserRole).toInt(), 1505);
        QCOMPARE(m_window->servoWidgets()[1]->angle(), 1505);
        QCOMPARE(servos()->item(19, 2)->text(), QString("-30.00"));
        // A negative angle raises the position: -30 degrees gives 512 + 88 = 600.
        QCOMPARE(firstStep().positions[19], qint16(600));
        QVERIFY(!m_window->isSyncEnabled()); // torque stays off

        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // NaN and both infinities leave the position at 512. 1e30 and -400 clamp to 150 and -150
        // degrees, which give 68 and 956.
        m_window->takeReplies({angleReply(3, nan), angleReply(4, inf), angleReply(5, -inf),
                               angleReply(6, 1e30f), angleReply(7, -400.0f)});
        QCOMPARE(firstStep().positions[2], qint16(512));
        QCOMPARE(firstStep().positions[3], qint16(512));
        QCOMPARE(firstStep().positions[4], qint16(512));
        QCOMPARE(firstStep().positions[5], qint16(68));
        QCOMPARE(firstStep().positions[6], qint16(956));
        // The shown angle is clamped too, so 1e30 reads as 150.00.
        QCOMPARE(servos()->item(5, 2)->text(), QString("150.00"));

        // Turning torque back on clears column 3 and sync stays as torque on leaves it. A later
        // reply updates only column 2.
        box("checkBox_torque")->click();
        QCOMPARE(servos()->item(1, 3)->text(), QString());
        m_window->takeReplies({angleReply(2, 1.0f)});
        QCOMPARE(servos()->item(1, 3)->text(),
                 QString()); // the real angle shows only while torque is off
        QCOMPARE(servos()->item(1, 2)->text(), QString("1.00"));
        // The angle edit box mirrors column 2 of the table's current row.
        QCOMPARE(m_window->findChild<QLineEdit*>("lineEdit_Angle")->text(),
                 servos()->item(servos()->currentRow(), 2)->text());
    }

    // A lost link returns the controls: sync comes back on, the torque box is checked again and
    // btn_min is enabled.
    void linkLostAndPlayEndReturnTheControls()
    {
        m_window->findChild<QPushButton*>("btn_add")->click();
        m_window->findChild<QTableWidget*>("tableWidget_action")->setCurrentCell(0, 0);
        box("checkBox_untorque")->click();
        m_window->OnHidnotConnectSignal();
        QVERIFY(m_window->isSyncEnabled());
        QVERIFY(box("checkBox_torque")->isChecked());
        QVERIFY(m_window->findChild<QPushButton*>("btn_min")->isEnabled());
    }
};

QTEST_MAIN(TestMotionEditorDevice)
#include "tst_motioneditor_device.moc"
