/*
 * Checks the counted loop (301), the endless loop (303), the infrared and touch loops (306, 307)
 * and the infrared and touch waits (308, 309). The helpers in the anonymous namespace build the
 * exact C text each block must produce, and the tables give BlockClassTest the per-type cases. The
 * slots then build chains in a scene with insertLeftModule (into a loop's body) and insertModule
 * (after a block), and call layoutChain before any geometry is compared. Geometry is checked
 * through loopshape's containerExtent and slices, which cut the loop picture into seven stretched
 * pieces, and painting is checked through PaintRecorder, which lists each picture drawn and where.
 */
#include "blockcases.h"
#include "blockclasstest.h"
#include "collisionitem.h"
#include "forevermodule.h"
#include "formodule.h"
#include "graphicsitem_param.h"
#include "ktprogramview.h"
#include "loopshape.h"
#include "loopuntiinfraredmodule.h"
#include "loopuntitouchmodule.h"
#include "paintrecorder.h"
#include "selectablebutton.h"
#include "waituntiinfraredmodule.h"
#include "waituntitouchmodule.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace blockcases;

namespace
{
// Copies the Latin-1 pairs into an Attributes list, keeping their order.
Attributes attrs(std::initializer_list<QPair<const char*, const char*>> list)
{
    Attributes attributes;
    for (const auto& pair : list)
        attributes.append({QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)});
    return attributes;
}

// The body sits between "{\n" and a closing brace with no newline before or after it, so whatever
// follows the loop starts on the brace's line.
QString forCode(int count, const QString& body = QString())
{
    return QStringLiteral("for(int i = 0;i < %1; ++i)\n{\n").arg(count) + body +
           QStringLiteral("}");
}

// An infrared loop compares KT_AI(port) with 500 using ">" or "<", and its text always ends with a
// newline, unlike the counted loop's.
QString infraredLoop(int port, const char* op, const QString& body = QString())
{
    return QStringLiteral("while(KT_AI(%1) %2 500)\n{\n").arg(port).arg(QLatin1String(op)) + body +
           QStringLiteral("\n}\n");
}

// A touch loop compares switch_state(port) with 0 using "==" or "!=", and its body is a single
// empty line.
QString touchLoop(int port, const char* op)
{
    return QStringLiteral("while(switch_state(%1) %2 0)\n{\n\n}\n")
        .arg(port)
        .arg(QLatin1String(op));
}

// The waits are the same loops with wait(0.1) as their body.
QString infraredWait(int port, const char* op)
{
    return QStringLiteral("while(KT_AI(%1) %2 500)\n{\nwait(0.1);\n}\n")
        .arg(port)
        .arg(QLatin1String(op));
}

QString touchWait(int port, const char* op)
{
    return QStringLiteral("while(switch_state(%1) %2 0)\n{\nwait(0.1);\n}\n")
        .arg(port)
        .arg(QLatin1String(op));
}

const QString ConditionStyle = QStringLiteral(
    "QPushButton{border-image:url(:/control_left_nol_60x40.png);background-color:transparent;}"
    "                             "
    "QPushButton:pressed{border-image:url(:/control_left_pre_60x40.png);background-color:"
    "transparent;}");
// It differs from the condition style only in its pictures and its white text colour.
const QString PortStyle = QStringLiteral(
    "QPushButton{border-image:url(:/control_right_nol_60x40.png);background-color:transparent;"
    "color:white;}                             "
    "QPushButton:pressed{border-image:url(:/control_right_pre_60x40.png);background-color:"
    "transparent;color:white;}");

