/*
 * Checks the drive blocks: speed (100), wait (101), the plain moves (102, 103, 106, 109), stop
 * (105) and the timed moves (104, 118, 119, 120). The two tables of cases are handed to
 * BlockClassTest through the overridden codeCases and classCases. Each code case pairs a block
 * type with attributes to load, an optional input such as a pop-up choice or keypad keys, and the
 * exact text getCode must give. The private slots then cover what the tables cannot: the time
 * button's face and keypad input, key routing through a real view, the painted face before the
 * editor exists, and the speed pop-up.
 */
#include "blockcases.h"
#include "blockclasstest.h"
#include "blockpattern.h"
#include "graphicsitem_param.h"
#include "movewaitmodule.h"
#include "moveforwardtimemodule.h"
#include "selectablebutton.h"
#include "speedmodule.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace blockcases;

namespace
{
// Motor 1 and motor 2 turn with opposite signs, so the forward and backward pairs drive straight
// while the left and right pairs, with equal signs, turn. Each template stops both motors after
// wait(%1), where %1 is the block's time.
const QString TimedForward =
    QStringLiteral("set_motor(1, speed1);\nset_motor(2, -speed2);\nwait(%1);\nset_motor(1, 0);\n"
                   "set_motor(2, 0);\n");
const QString TimedBackward =
    QStringLiteral("set_motor(1, -speed1);\nset_motor(2, speed2);\nwait(%1);\nset_motor(1, 0);\n"
                   "set_motor(2, 0);\n");
const QString TimedLeft =
    QStringLiteral("set_motor(1, -speed1);\nset_motor(2, -speed2);\nwait(%1);\nset_motor(1, 0);\n"
                   "set_motor(2, 0);\n");
const QString TimedRight =
    QStringLiteral("set_motor(1, speed1);\nset_motor(2, speed2);\nwait(%1);\nset_motor(1, 0);\n"
                   "set_motor(2, 0);\n");
// QString::arg fills every %1, so one value sets all four speed variables, e.g. Speeds.arg(50)
// gives four lines each ending in "= 50;".
const QString Speeds = QStringLiteral("speed1 = %1;\nspeed2 = %1;\nspeed3 = %1;\nspeed4 = %1;\n");

// Builds an attribute list holding the single key "n", the key under which every block here stores
// its number.
const Attributes n(const char* value)
{
    return {{QStringLiteral("n"), QString::fromLatin1(value)}};
}

// Speed maps n 0 to 30 and n 2 to 80, a new block gives 50, a missing n gives 30, and the
// out-of-range steps 3 and -1 give 0. Wait writes the number back with six significant digits
// (12345.67 becomes 12345.7, 1e30 becomes 1e+30), and inf, nan and text it cannot read all become
// 0. Forward and backward differ in layout: backward's text starts with a newline, forward's has
// none.
const QVector<CodeCase>& codeCases()
{
    static const QVector<CodeCase> cases = {
        {"speed new", 100, {}, {}, Speeds.arg(50)},
        {"speed slow", 100, n("0"), {}, Speeds.arg(30)},
        {"speed fast", 100, n("2"), {}, Speeds.arg(80)},
        {"speed pop-up fast", 100, {}, popupChoice(2), Speeds.arg(80)},
        {"speed missing", 100, Attributes{}, {}, Speeds.arg(30)},
        {"speed step 3", 100, n("3"), {}, Speeds.arg(0)},
        {"speed step -1", 100, n("-1"), {}, Speeds.arg(0)},
        {"wait new", 101, {}, {}, QStringLiteral("wait(1);\n")},
        {"wait half", 101, n("0.5"), {}, QStringLiteral("wait(0.5);\n")},
        {"wait six digits", 101, n("12345.67"), {}, QStringLiteral("wait(12345.7);\n")},
        {"wait typed 1.50", 101, n("1.50"), {}, QStringLiteral("wait(1.5);\n")},
        {"wait missing", 101, Attributes{}, {}, QStringLiteral("wait(0);\n")},
        {"wait malformed", 101, n("abc"), {}, QStringLiteral("wait(0);\n")},
        {"wait keys 2.5", 101, {}, keypad({'2', '.', '5'}), QStringLiteral("wait(2.5);\n")},
        {"wait all deleted",
         101,
         {},
         keypadUnselected({Qt::Key_Backspace}),
         QStringLiteral("wait(0);\n")},
        {"wait negative from file", 101, n("-3"), {}, QStringLiteral("wait(-3);\n")},
        {"wait infinite from file", 101, n("inf"), {}, QStringLiteral("wait(0);\n")},
        {"wait nan from file", 101, n("nan"), {}, QStringLiteral("wait(0);\n")},
        {"wait huge from file", 101, n("1e30"), {}, QStringLiteral("wait(1e+30);\n")},
        {"backward",
         102,
         {},
         {},
         QStringLiteral("\nset_motor(1, -speed1);\nset_motor(2, speed2);")},
        {"forward", 103, {}, {}, QStringLiteral("set_motor(1, speed1);set_motor(2, -speed2);")},
        {"forward time new", 104, {}, {}, TimedForward.arg(1)},
        {"forward time 2.5", 104, n("2.5"), {}, TimedForward.arg(2.5)},
        {"stop",
         105,
         {},
         {},
         QStringLiteral("set_motor(1,0);set_motor(2,0);set_motor(3,0);set_motor(4,0);")},
        {"left", 106, {}, {}, QStringLiteral("set_motor(1, -speed1);set_motor(2, -speed2);")},
        {"right", 109, {}, {}, QStringLiteral("set_motor(1, speed1);set_motor(2, speed2);")},
        {"backward time new", 118, {}, {}, TimedBackward.arg(1)},
        {"backward time 0.25", 118, n("0.25"), {}, TimedBackward.arg(0.25)},
        {"left time new", 119, {}, {}, TimedLeft.arg(1)},
        {"left time keys 0.5", 119, {}, keypad({'0', '.', '5'}), TimedLeft.arg(0.5)},
        {"right time new", 120, {}, {}, TimedRight.arg(1)},
        {"right time 3", 120, n("3"), {}, TimedRight.arg(3)},
    };
    return cases;
}

// Each class case lists one block type, the names of the attributes it carries and a set of values
// for them. Blocks without a number carry none.
const QVector<ClassCase>& classCases()
{
    static const QVector<ClassCase> cases = {
        {100, {QStringLiteral("n")}, n("2")},
        {101, {QStringLiteral("n")}, n("2.5")},
        {102, {}, {}},
        {103, {}, {}},
        {104, {QStringLiteral("n")}, n("0.5")},
        {105, {}, {}},
        {106, {}, {}},
        {109, {}, {}},
        {118, {QStringLiteral("n")}, n("12.25")},
        {119, {QStringLiteral("n")}, n("3")},
        {120, {QStringLiteral("n")}, n("100")},
    };
    return cases;
}
} // namespace

