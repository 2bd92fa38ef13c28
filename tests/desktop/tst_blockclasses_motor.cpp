/*
 * Checks the single-motor blocks (types 110 and 111 anticlockwise and clockwise, 112 and 113 their
 * timed forms, 117 stop) against tables of generated code and saved attributes, then tests faces,
 * the port popup and typed times directly. The two tables reach the BlockClassTest base through
 * the codeCases and classCases overrides, and the private slots cover behaviour the tables cannot
 * express. Port n runs 0 to 3, is shown as A to D and is emitted as motor n plus one.
 */
#include "blockcases.h"
#include "blockclasstest.h"
#include "graphicsitem_param.h"
#include "motoranticlockwisetimemodule.h"
#include "motorclockwisemodule.h"
#include "selectablebutton.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QtTest>

#include <memory>

using namespace blockcases;

namespace
{
// Expected code of a timed anticlockwise run, where %1 is the motor number and %2 the time: the
// speed is made non-negative, the motor runs for the time, then is set to 0.
const QString AntiTimed = QStringLiteral(
    "speed%1 = abs(speed%1);\nset_motor(%1, speed%1);\nwait(%2);\nset_motor(%1, 0);\n");
// Differs from the anticlockwise form only by negating the absolute speed, so the sign already
// held in the speed variable does not pick the direction.
const QString ClockTimed = QStringLiteral(
    "speed%1 = -abs(speed%1);\nset_motor(%1, speed%1);\nwait(%2);\nset_motor(%1, 0);\n");

// Port attribute n given as raw text, so out-of-range and malformed values can be fed to loading.
Attributes port(const char* n)
{
    return {{QStringLiteral("n"), QString::fromLatin1(n)}};
}

Attributes portAndTime(const char* n, const char* time)
{
    return {{QStringLiteral("n"), QString::fromLatin1(n)},
            {QStringLiteral("time"), QString::fromLatin1(time)}};
}

// Rows give a name, block type, attributes to load, an action on the block and the expected code.
// Worked mapping: port("3") gives motor 4, popupChoice(1) gives motor 2, a new block uses port C
// (motor 3), and a missing or out-of-range port such as 4, -1 or 2147483647 falls back to motor 1.
const QVector<CodeCase>& codeCases()
{
    // A new timed block uses time 1. A missing time, -inf or deleting every digit gives 0, while
    // -3 and 2000000 are kept; QString::arg(double) formats the latter as 2e+06, so that row's
    // expected text is built from the same double.
    static const QVector<CodeCase> cases = {
        {"anticlockwise new",
         110,
         {},
         {},
         QStringLiteral("speed3 = abs(speed3);set_motor(3, speed3);")},
        {"anticlockwise D",
         110,
         port("3"),
         {},
         QStringLiteral("speed4 = abs(speed4);set_motor(4, speed4);")},
        {"anticlockwise pop-up B",
         110,
         {},
         popupChoice(1),
         QStringLiteral("speed2 = abs(speed2);set_motor(2, speed2);")},
        {"clockwise A",
         111,
         port("0"),
         {},
         QStringLiteral("speed1 = -abs(speed1);set_motor(1, speed1);")},
        {"clockwise missing port",
         111,
         Attributes{},
         {},
         QStringLiteral("speed1 = -abs(speed1);set_motor(1, speed1);")},
        // A port outside A to D names no motor and no declared speed
        // variable: it falls back to port A.
        {"clockwise port 4",
         111,
         port("4"),
         {},
         QStringLiteral("speed1 = -abs(speed1);set_motor(1, speed1);")},
        {"clockwise port -1",
         111,
         port("-1"),
         {},
         QStringLiteral("speed1 = -abs(speed1);set_motor(1, speed1);")},
        {"anticlockwise time new", 112, {}, {}, AntiTimed.arg(3).arg(1)},
        {"anticlockwise time B 2.5", 112, portAndTime("1", "2.5"), {}, AntiTimed.arg(2).arg(2.5)},
        {"anticlockwise time keys 0.5",
         112,
         {},
         keypad({'0', '.', '5'}),
         AntiTimed.arg(3).arg(0.5)},
        {"anticlockwise time all deleted",
         112,
         {},
         keypadUnselected({Qt::Key_Backspace}),
         AntiTimed.arg(3).arg(0)},
        {"clockwise time new", 113, {}, {}, ClockTimed.arg(3).arg(1)},
        {"clockwise time missing", 113, Attributes{}, {}, ClockTimed.arg(1).arg(0)},
        {"clockwise time D 0.5", 113, portAndTime("3", "0.5"), {}, ClockTimed.arg(4).arg(0.5)},
        {"clockwise time bad values", 113, portAndTime("99", "-inf"), {}, ClockTimed.arg(1).arg(0)},
        {"clockwise time negative kept",
         113,
         portAndTime("3", "-3"),
         {},
         ClockTimed.arg(4).arg(-3)},
        {"clockwise time large kept",
         113,
         portAndTime("3", "2000000"),
         {},
         ClockTimed.arg(4).arg(2e+06)},
        {"stop new", 117, {}, {}, QStringLiteral("set_motor(3, 0);\n")},
        {"stop A", 117, port("0"), {}, QStringLiteral("set_motor(1, 0);\n")},
        {"stop port 2147483647", 117, port("2147483647"), {}, QStringLiteral("set_motor(1, 0);\n")},
    };
    return cases;
}

// One row per block type, pairing it with the attribute names listed for it and a sample of
// values.
const QVector<ClassCase>& classCases()
{
    static const QVector<ClassCase> cases = {
        {110, {QStringLiteral("n")}, port("0")},
        {111, {QStringLiteral("n")}, port("3")},
        {112, {QStringLiteral("n"), QStringLiteral("time")}, portAndTime("3", "0.5")},
        {113, {QStringLiteral("n"), QStringLiteral("time")}, portAndTime("1", "12.25")},
        {117, {QStringLiteral("n")}, port("1")},
    };
    return cases;
}
} // namespace