// On the sensor blocks, pop-up choices 0 to 4 pick ports 1 to 5, choice 6 flips the comparison and
// choice 5 restores it. New blocks use port 4 for infrared and port 5 for touch. From a file, a
// missing port gives 0 and "<". Port 9 is kept even though the pop-up offers only 1 to 5. A
// bInfread of "1" gives ">", but "true" gives "<". For counted loops, "012" gives 12, "-3" is
// kept, and a missing n gives 0.
const QVector<CodeCase>& codeCases()
{
    static const QVector<CodeCase> cases = {
        {"for new", 301, {}, {}, forCode(10)},
        {"for keys 2 5", 301, {}, keypad({Qt::Key_2, Qt::Key_5}), forCode(25)},
        {"for every digit deleted",
         301,
         {},
         keypadUnselected({Qt::Key_Backspace, Qt::Key_Backspace}),
         forCode(0)},
        {"for n 012", 301, attrs({{"n", "012"}}), {}, forCode(12)},
        {"for n -3", 301, attrs({{"n", "-3"}}), {}, forCode(-3)},
        {"for n missing", 301, Attributes{}, {}, forCode(0)},
        {"endless new", 303, {}, {}, QStringLiteral("while(1)\n{\n}")},
        {"infrared loop new", 306, {}, {}, infraredLoop(4, ">")},
        {"infrared loop nobody", 306, {}, popupChoice(6), infraredLoop(4, "<")},
        {"infrared loop body again", 306, attrs({{"port", "4"}, {"bInfread", "0"}}), popupChoice(5),
         infraredLoop(4, ">")},
        {"infrared loop port 2", 306, {}, popupChoice(1), infraredLoop(2, ">")},
        {"infrared loop read 1",
         306,
         attrs({{"port", "3"}, {"bInfread", "1"}}),
         {},
         infraredLoop(3, ">")},
        {"infrared loop read true",
         306,
         attrs({{"port", "3"}, {"bInfread", "true"}}),
         {},
         infraredLoop(3, "<")},
        {"infrared loop missing", 306, Attributes{}, {}, infraredLoop(0, "<")},
        {"infrared loop port 9 kept",
         306,
         attrs({{"port", "9"}, {"bInfread", "1"}}),
         {},
         infraredLoop(9, ">")},
        {"touch loop new", 307, {}, {}, touchLoop(5, "==")},
        {"touch loop released", 307, {}, popupChoice(6), touchLoop(5, "!=")},
        {"touch loop port 1", 307, {}, popupChoice(0), touchLoop(1, "==")},
        {"infrared wait new", 308, {}, {}, infraredWait(4, ">")},
        {"infrared wait nobody", 308, {}, popupChoice(6), infraredWait(4, "<")},
        {"infrared wait port 3", 308, {}, popupChoice(2), infraredWait(3, ">")},
        {"infrared wait missing", 308, Attributes{}, {}, infraredWait(0, "<")},
        {"touch wait new", 309, {}, {}, touchWait(5, "==")},
        {"touch wait released", 309, {}, popupChoice(6), touchWait(5, "!=")},
        {"touch wait port 5", 309, attrs({{"port", "1"}, {"bInfread", "0"}}), popupChoice(4),
         touchWait(5, "!=")},
    };
    return cases;
}

const QVector<ClassCase>& classCases()
{
    static const QVector<ClassCase> cases = {
        {301, {QStringLiteral("n")}, attrs({{"n", "25"}})},
        {303, {}, {}},
        {306, {QStringLiteral("port")}, attrs({{"port", "2"}, {"bInfread", "0"}})},
        {307, {QStringLiteral("port")}, attrs({{"port", "2"}, {"bInfread", "0"}})},
        {308, {QStringLiteral("port")}, attrs({{"port", "2"}, {"bInfread", "0"}})},
        {309, {QStringLiteral("port")}, attrs({{"port", "2"}, {"bInfread", "0"}})},
    };
    return cases;
}

// A factory block added to the scene at pos; the scene owns it.
supermodule* addToScene(QGraphicsScene& scene, int type, QPointF pos = QPointF(0, 0))
{
    supermodule* block = newBlock(type);
    scene.addItem(block);
    block->setPos(pos);
    return block;
}

// A missing connector yields (-1, -1), so the comparison fails and prints that point instead of
// dereferencing null.
QPointF connectorPos(const collisionItem* item)
{
    return item ? item->pos() : QPointF(-1, -1);
}
} // namespace

// The loop blocks and the sensor wait blocks: their C text, files, faces and
// the C shape that closes around the inner chain.
class TestLoopBlocks : public BlockClassTest
{
    Q_OBJECT

protected:
    const QVector<CodeCase>& codeCases() const override { return ::codeCases(); }
    const QVector<ClassCase>& classCases() const override { return ::classCases(); }

private slots:
    void initTestCase();
    void innerChainsNest();
    void nextBlockTextFollowsTheLoop();
    void cloneHasNoInnerChain();
    void loadedFacesShowTheFile();
    void countButtonTakesTheKeypad();
    void typedKeyUpdatesTheCount();
    void sensorButtonsOpenTheirPopups_data();
    void sensorButtonsOpenTheirPopups();