// The drive blocks: their texts, files and faces, and how a time is typed.
class TestDriveBlocks : public BlockClassTest
{
    Q_OBJECT

protected:
    const QVector<CodeCase>& codeCases() const override { return ::codeCases(); }
    const QVector<ClassCase>& classCases() const override { return ::classCases(); }

private slots:
    void forwardThenWaitShareOneLine();
    void timeButtons_data();
    void timeButtons();
    void loadedTimeButtonShowsTheFileText_data();
    void loadedTimeButtonShowsTheFileText();
    void typedKeyUpdatesTheTime();
    void refusedTypedKeyChangesNothing();
    void typedKeyThroughTheViewReachesTheBlock();
    void faceIsPaintedUntilFirstUsed();
    void speedButtonOpensTheSpeedPopup();
};

// Forward's text does not end its line, so the wait that follows it continues on the same line.
void TestDriveBlocks::forwardThenWaitShareOneLine()
{
    std::unique_ptr<supermodule> forward(newBlock(103));
    std::unique_ptr<supermodule> wait(newBlock(101));
    QCOMPARE(forward->getCode() + wait->getCode(),
             QStringLiteral("set_motor(1, speed1);set_motor(2, -speed2);wait(1);\n"));
}

void TestDriveBlocks::timeButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("rect");
    // The wait button is 83 wide, while the four timed move buttons are 80.
    const QRectF wide(20, 100, 83, 40);
    const QRectF plain(20, 100, 80, 40);
    QTest::newRow("wait") << 101 << wide;
    QTest::newRow("forward time") << 104 << plain;
    QTest::newRow("backward time") << 118 << plain;
    QTest::newRow("left time") << 119 << plain;
    QTest::newRow("right time") << 120 << plain;
}