// The single-motor blocks: texts, files, faces, port choice and typed times.
class TestMotorBlocks : public BlockClassTest
{
    Q_OBJECT

protected:
    // The :: prefix calls the namespace tables, not these members, which would otherwise recurse.
    const QVector<CodeCase>& codeCases() const override { return ::codeCases(); }
    const QVector<ClassCase>& classCases() const override { return ::classCases(); }

private slots:
    void newBlocksShowPortC_data();
    void newBlocksShowPortC();
    void outOfRangePortIsSavedAsPortA();
    void loadedTimeIsShownInShortForm();
    void portPopupChoiceShowsAtOnce();
    void typedKeyUpdatesTheTime();
};

// Rectangles are proxy geometries: single-button blocks place one 83-wide button at x 20, and
// timed blocks place the time (showing 1) and port buttons side by side at x 0 and 60.
void TestMotorBlocks::newBlocksShowPortC_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVector<QRectF>>("rects");
    const QVector<QRectF> one = {QRectF(20, 100, 83, 40)};
    const QVector<QRectF> two = {QRectF(0, 100, 60, 40), QRectF(60, 100, 60, 40)};
    QTest::newRow("110") << 110 << QStringList{"C"} << one;
    QTest::newRow("111") << 111 << QStringList{"C"} << one;
    QTest::newRow("112") << 112 << QStringList{"1", "C"} << two;
    QTest::newRow("113") << 113 << QStringList{"1", "C"} << two;
    QTest::newRow("117") << 117 << QStringList{"C"} << one;
}

// The proxy count is compared before the loop so indexing rects cannot run past its end.
void TestMotorBlocks::newBlocksShowPortC()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QFETCH(QVector<QRectF>, rects);
    std::unique_ptr<supermodule> block(newBlock(type));
    QCOMPARE(faceTexts(block.get()), texts);
    const auto proxies = faceProxies(block.get());
    QCOMPARE(proxies.size(), rects.size());
    for (int i = 0; i < proxies.size(); ++i)
        QCOMPARE(proxies[i]->geometry(), rects[i]);
}

// Loading port 9 must both show A and save n as 0, so the fallback is stored and not only
// displayed.
void TestMotorBlocks::outOfRangePortIsSavedAsPortA()
{
    std::unique_ptr<supermodule> block(newBlock(110));
    block->loadXml(moduleElement(port("9")));
    QCOMPARE(faceTexts(block.get()), QStringList{"A"});
    QCOMPARE(block->paramElement().attribute(QStringLiteral("n")), QStringLiteral("0"));
}

// A loaded time of 1.50 is shown as 1.5, and port 3 as D.
void TestMotorBlocks::loadedTimeIsShownInShortForm()
{
    std::unique_ptr<supermodule> block(newBlock(112));
    block->loadXml(moduleElement(portAndTime("3", "1.50")));
    QCOMPARE(faceTexts(block.get()), (QStringList{"1.5", "D"}));
}

// The block is handed to the scene, which deletes its items when destroyed, so no unique_ptr owns
// it. Clicking the port button must set paramItem to a popup for this block with four buttons, one
// per port.
void TestMotorBlocks::portPopupChoiceShowsAtOnce()
{
    QGraphicsScene scene;
    auto* block = static_cast<motorAntiClockwiseTimeModule*>(newBlock(112));
    scene.addItem(block);
    block->m_portButton->click();
    QVERIFY(paramItem);
    QCOMPARE(paramItem->module(), static_cast<supermodule*>(block));
    QCOMPARE(paramItem->buttons().size(), 4);

    // A typed time stays as typed until the port is chosen.
    block->m_timeButton->numberEditor()->setSelected(true);
    // Keys 2 then '.' leave the pending text 2. unchanged while the time editor is selected.
    block->OnSelectNumber('2');
    block->OnSelectNumber('.');
    QCOMPARE(block->m_timeButton->text(), QStringLiteral("2."));

    // Choosing the second popup button sets port index 1 (B) at once and also settles the pending
    // time, so 2. becomes 2 and the code runs motor 2 for time 2.
    paramItem->buttons()[1]->click();
    QCOMPARE(block->m_n, 1);
    QCOMPARE(block->m_portButton->text(), QStringLiteral("B"));
    QCOMPARE(block->m_timeButton->text(), QStringLiteral("2"));
    QCOMPARE(block->getCode(), AntiTimed.arg(2).arg(2));
}

void TestMotorBlocks::typedKeyUpdatesTheTime()
{
    // The first face button of a timed block is the time editor, with number option 11; after the
    // keys its text is 4 and the code keeps the default port C, motor 3, with time 4.
    std::unique_ptr<supermodule> block(newBlock(113));
    SelectableButton* button = faceButtons(block.get())[0]->numberEditor();
    QVERIFY(button);
    QCOMPARE(button->numberOption(), 11);
    button->setSelected(true);
    QTest::keyClick(button, Qt::Key_4);
    QTest::keyClick(button, Qt::Key_Minus); // not a key of this button
    QCOMPARE(button->text(), QStringLiteral("4"));
    QCOMPARE(block->getCode(), ClockTimed.arg(3).arg(4));
}

QTEST_MAIN(TestMotorBlocks)
#include "tst_blockclasses_motor.moc"