    void newLoopGeometry_data();
    void newLoopGeometry();
    void emptyLayoutShrinksToTheEmptyBox();
    void oneInnerBlockWidensTheLoop_data();
    void oneInnerBlockWidensTheLoop();
    void nestingRaisesTheTop();
    void shapeSlicesOfAnEmptyLoop_data();
    void shapeSlicesOfAnEmptyLoop();
    void shapeFollowsTheInnerChain();
    void waitBlockIsAnOrdinaryBlock();
    void metaObjectIsTheBase();
    void sensorLoopPaintsItsConditionOnTheClosingPart_data();
    void sensorLoopPaintsItsConditionOnTheClosingPart();
    void countedLoopPaintsItsShape();
    void waitBlockPaintsItsCondition_data();
    void waitBlockPaintsItsCondition();
};

void TestLoopBlocks::initTestCase()
{
    // The keypad signal's argument type, for QSignalSpy.
    qRegisterMetaType<uint32_t>("uint32_t");
}

void TestLoopBlocks::innerChainsNest()
{
    QGraphicsScene scene;
    supermodule* outer = addToScene(scene, 301);
    supermodule* endless = addToScene(scene, 303);
    // insertLeftModule puts the endless loop inside the counted loop's body, so its text appears
    // between the counted loop's braces.
    outer->insertLeftModule(endless);
    QCOMPARE(outer->getCode(), QStringLiteral("for(int i = 0;i < 10; ++i)\n{\nwhile(1)\n{\n}}"));

    // Three levels, each with its own body, and a wait after the inner loop.
    supermodule* infrared = addToScene(scene, 306);
    endless->insertLeftModule(infrared);
    supermodule* counted = addToScene(scene, 301);
    counted->loadXml(moduleElement(attrs({{"n", "3"}})));
    infrared->insertLeftModule(counted);
    supermodule* wait = addToScene(scene, 309);
    // insertModule places the touch wait after the inner counted loop, still inside the infrared
    // body, so the wait's text follows the counted loop's closing brace.
    counted->insertModule(wait);
    supermodule* clear = addToScene(scene, 904);
    counted->insertLeftModule(clear);

    // The text of block 904 is taken from the block itself, so the expected string does not depend
    // on it.
    const QString clearText = clear->getCode();
    QCOMPARE(outer->getCode(),
             forCode(10, QStringLiteral("while(1)\n{\n") +
                             infraredLoop(4, ">", forCode(3, clearText) + touchWait(5, "==")) +
                             QStringLiteral("}")));
}

void TestLoopBlocks::nextBlockTextFollowsTheLoop()
{
    QGraphicsScene scene;
    supermodule* loop = addToScene(scene, 301);
    supermodule* after = addToScene(scene, 308);
    loop->insertModule(after);
    QCOMPARE(loop->getCode() + after->getCode(), forCode(10) + infraredWait(4, ">"));
    // Because the counted loop's closing brace ends no line, the following wait's "while" lands
    // directly after "}".
    QVERIFY((loop->getCode() + after->getCode()).contains(QStringLiteral("}while(KT_AI(4)")));
}

void TestLoopBlocks::cloneHasNoInnerChain()
{
    QGraphicsScene scene;
    supermodule* loop = addToScene(scene, 307);
    // Choice 6 flips the touch comparison to "!=". The clone keeps that choice and port 5, but
    // none of the links: it has no body, no next block and no parent.
    loop->setParamIndex(6);
    loop->insertLeftModule(addToScene(scene, 308));
    std::unique_ptr<supermodule> copy(loop->clone());
    QVERIFY(!copy->m_left && !copy->m_next && !copy->m_parent);
    QCOMPARE(copy->getCode(), touchLoop(5, "!="));
    QCOMPARE(faceTexts(copy.get()), (QStringList{QString(), QStringLiteral("5")}));
}