void TestDriveBlocks::timeButtons()
{
    QFETCH(int, type);
    QFETCH(QRectF, rect);
    std::unique_ptr<supermodule> block(newBlock(type));
    const auto proxies = faceProxies(block.get());
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies[0]->geometry(), rect);
    SelectableButton* button = proxies[0]->numberEditor();
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("1"));
    // All five time buttons share number option 11. The for-loop count uses 9.
    QCOMPARE(button->numberOption(), 11);
    QCOMPARE(proxies[0]->styleSheet(),
             QStringLiteral("QPushButton{border-image:url(:/select_time__nol_40x80.png);"
                            "background-color:transparent;}                             "
                            "QPushButton:pressed{border-image:url(:/select_time__pre_40x80.png);"
                            "background-color:transparent;}"));

    // Its click opens the keypad with digits, point and delete.
    button->click();
    // The click makes this block the current module, and the keypad's answers go to the current
    // module.
    QCOMPARE(currentModule, block.get());
}

void TestDriveBlocks::loadedTimeButtonShowsTheFileText_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("time");
    // The button shows the attribute text exactly as it stood in the file, while m_n holds its
    // parsed value ("abc" becomes 0). Only nan and inf are replaced on the face, by "0".
    QTest::newRow("as typed") << "1.50"
                              << "1.50" << 1.5f;
    QTest::newRow("malformed") << "abc"
                               << "abc" << 0.0f;
    QTest::newRow("negative") << "-3"
                              << "-3" << -3.0f;
    QTest::newRow("large") << "2000000"
                           << "2000000" << 2000000.0f;
    QTest::newRow("not a number") << "nan"
                                  << "0" << 0.0f;
    QTest::newRow("infinite") << "inf"
                              << "0" << 0.0f;
    QTest::newRow("beyond the keypad") << "5e9"
                                       << "5e9" << 5e9f;
}

void TestDriveBlocks::loadedTimeButtonShowsTheFileText()
{
    QFETCH(QString, attribute);
    QFETCH(QString, shown);
    QFETCH(float, time);
    std::unique_ptr<supermodule> block(newBlock(104));
    block->loadXml(moduleElement({{QStringLiteral("n"), attribute}}));
    auto* timed = static_cast<moveForwardTimeModule*>(block.get());
    QCOMPARE(timed->m_button->text(), shown);
    QCOMPARE(timed->m_n, time);
    // A re-save keeps the value that was read.
    QCOMPARE(block->paramElement().attribute(QStringLiteral("n")).toFloat(), time);

    // A block loaded with no n attribute shows an empty face.
    std::unique_ptr<supermodule> missing(newBlock(104));
    missing->loadXml(moduleElement({}));
    QCOMPARE(faceTexts(missing.get()), QStringList{QString()});
}

void TestDriveBlocks::typedKeyUpdatesTheTime()
{
    std::unique_ptr<supermodule> block(newBlock(101));
    auto* wait = static_cast<moveWaitModule*>(block.get());
    // Keys reach the time only while the number editor is selected, so this selection must come
    // before the key clicks.
    wait->m_button->numberEditor()->setSelected(true);
    QTest::keyClick(wait->m_button->editor(), Qt::Key_2);
    QTest::keyClick(wait->m_button->editor(), Qt::Key_Period);
    QTest::keyClick(wait->m_button->editor(), Qt::Key_5);
    QCOMPARE(wait->m_button->text(), QStringLiteral("2.5"));
    QCOMPARE(wait->m_n, 2.5f);
    QCOMPARE(wait->getCode(), QStringLiteral("wait(2.5);\n"));

    // Three backspaces clear "2.5" completely, and an empty time is written as wait(0).
    QTest::keyClick(wait->m_button->editor(), Qt::Key_Backspace);
    QTest::keyClick(wait->m_button->editor(), Qt::Key_Backspace);
    QTest::keyClick(wait->m_button->editor(), Qt::Key_Backspace);
    QCOMPARE(wait->m_button->text(), QString());
    QCOMPARE(wait->getCode(), QStringLiteral("wait(0);\n"));
}

void TestDriveBlocks::refusedTypedKeyChangesNothing()
{
    std::unique_ptr<supermodule> block(newBlock(104));
    auto* timed = static_cast<moveForwardTimeModule*>(block.get());
    // sendEvent is used instead of keyClick so the event object survives the call and its accepted
    // flag can be read afterwards.
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QApplication::sendEvent(timed->m_button->editor(), &minus);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(timed->m_button->editor(), &letter);
    QCOMPARE(timed->m_button->text(), QStringLiteral("1"));
    QCOMPARE(timed->m_n, 1.0f);
    // Left for the view's own shortcuts.
    QVERIFY(!minus.isAccepted());
}

