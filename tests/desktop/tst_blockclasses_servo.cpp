/*
 * Checks the servo block (type 107): the call it emits for an id and an angle, loading and saving,
 * its two face buttons, and how keypad keys, typed keys and the id panel change the angle and id.
 * Code and save cases reach the BlockClassTest base through the two overrides. The slots cover the
 * position arithmetic, face layout and signals, key-by-key editing, and the refusal of angles
 * outside -150 to 150, which raises a tool tip later through the event loop.
 */
#include "blockcases.h"
#include "blockclasstest.h"
#include "ktprogramview.h"
#include "selectablebutton.h"
#include "steeringenginemodule.h"

#include <QGraphicsProxyWidget>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

using namespace blockcases;

namespace
{
// Degree sign appended to the angle button's text whenever that text is not empty.
const QString Degree = QString(QChar(0x00B0));

Attributes servo(const char* id, const char* angle)
{
    return {{QStringLiteral("servoId"), QString::fromLatin1(id)},
            {QStringLiteral("angle"), QString::fromLatin1(angle)}};
}

// Expected call text, where only the id and position vary.
QString call(int id, int position)
{
    return QStringLiteral("servo_ctrl(%1, 716, %2, 0);\n").arg(id).arg(position);
}

// Expected positions are read from the table, not a formula: 0 gives 512, 45 gives 379, -45 gives
// 645, 150 and -150 give 68 and 956. A missing element gives id 0 and angle 0, while a new block
// uses id 1.
const QVector<CodeCase>& codeCases()
{
    // Loaded angles beyond the range are clamped to its edge: 200 and INT_MAX both give the 150
    // position 68, and INT_MIN the -150 position 956. onEditParam changes the id only for
    // parameter 1, where value 6 gives id 7, and keys 4 5 then minus give -45.
    static const QVector<CodeCase> cases = {
        {"new", 107, {}, {}, call(1, 512)},
        {"id 7 angle -45", 107, servo("7", "-45"), {}, call(7, 645)},
        {"angle 1", 107, servo("1", "1"), {}, call(1, 510)},
        {"angle -1", 107, servo("1", "-1"), {}, call(1, 514)},
        {"angle 45", 107, servo("1", "45"), {}, call(1, 379)},
        {"angle 90", 107, servo("1", "90"), {}, call(1, 246)},
        {"angle -90", 107, servo("1", "-90"), {}, call(1, 778)},
        {"angle 150", 107, servo("1", "150"), {}, call(1, 68)},
        {"angle -150", 107, servo("1", "-150"), {}, call(1, 956)},
        {"missing", 107, Attributes{}, {}, call(0, 512)},
        // An angle from a file outside the range is brought into it.
        {"angle 200 from file", 107, servo("2", "200"), {}, call(2, 68)},
        {"angle int max from file", 107, servo("2", "2147483647"), {}, call(2, 68)},
        {"angle int min from file", 107, servo("2", "-2147483648"), {}, call(2, 956)},
        {"panel ID-07",
         107,
         {},
         [](supermodule* block) { block->onEditParam(1, 6); },
         call(7, 512)},
        {"other parameter id ignored",
         107,
         {},
         [](supermodule* block) { block->onEditParam(2, 6); },
         call(1, 512)},
        {"keys 4 5", 107, {}, keypad({'4', '5'}), call(1, 379)},
        {"keys 4 5 minus", 107, {}, keypad({'4', '5', '-'}), call(1, 645)},
    };
    return cases;
}

const QVector<ClassCase>& classCases()
{
    static const QVector<ClassCase> cases = {
        {107, {QStringLiteral("servoId"), QStringLiteral("angle")}, servo("7", "-45")},
    };
    return cases;
}

// Type 107 is created as the servo class, so the downcast exposes its buttons and fields; each
// test wraps the result in a unique_ptr.
steeringenginemodule* newServo()
{
    return static_cast<steeringenginemodule*>(newBlock(107));
}

// Counts the tool-tip events a widget receives.
class ToolTipSpy : public QObject
{
public:
    // Installs itself as the widget's filter on construction, so counting starts before any key is
    // sent.
    explicit ToolTipSpy(QWidget* widget) { widget->installEventFilter(this); }
    // Returning false lets every event, tool tips included, still reach the widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            ++count;
        return false;
    }
    int count = 0;
};
} // namespace