void TestLoopBlocks::loadedFacesShowTheFile()
{
    std::unique_ptr<supermodule> counted(newBlock(301));
    // A new count shows "10". A loaded count keeps the file's text "012" on its face while m_n
    // holds 12, and a load without n empties the face.
    QCOMPARE(faceTexts(counted.get()), QStringList{QStringLiteral("10")});
    counted->loadXml(moduleElement(attrs({{"n", "012"}})));
    QCOMPARE(faceTexts(counted.get()), QStringList{QStringLiteral("012")});
    QCOMPARE(static_cast<forModule*>(counted.get())->m_n, 12);
    counted->loadXml(moduleElement({}));
    QCOMPARE(faceTexts(counted.get()), QStringList{QString()});

    // On each sensor block the condition button has no text and the port button shows the port.
    // Choice 2 shows port 3, one more than the index, and choice 5 changes only the condition.
    for (int type : {306, 307, 308, 309})
    {
        std::unique_ptr<supermodule> block(newBlock(type));
        block->loadXml(moduleElement(attrs({{"port", "2"}, {"bInfread", "0"}})));
        // Condition button first, then the port button.
        QCOMPARE(faceTexts(block.get()), (QStringList{QString(), QStringLiteral("2")}));
        block->setParamIndex(2);
        QCOMPARE(faceTexts(block.get()), (QStringList{QString(), QStringLiteral("3")}));
        // A condition choice leaves the port alone.
        block->setParamIndex(5);
        QCOMPARE(faceTexts(block.get()), (QStringList{QString(), QStringLiteral("3")}));
    }
}

void TestLoopBlocks::countButtonTakesTheKeypad()
{
    // The view must exist so that the button's click has a keypad signal to emit. The spy records
    // that the signal carries the count's number option 9.
    KTProgramView view;
    QSignalSpy keypad(&view, &KTProgramView::showNumKeyboardSignal);
    std::unique_ptr<supermodule> block(newBlock(301));
    auto* loop = static_cast<forModule*>(block.get());

    QCOMPARE(loop->m_button->geometry(), QRectF(20, 100, 80, 40));
    QCOMPARE(loop->m_button->numberOption(), 9);
    QCOMPARE(loop->m_button->styleSheet(),
             QStringLiteral("QPushButton{border-image:url(:/select_time__nol_40x80.png);"
                            "background-color:transparent;}                             "
                            "QPushButton:pressed{border-image:url(:/select_time__pre_40x80.png);"
                            "background-color:transparent;}"));

    loop->m_button->click();
    QCOMPARE(currentModule, block.get());
    QCOMPARE(keypad.count(), 1);
    QCOMPARE(keypad[0][0].value<uint32_t>(), 9u);

    // The keypad's answer reaches the block through the view.
    loop->m_button->numberEditor()->setSelected(true);
    // The keypad's key goes to the view, which passes it to the selected number editor. Without
    // the setSelected call just above, the key would be lost.
    view.OnSelectNumberSignal(Qt::Key_7);
    QCOMPARE(loop->m_n, 7);
    QCOMPARE(loop->m_button->text(), QStringLiteral("7"));
}

void TestLoopBlocks::typedKeyUpdatesTheCount()
{
    std::unique_ptr<supermodule> block(newBlock(301));
    auto* loop = static_cast<forModule*>(block.get());
    loop->m_button->numberEditor()->setSelected(true);
    QTest::keyClick(loop->m_button->editor(), Qt::Key_4);
    QTest::keyClick(loop->m_button->editor(), Qt::Key_2);
    QCOMPARE(loop->m_n, 42);
    QCOMPARE(loop->getCode(), forCode(42));

    // Neither a point nor a minus sign is a key of the count.
    QTest::keyClick(loop->m_button->editor(), Qt::Key_Period);
    QTest::keyClick(loop->m_button->editor(), Qt::Key_Minus);
    QCOMPARE(loop->m_button->text(), QStringLiteral("42"));
    QTest::keyClick(loop->m_button->editor(), Qt::Key_Backspace);
    QTest::keyClick(loop->m_button->editor(), Qt::Key_Backspace);
    QCOMPARE(loop->m_n, 0);
    QCOMPARE(loop->getCode(), forCode(0));
}

void TestLoopBlocks::sensorButtonsOpenTheirPopups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("conditionKind");
    QTest::addColumn<QRectF>("conditionRect");
    QTest::addColumn<QRectF>("portRect");
    // The loop buttons sit at x 140 and 200, right of the 140-wide opening part. The waits have no
    // such part, so theirs sit at x 0 and 60.
    QTest::newRow("infrared loop")
        << 306 << 2 << QRectF(140, 100, 60, 40) << QRectF(200, 100, 60, 40);
    QTest::newRow("touch loop") << 307 << 4 << QRectF(140, 100, 60, 40) << QRectF(200, 100, 60, 40);
    QTest::newRow("infrared wait") << 308 << 2 << QRectF(0, 100, 60, 40) << QRectF(60, 100, 60, 40);
    QTest::newRow("touch wait") << 309 << 4 << QRectF(0, 100, 60, 40) << QRectF(60, 100, 60, 40);
}