// The block is not held by a unique_ptr because the scene owns it once addItem runs. The window
// must really be active before the keys are sent, or they reach no focused widget.
void TestDriveBlocks::typedKeyThroughTheViewReachesTheBlock()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto* wait = static_cast<moveWaitModule*>(newBlock(101));
    scene.addItem(wait);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // A click selects the button and gives it the focus.
    const QPoint onButton =
        view.mapFromScene(wait->m_button->mapToScene(wait->m_button->boundingRect().center()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onButton);
    QVERIFY(wait->m_button->editor()->hasFocus());
    QCOMPARE(currentModule, static_cast<supermodule*>(wait));

    // The key is sent to the viewport, not the editor. It arrives only because the click before it
    // gave the editor the focus.
    QTest::keyClick(view.viewport(), Qt::Key_7);
    QCOMPARE(wait->m_button->text(), QStringLiteral("7"));
    QCOMPARE(wait->m_n, 7.0f);
}

namespace
{
// The wait block alone, with its button's text, painted as a picture.
QImage renderedWait(const QString& text, bool withEditor)
{
    QGraphicsScene scene;
    auto* wait = static_cast<moveWaitModule*>(newBlock(101));
    scene.addItem(wait);
    wait->m_button->setText(text);
    if (withEditor)
        wait->m_button->editor();
    QImage image(140, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, 140, 160));
    return image;
}

// Both bounds are inclusive, as QRect's right and bottom are, and a pixel counts as dark when its
// grey level is below 100.
int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return count;
}

// Counts proxy widgets at every depth below the item, not only its direct children.
int proxiesUnder(const QGraphicsItem* item)
{
    int count = 0;
    for (const QGraphicsItem* child : item->childItems())
        count +=
            (qgraphicsitem_cast<const QGraphicsProxyWidget*>(child) ? 1 : 0) + proxiesUnder(child);
    return count;
}
} // namespace

void TestDriveBlocks::faceIsPaintedUntilFirstUsed()
{
    // A face control is a painted item until used.
    std::unique_ptr<supermodule> block(newBlock(101));
    auto* wait = static_cast<moveWaitModule*>(block.get());
    // A new block has no proxy and no editor. Calling numberEditor() creates exactly one proxy,
    // holding the default time "1".
    QCOMPARE(proxiesUnder(wait), 0);
    QVERIFY(!wait->m_button->hasEditor());
    QVERIFY(wait->m_button->numberEditor());
    QCOMPARE(proxiesUnder(wait), 1);
    QCOMPARE(wait->m_button->editor()->text(), QStringLiteral("1"));

    // Its editing button shows the same face: the same pictures, and the
    // text in the same place (glyphs may fall half a pixel apart).
    QCOMPARE(renderedWait(QString(), true), renderedWait(QString(), false));
    // The text area is the button's own rectangle. The text must add more than 20 dark pixels over
    // the empty face, and the painted and edited counts may differ by less than a quarter of that.
    // For example, a background of 100 and a painted count of 160 leave 60 text pixels, so the
    // edited count must stay within 15 of 160.
    const QRect text(20, 100, 80, 40);
    const int painted = darkPixels(renderedWait(QStringLiteral("2.5"), false), text);
    const int edited = darkPixels(renderedWait(QStringLiteral("2.5"), true), text);
    const int background = darkPixels(renderedWait(QString(), false), text);
    QVERIFY(painted - background > 20);
    QVERIFY(qAbs(painted - edited) * 4 < painted - background);
}

void TestDriveBlocks::speedButtonOpensTheSpeedPopup()
{
    QGraphicsScene scene;
    auto* speed = static_cast<speedmodule*>(newBlock(100));
    scene.addItem(speed);
    // Moving the block shows that the button's geometry is in block coordinates and does not
    // follow the scene position.
    speed->setPos(100, 200);
    QCOMPARE(speed->m_button->geometry(), QRectF(20, 100, 80, 40));
    QCOMPARE(speed->m_button->text(), QString());
    QCOMPARE(speed->m_button->iconSize(), QSize(18, 14));

    // The click opens a pop-up item bound to this block with three choices. The first choice sets
    // step 0, which produces speed 30, the same text as the "speed slow" case.
    speed->m_button->click();
    QVERIFY(paramItem);
    QCOMPARE(paramItem->module(), static_cast<supermodule*>(speed));
    QCOMPARE(paramItem->buttons().size(), 3);

    paramItem->buttons()[0]->click();
    QCOMPARE(speed->m_n, 0);
    QCOMPARE(speed->getCode(), Speeds.arg(30));
}

QTEST_MAIN(TestDriveBlocks)
#include "tst_blockclasses_drive.moc"