// The servo block: text, file, face, and the angle's keys and range.
class TestServoBlock : public BlockClassTest
{
    Q_OBJECT

protected:
    const QVector<CodeCase>& codeCases() const override { return ::codeCases(); }
    const QVector<ClassCase>& classCases() const override { return ::classCases(); }

private slots:
    void positionArithmeticDoesNotOverflow();
    void face();
    void angleKeys_data();
    void angleKeys();
    void angleOutOfRangeIsRefusedWithTip();
    void typedKeysActLikeKeypadKeys();
    void loadShowsAngleAndId();
};

// positionOfAngle is expected as a 64-bit value. At INT_MAX and INT_MIN the results lie far
// outside int, so the arithmetic must not wrap; clamping into range happens when a file is loaded,
// not here.
void TestServoBlock::positionArithmeticDoesNotOverflow()
{
    QCOMPARE(steeringenginemodule::positionOfAngle(0), 512LL);
    QCOMPARE(steeringenginemodule::positionOfAngle(45), 379LL);
    QCOMPARE(steeringenginemodule::positionOfAngle(INT_MAX), -6356551083LL);
    QCOMPARE(steeringenginemodule::positionOfAngle(INT_MIN), 6356552110LL);
}

// Default face: the angle button comes first at x 0, showing 0 with the degree sign and the range
// as its tool tip, and the id button sits at x 60 with empty text; then the signal each button
// sends through a program view.
void TestServoBlock::face()
{
    std::unique_ptr<steeringenginemodule> block(newServo());
    const auto proxies = faceProxies(block.get());
    QCOMPARE(proxies.size(), 2);
    QCOMPARE(proxies[0], block->m_angleButton);
    QCOMPARE(proxies[0]->geometry(), QRectF(0, 100, 60, 40));
    QCOMPARE(proxies[1]->geometry(), QRectF(60, 100, 60, 40));
    QCOMPARE(block->m_angleButton->text(), QStringLiteral("0") + Degree);
    QCOMPARE(block->m_angleButton->toolTip(), QStringLiteral("-150 ~ 150"));
    QCOMPARE(block->m_angleButton->numberOption(), 13);
    QCOMPARE(block->m_angleButton->styleSheet(),
             QStringLiteral("QPushButton{border-image:url(:/single_time_nol_60x40.png);"
                            "background-color:transparent;}QPushButton:pressed{border-image:url("
                            ":/single_time_pre_60x40.png);background-color:transparent;}"));
    QCOMPARE(block->m_idButton->text(), QString());
    QCOMPARE(block->m_idButton->iconSize(), QSize(18, 14));
    QCOMPARE(block->m_idFont.pixelSize(), 14);
    QCOMPARE(block->m_idFont.weight(), 75);

    KTProgramView view;
    // QSignalSpy can record the uint32_t keypad argument only after that type is registered as a
    // meta type.
    qRegisterMetaType<uint32_t>("uint32_t");
    QSignalSpy keypad(&view, &KTProgramView::showNumKeyboardSignal);
    QSignalSpy panel(&view, &KTProgramView::showPanelSignal);
    // The angle button asks for number keyboard 13, its own number option; the id button asks for
    // panel (2, 1) and makes this block currentModule.
    block->m_angleButton->click();
    QCOMPARE(keypad.count(), 1);
    QCOMPARE(keypad[0][0].value<uint32_t>(), 13u);
    block->m_idButton->click();
    QCOMPARE(panel.count(), 1);
    QCOMPARE(panel[0][0].toInt(), 2);
    QCOMPARE(panel[0][1].toInt(), 1);
    QCOMPARE(currentModule, static_cast<supermodule*>(block.get()));
}