void TestLoopBlocks::sensorButtonsOpenTheirPopups()
{
    QFETCH(int, type);
    QFETCH(int, conditionKind);
    QFETCH(QRectF, conditionRect);
    QFETCH(QRectF, portRect);
    QGraphicsScene scene;
    supermodule* block = addToScene(scene, type, QPointF(100.4, 50));

    const auto proxies = faceProxies(block);
    QCOMPARE(proxies.size(), 2);
    const auto buttons = faceButtons(block);
    QCOMPARE(proxies[0]->geometry(), conditionRect);
    QCOMPARE(proxies[1]->geometry(), portRect);
    QCOMPARE(buttons[0]->styleSheet(), ConditionStyle);
    QCOMPARE(buttons[1]->styleSheet(), PortStyle);
    QVERIFY(!buttons[0]->icon().isNull());
    QCOMPARE(buttons[0]->text(), QString());

    // The condition pop-up, centred under its button: the two pictures.
    buttons[0]->click();
    QVERIFY(paramItem);
    QCOMPARE(paramItem->module(), block);
    QCOMPARE(paramItem->buttons().size(), 2);
    const QStringList& pictures = conditionKind == 2 ? paramInfraredIcons : paramTouchIcons;
    QCOMPARE(paramItem->buttons()[0]->icon().pixmap(32).toImage(),
             QIcon(pictures[0]).pixmap(32).toImage());
    // The pop-up must be centred on the 60-wide button: block x plus button x plus 30. The
    // expected centre is built from 100, not from the block's 100.4.
    const qreal conditionCentre = 100 + conditionRect.x() + 30;
    QCOMPARE(paramItem->pos().x() + paramItem->boundingRect().width() / 2, conditionCentre);
    paramItem->buttons()[1]->click();
    // The second condition choice is the false one. Odd types are the touch blocks, whose false
    // test reads "!= 0", while the infrared blocks read "< 500".
    QVERIFY(block->getCode().contains(type % 2 ? QStringLiteral("!= 0") : QStringLiteral("< 500")));

    // The port pop-up: "1" to "5".
    buttons[1]->click();
    QCOMPARE(paramItem->module(), block);
    QCOMPARE(paramItem->buttons().size(), 5);
    QCOMPARE(paramItem->pos().x() + paramItem->boundingRect().width() / 2, 100 + portRect.x() + 30);
    // The second port button picks port 2, and the new port shows at the start of the code.
    paramItem->buttons()[1]->click();
    QCOMPARE(buttons[1]->text(), QStringLiteral("2"));
    QVERIFY(block->getCode().startsWith(type % 2 ? QStringLiteral("while(switch_state(2) != 0)")
                                                 : QStringLiteral("while(KT_AI(2) < 500)")));
}

void TestLoopBlocks::newLoopGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasNext");
    QTest::addColumn<QPointF>("left");
    QTest::newRow("for") << 301 << true << QPointF(100, 30);
    QTest::newRow("endless") << 303 << false << QPointF(100, 30);
    QTest::newRow("infrared") << 306 << true << QPointF(40, 30);
    QTest::newRow("touch") << 307 << true << QPointF(40, 30);
}

void TestLoopBlocks::newLoopGeometry()
{
    QFETCH(int, type);
    QFETCH(bool, hasNext);
    QFETCH(QPointF, left);
    std::unique_ptr<supermodule> block(newBlock(type));
    // Before any layout every loop block is 280 wide and reaches 20 above its origin. The left
    // connector is where the body chain attaches.
    QCOMPARE(block->boundingRect(), QRectF(0, -20, 280, 140));
    QVERIFY(block->m_leftItem);
    QCOMPARE(block->m_leftItem->kind(), int(CollisionContainerLeft));
    QCOMPARE(block->m_leftItem->data(ItemRoleKey).toString(), QStringLiteral("Left"));
    QCOMPARE(connectorPos(block->m_leftItem), left);
    QVERIFY(!block->m_rightItem);
    // Only the endless loop lacks a next connector. The next connector sits at the right edge, x
    // 280.
    QCOMPARE(block->m_nextItem != nullptr, hasNext);
    if (hasNext)
        QCOMPARE(connectorPos(block->m_nextItem), QPointF(280, 30));
}

void TestLoopBlocks::emptyLayoutShrinksToTheEmptyBox()
{
    QGraphicsScene scene;
    for (int type : {301, 306, 307})
    {
        supermodule* loop = addToScene(scene, type, QPointF(10, 20));
        supermodule* next = addToScene(scene, 103);
        loop->insertModule(next);
        // After layout an empty loop shrinks from 280 to 260, so the next block lands at the
        // loop's x 10 plus 260, which is 270.
        loop->layoutChain();
        QCOMPARE(loop->boundingRect(), QRectF(0, -20, 260, 140));
        QCOMPARE(connectorPos(loop->m_nextItem), QPointF(260, 30));
        QCOMPARE(next->pos(), QPointF(270, 20));
    }
}

void TestLoopBlocks::oneInnerBlockWidensTheLoop_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qreal>("innerX");
    QTest::newRow("for") << 301 << qreal(120);
    QTest::newRow("endless") << 303 << qreal(120);
    QTest::newRow("infrared") << 306 << qreal(40);
    QTest::newRow("touch") << 307 << qreal(40);
}

void TestLoopBlocks::oneInnerBlockWidensTheLoop()
{
    QFETCH(int, type);
    QFETCH(qreal, innerX);
    QGraphicsScene scene;
    supermodule* loop = addToScene(scene, type, QPointF(100, 50));
    supermodule* inner = addToScene(scene, 103);
    loop->insertLeftModule(inner);
    loop->layoutChain();

    // The first body block sits 120 (counted, endless) or 40 (sensor) right of the loop. With it
    // the loop grows from the empty 260 back to 280.
    QCOMPARE(inner->pos(), QPointF(100 + innerX, 50));
    QCOMPARE(loop->boundingRect().left(), 0.0);
    QCOMPARE(loop->boundingRect().top(), -20.0);
    QCOMPARE(loop->boundingRect().width(), 280.0);
    const loopshape::Extent extent = loopshape::containerExtent(loop);
    QCOMPARE(extent.width, 280);
    QCOMPARE(extent.top, -20);
    if (loop->m_nextItem)
        QCOMPARE(connectorPos(loop->m_nextItem), QPointF(280, 30));
    if (type == 306 || type == 307)
    {
        // The two buttons follow the closing part.
        const auto proxies = faceProxies(loop);
        // With one body block the sensor buttons sit at 160 and 220, 20 further right than at 140
        // and 200 on a new loop.
        QCOMPARE(proxies[0]->pos(), QPointF(160, 100));
        QCOMPARE(proxies[1]->pos(), QPointF(220, 100));
    }
}

void TestLoopBlocks::nestingRaisesTheTop()
{
    QGraphicsScene scene;
    supermodule* outer = addToScene(scene, 306);
    supermodule* inner = addToScene(scene, 303);
    outer->insertLeftModule(inner);
    outer->layoutChain();
    const loopshape::Extent extent = loopshape::containerExtent(outer);
    // Each nesting level raises the top by 20, so one loop inside another puts the outer top at
    // -40.
    QCOMPARE(extent.top, -40);
    // The empty endless loop (260) at x 40, then the 120-pixel closing part.
    QCOMPARE(extent.width, 420);
    QCOMPARE(outer->boundingRect().top(), -40.0);

    const QVector<loopshape::Slice> slices = loopshape::slices(loopshape::SensorLoop, extent);
    // The posts are 30 pixels high, the top bar stands 20 pixels above the
    // inner loop's.
    QCOMPARE(slices[1].target, QRect(0, -10, 40, 30));
    QCOMPARE(slices[3].target.top(), -40);
    QCOMPARE(slices[5].target.height(), 30);
    // The inner endless loop, with nothing inside, keeps its own top bar at -20.
    QCOMPARE(loopshape::slices(loopshape::EndlessLoop, loopshape::containerExtent(inner))[3]
                 .target.top(),
             -20);
}

void TestLoopBlocks::shapeSlicesOfAnEmptyLoop_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<QRect>>("targets");
    // In drawing order: top-left corner, left post, left foot, top bar,
    // top-right corner, right post, right foot.
    QTest::newRow("for") << 301 << QVector<QRect>{{0, -20, 130, 30},  {0, 10, 120, 10},
                                                  {0, 20, 140, 100},  {130, -20, 80, 20},
                                                  {210, -20, 70, 30}, {210, 10, 70, 10},
                                                  {210, 20, 70, 100}};
    QTest::newRow("endless") << 303 << QVector<QRect>{{0, -20, 130, 30},  {0, 10, 120, 10},
                                                      {0, 20, 140, 100},  {130, -20, 60, 20},
                                                      {190, -20, 70, 30}, {190, 10, 70, 10},
                                                      {190, 20, 70, 100}};
    QTest::newRow("sensor") << 306 << QVector<QRect>{{0, -20, 50, 30},    {0, 10, 40, 10},
                                                     {0, 20, 60, 100},    {50, -20, 80, 20},
                                                     {130, -20, 150, 30}, {140, 10, 140, 10},
                                                     {140, 20, 140, 100}};
}