// With a selected editor the first key replaces the 0; minus toggles the sign; deleting the last
// digit leaves empty text and angle 0; a point is refused; and -150 is still inside the range.
void TestServoBlock::angleKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("angle");
    QTest::newRow("first key replaces") << "0" << true << QVector<int>{'4', '5'} << "45" << 45;
    QTest::newRow("minus puts a sign") << "45" << false << QVector<int>{'-'} << "-45" << -45;
    QTest::newRow("minus again takes it") << "-45" << false << QVector<int>{'-'} << "45" << 45;
    QTest::newRow("delete the last digit")
        << "5" << false << QVector<int>{Qt::Key_Backspace} << "" << 0;
    QTest::newRow("digit after empty")
        << "5" << false << QVector<int>{Qt::Key_Backspace, '7'} << "7" << 7;
    QTest::newRow("point refused") << "12" << false << QVector<int>{'.'} << "12" << 12;
    QTest::newRow("-150 accepted") << "-15" << false << QVector<int>{'0'} << "-150" << -150;
}

void TestServoBlock::angleKeys()
{
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(QVector<int>, keys);
    QFETCH(QString, shown);
    QFETCH(int, angle);
    std::unique_ptr<steeringenginemodule> block(newServo());
    block->loadXml(moduleElement(servo("1", start.toLatin1().constData())));
    block->m_angleButton->numberEditor()->setSelected(selected);
    for (int key : keys)
        block->OnSelectNumber(key);
    // An empty expected text has no degree sign, so the suffix is added only to non-empty text.
    QCOMPARE(block->m_angleButton->text(), shown.isEmpty() ? shown : shown + Degree);
    QCOMPARE(block->m_angle, angle);
}

// Keys 4 5 0 would give 450, beyond 150, so the last key is dropped and 45 kept.
void TestServoBlock::angleOutOfRangeIsRefusedWithTip()
{
    std::unique_ptr<steeringenginemodule> block(newServo());
    ToolTipSpy tips(block->m_angleButton->editor());
    block->m_angleButton->numberEditor()->setSelected(true);
    block->OnSelectNumber('4');
    block->OnSelectNumber('5');
    block->OnSelectNumber('0');
    QCOMPARE(block->m_angleButton->text(), QStringLiteral("45") + Degree);
    QCOMPARE(block->m_angle, 45);
    QCOMPARE(tips.count, 0);
    // The tip count moves from 0 to 1 only here, so the tip is posted to the event loop and not
    // shown during the key call.
    QCoreApplication::processEvents();
    QCOMPARE(tips.count, 1);
    QCOMPARE(block->getCode(), call(1, 379));
}

// Key clicks on the editor widget must edit the angle just as OnSelectNumber calls do.
void TestServoBlock::typedKeysActLikeKeypadKeys()
{
    std::unique_ptr<steeringenginemodule> block(newServo());
    ToolTipSpy tips(block->m_angleButton->editor());
    block->m_angleButton->numberEditor()->setSelected(true);
    QTest::keyClick(block->m_angleButton->editor(), Qt::Key_9);
    QTest::keyClick(block->m_angleButton->editor(), Qt::Key_0);
    QCOMPARE(block->m_angleButton->text(), QStringLiteral("90") + Degree);
    QCOMPARE(block->m_angle, 90);

    // The range holds for typed keys too; a typed point is used up unused.
    QTest::keyClick(block->m_angleButton->editor(), Qt::Key_0);
    // Built as an event object rather than sent with keyClick, so its accepted flag can be read
    // after sending.
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    QApplication::sendEvent(block->m_angleButton->editor(), &point);
    QVERIFY(point.isAccepted());
    QCOMPARE(block->m_angleButton->text(), QStringLiteral("90") + Degree);
    QCOMPARE(block->m_angle, 90);
    // After the refused 0 and the point only one tip has arrived, and the code still uses 90,
    // position 246.
    QCoreApplication::processEvents();
    QCOMPARE(tips.count, 1);
    QCOMPARE(block->getCode(), call(1, 246));
}

// Loading id 7 and angle -45 must show -45 with the degree sign and store id 7.
void TestServoBlock::loadShowsAngleAndId()
{
    std::unique_ptr<steeringenginemodule> block(newServo());
    block->loadXml(moduleElement(servo("7", "-45")));
    QCOMPARE(block->m_angleButton->text(), QStringLiteral("-45") + Degree);
    QCOMPARE(block->m_servoId, 7);
}

QTEST_MAIN(TestServoBlock)
#include "tst_blockclasses_servo.moc"