void TestLoopBlocks::shapeSlicesOfAnEmptyLoop()
{
    QFETCH(int, type);
    QFETCH(QVector<QRect>, targets);
    QGraphicsScene scene;
    // The odd scene position shows that the extent does not depend on where the loop stands.
    supermodule* loop = addToScene(scene, type, QPointF(33, -12));
    loop->layoutChain();
    const loopshape::Shape& shape = type == 301   ? loopshape::CountedLoop
                                    : type == 303 ? loopshape::EndlessLoop
                                                  : loopshape::SensorLoop;
    const loopshape::Extent extent = loopshape::containerExtent(loop);
    QCOMPARE(extent.width, 260);
    QCOMPARE(extent.top, -20);
    const QVector<loopshape::Slice> slices = loopshape::slices(shape, extent);
    QCOMPARE(slices.size(), targets.size());
    for (int i = 0; i < slices.size(); ++i)
    {
        QCOMPARE(slices[i].target, targets[i]);
        // Every slice is cut from inside the 140-pixel picture.
        QVERIFY(
            QRect(0, 0, shape.pictureWidth, loopshape::PictureHeight).contains(slices[i].source));
    }
    // The corners and feet keep their size; only bar and posts stretch.
    for (int i : {0, 2, 4, 6})
        QCOMPARE(slices[i].target.size(), slices[i].source.size());
}

void TestLoopBlocks::shapeFollowsTheInnerChain()
{
    QGraphicsScene scene;
    supermodule* loop = addToScene(scene, 301);
    loop->insertLeftModule(addToScene(scene, 103));
    loop->layoutChain();
    const QVector<loopshape::Slice> slices =
        loopshape::slices(loopshape::CountedLoop, loopshape::containerExtent(loop));
    // One body block widens the top bar from 80 to 100, and every right-hand slice moves by the
    // same 20, from x 210 to 230.
    QCOMPARE(slices[3].target, QRect(130, -20, 100, 20));
    QCOMPARE(slices[4].target.x(), 230);
    QCOMPARE(slices[5].target.x(), 230);
    QCOMPARE(slices[6].target.x(), 230);
}

void TestLoopBlocks::waitBlockIsAnOrdinaryBlock()
{
    QGraphicsScene scene;
    for (int type : {308, 309})
    {
        supermodule* wait = addToScene(scene, type, QPointF(0, 0));
        // A wait block has no raised top and no body connector. The next block is placed flush at
        // its right edge, x 120.
        QCOMPARE(wait->boundingRect(), QRectF(0, 0, 120, 140));
        QCOMPARE(connectorPos(wait->m_nextItem), QPointF(120, 30));
        QVERIFY(!wait->m_leftItem);
        supermodule* next = addToScene(scene, 103);
        wait->insertModule(next);
        wait->layoutChain();
        QCOMPARE(next->pos(), QPointF(120, 0));
        // The wait's text ends its line; the next text starts a new one.
        QVERIFY(wait->getCode().endsWith(QLatin1Char('\n')));
    }
}

void TestLoopBlocks::metaObjectIsTheBase()
{
    for (int type : {301, 303, 306, 307, 308, 309})
    {
        std::unique_ptr<supermodule> block(newBlock(type));
        // The block classes add no meta-object of their own, so each reports the base class name.
        QCOMPARE(block->metaObject()->className(), "supermodule");
    }
}

void TestLoopBlocks::sensorLoopPaintsItsConditionOnTheClosingPart_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("trueCondition");
    QTest::addColumn<QString>("falseCondition");
    QTest::addColumn<int>("conditionY");
    QTest::newRow("infrared") << 306 << ":/loopuntilinfread_icon.png"
                              << ":/infread_body.png"
                              << ":/infread_nobody.png" << 66;
    QTest::newRow("touch") << 307 << ":/loop_until_touch_icon.png"
                           << ":/until_touch_down_icon.png"
                           << ":/until_touch_up_icon.png" << 20;
}

void TestLoopBlocks::sensorLoopPaintsItsConditionOnTheClosingPart()
{
    QFETCH(int, type);
    QFETCH(QString, overlay);
    QFETCH(QString, trueCondition);
    QFETCH(QString, falseCondition);
    QFETCH(int, conditionY);
    // Each picture is checked to load first, so a missing resource fails with its path rather than
    // as a wrong count of draws.
    for (const QString& path : {overlay, trueCondition, falseCondition})
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));

    QGraphicsScene scene;
    supermodule* loop = addToScene(scene, type, QPointF(10, 10));
    loop->layoutChain();
    PaintRecorder recorder;
    recorder.paint(loop);
    // Seven slices, the overlay and the condition.
    QCOMPARE(recorder.draws().size(), 9);
    QCOMPARE(recorder.targetsOf(overlay), QVector<QRectF>{QRectF(140, 10, 140, 120)});
    QCOMPARE(recorder.targetsOf(trueCondition), QVector<QRectF>{QRectF(216, conditionY, 32, 32)});

    // One block inside: everything moves right with the closing part.
    loop->insertLeftModule(addToScene(scene, 103));
    loop->setParamIndex(6);
    recorder.paint(loop);
    QCOMPARE(recorder.targetsOf(overlay), QVector<QRectF>{QRectF(160, 10, 140, 120)});
    QCOMPARE(recorder.targetsOf(falseCondition), QVector<QRectF>{QRectF(236, conditionY, 32, 32)});
    QVERIFY(recorder.targetsOf(trueCondition).isEmpty());
}

void TestLoopBlocks::countedLoopPaintsItsShape()
{
    QGraphicsScene scene;
    supermodule* loop = addToScene(scene, 301);
    loop->insertLeftModule(addToScene(scene, 103));
    PaintRecorder recorder;
    recorder.paint(loop);
    QVector<QRectF> targets;
    for (const PaintRecorder::Draw& draw : recorder.draws())
        targets.append(draw.target);
    // The slices as the shape places them, then the repeat picture.
    const QVector<loopshape::Slice> slices =
        loopshape::slices(loopshape::CountedLoop, loopshape::containerExtent(loop));
    // The seven slices are drawn in slice order, followed by one repeat picture over the 140 by
    // 120 opening part, and no condition picture.
    QCOMPARE(targets.size(), slices.size() + 1);
    for (int i = 0; i < slices.size(); ++i)
        QCOMPARE(targets[i], QRectF(slices[i].target));
    QCOMPARE(targets.last(), QRectF(0, 0, 140, 120));
    QCOMPARE(recorder.targetsOf(QStringLiteral(":/repeat_icon.png")).size(), 1);
}

void TestLoopBlocks::waitBlockPaintsItsCondition_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("trueCondition");
    QTest::addColumn<QString>("falseCondition");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("infrared") << 308 << ":/waituntilinfread_icon.png"
                              << ":/infread_body.png"
                              << ":/infread_nobody.png" << QPointF(83, 55);
    QTest::newRow("touch") << 309 << ":/wait_until_touch_icon.png"
                           << ":/until_touch_down_icon.png"
                           << ":/until_touch_up_icon.png" << QPointF(86, 10);
}

void TestLoopBlocks::waitBlockPaintsItsCondition()
{
    QFETCH(int, type);
    QFETCH(QString, face);
    QFETCH(QString, trueCondition);
    QFETCH(QString, falseCondition);
    QFETCH(QPointF, at);
    std::unique_ptr<supermodule> block(newBlock(type));
    PaintRecorder recorder;
    recorder.paint(block.get());
    // A wait paints three pictures: the common background, its own face and the 32 by 32 condition
    // picture at the given point. Choice 6 swaps the condition picture for the false one in the
    // same place.
    QCOMPARE(recorder.draws().size(), 3);
    QCOMPARE(recorder.targetsOf(QStringLiteral(":/control_icon_nol_140x120.png")),
             QVector<QRectF>{QRectF(0, 0, 140, 120)});
    QCOMPARE(recorder.targetsOf(face), QVector<QRectF>{QRectF(0, 0, 140, 120)});
    QCOMPARE(recorder.targetsOf(trueCondition), QVector<QRectF>{QRectF(at, QSizeF(32, 32))});

    block->setParamIndex(6);
    recorder.paint(block.get());
    QCOMPARE(recorder.targetsOf(falseCondition), QVector<QRectF>{QRectF(at, QSizeF(32, 32))});
}

QTEST_MAIN(TestLoopBlocks)
#include "tst_blockclasses_loops.moc"
