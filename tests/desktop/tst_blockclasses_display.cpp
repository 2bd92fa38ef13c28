/*
 * Runs BlockClassTest's shared checks over the LED display blocks, types 900 to 906, by supplying
 * two tables. The code table lists cases that set up a block from file attributes or by a face
 * action, each with the exact text it must emit. The class table lists each type's parameter names
 * and a sample set of values. The slots add display-specific checks: the symbol-code tables, the
 * one-line clear-both text, the face buttons with the palettes and port pop-up they open, and what
 * each block paints as seen by PaintRecorder. Blocks come from newBlock, and most are held by a
 * unique_ptr outside any scene.
 */
#include "blockcases.h"
#include "blockclasstest.h"
#include "closeonemodule.h"
#include "expressiontwomodule.h"
#include "fuhaomodule.h"
#include "graphicsitem_param.h"
#include "ktprogramview.h"
#include "paintrecorder.h"
#include "shuzimodule.h"
#include "yunsuanmodule.h"
#include "zimumodule.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace blockcases;

namespace
{
// Converts Latin-1 name/value pairs to an Attributes list in the given order.
Attributes attrs(std::initializer_list<QPair<const char*, const char*>> list)
{
    Attributes attributes;
    for (const auto& pair : list)
        attributes.append({QString::fromLatin1(pair.first), QString::fromLatin1(pair.second)});
    return attributes;
}

// Expected text of the symbol blocks, with a blank after the comma.
QString symbol(int port, int code)
{
    return QStringLiteral("disp_symble(%1, %2);").arg(port).arg(code);
}

// The digit block's template has no blank after the comma.
QString digit(int port, int code)
{
    return QStringLiteral("disp_symble(%1,%2);").arg(port).arg(code);
}

// Expected text for clearing the matrix on one port: a custom pattern of eight 0x0 values.
QString clearOne(int port)
{
    return QStringLiteral("disp_custom(%1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});")
        .arg(port);
}

// The first two arguments are 2 and 3 in every expected emoji text; only the animation number
// varies.
QString emoji(int n)
{
    return QStringLiteral("disp_emoji(2,3,%1);").arg(n);
}

// The two single clears joined by twelve blanks on one line: 62 + 12 + 62 = 136 characters, the
// length clearBothIsOneLine checks.
const QString ClearBoth = clearOne(2) + QString(12, QLatin1Char(' ')) + clearOne(3);

// Both actions one after the other.
Action both(Action first, Action second)
{
    // Both actions are captured by value, so the combined action keeps its own copies.
    return [first, second](supermodule* block) {
        first(block);
        second(block);
    };
}

const QVector<CodeCase>& codeCases()
{
    // Fields: name, type, attributes to load, face action, expected text. An empty brace leaves
    // the block as new, while Attributes{} loads an element with no attributes, which is why
    // "clear one new" gives port 2 but "clear one port missing" gives 0. Out-of-range indexes from
    // a file give code 0 for signs, digits and letters, but 5 (index 0's code) for arithmetic.
    // Digits map to 9 + index (7 → 16) and letters to 19 + index (25 → 44).
    static const QVector<CodeCase> cases = {
        {"sign new", 900, {}, {}, symbol(2, 45)},
        {"sign exclamation", 900, {}, panelChoice(1), symbol(2, 1)},
        {"sign question mark", 900, {}, panelChoice(5), symbol(2, 0)},
        {"sign small heart", 900, {}, panelChoice(6), symbol(2, 46)},
        {"sign stop", 900, {}, panelChoice(12), symbol(2, 52)},
        {"sign port 3", 900, {}, popupChoice(1), symbol(3, 45)},
        {"sign index 13 from a file", 900, attrs({{"port", "2"}, {"n", "13"}}), {}, symbol(2, 0)},
        {"sign index -1 from a file", 900, attrs({{"port", "2"}, {"n", "-1"}}), {}, symbol(2, 0)},
        {"digit port 3 index 7", 902, {}, both(popupChoice(1), panelChoice(7)), digit(3, 16)},
        {"digit port 3 index 0", 902, attrs({{"port", "3"}, {"n", "0"}}), {}, digit(3, 9)},
        {"digit 9", 902, {}, panelChoice(9), digit(2, 18)},
        {"digit index 10 from a file", 902, attrs({{"port", "2"}, {"n", "10"}}), {}, digit(2, 0)},
        {"digit index huge from a file",
         902,
         attrs({{"port", "2"}, {"n", "2147483647"}}),
         {},
         digit(2, 0)},
        {"sign of arithmetic new", 905, {}, {}, symbol(2, 5)},
        {"arithmetic minus", 905, {}, panelChoice(1), symbol(2, 6)},
        {"arithmetic times", 905, {}, panelChoice(2), symbol(2, 7)},
        {"arithmetic divide", 905, {}, panelChoice(3), symbol(2, 8)},
        {"arithmetic equals", 905, {}, panelChoice(4), symbol(2, 4)},
        {"arithmetic index 7 from a file",
         905,
         attrs({{"port", "2"}, {"n", "7"}}),
         {},
         symbol(2, 5)},
        {"letter A", 906, {}, {}, symbol(2, 19)},
        {"letter Z", 906, {}, panelChoice(25), symbol(2, 44)},
        {"letter index 26 from a file", 906, attrs({{"port", "3"}, {"n", "26"}}), {}, symbol(3, 0)},
        {"letter index -2147483648 from a file",
         906,
         attrs({{"port", "3"}, {"n", "-2147483648"}}),
         {},
         symbol(3, 0)},
        // Ports: 0 and 1 the runtime ignores, 2 to 11 it has; anything else
        // from a file is emitted as 0.
        {"port missing", 900, attrs({{"n", "0"}}), {}, symbol(0, 45)},
        {"port 1", 905, attrs({{"port", "1"}, {"n", "0"}}), {}, symbol(1, 5)},
        {"port 11", 906, attrs({{"port", "11"}, {"n", "0"}}), {}, symbol(11, 19)},
        {"port 12", 906, attrs({{"port", "12"}, {"n", "0"}}), {}, symbol(0, 19)},
        {"port -1", 902, attrs({{"port", "-1"}, {"n", "1"}}), {}, digit(0, 10)},
        {"port 258", 900, attrs({{"port", "258"}, {"n", "0"}}), {}, symbol(0, 45)},
        {"clear one new", 901, {}, {}, clearOne(2)},
        {"clear one port 3", 901, {}, popupChoice(1), clearOne(3)},
        {"clear one port missing", 901, Attributes{}, {}, clearOne(0)},
        {"clear one port 7", 901, attrs({{"port", "7"}}), {}, clearOne(7)},
        {"clear one port 300", 901, attrs({{"port", "300"}}), {}, clearOne(0)},
        {"clear both", 904, {}, {}, ClearBoth},
        {"emoji new", 903, {}, {}, emoji(1)},
        {"emoji last", 903, {}, panelChoice(11), emoji(12)},
        {"emoji 6", 903, attrs({{"n", "6"}}), {}, emoji(6)},
        // The runtime has twelve animations and checks no bound.
        {"emoji missing", 903, Attributes{}, {}, emoji(1)},
        {"emoji 13 from a file", 903, attrs({{"n", "13"}}), {}, emoji(1)},
        {"emoji -4 from a file", 903, attrs({{"n", "-4"}}), {}, emoji(1)},
    };
    return cases;
}

const QVector<ClassCase>& classCases()
{
    // Fields: type, the parameter attribute names expected for it, and a sample set of values. 904
    // has neither.
    static const QVector<ClassCase> cases = {
        {900, {QStringLiteral("n"), QStringLiteral("port")}, attrs({{"port", "3"}, {"n", "7"}})},
        {901, {QStringLiteral("port")}, attrs({{"port", "3"}})},
        {902, {QStringLiteral("n"), QStringLiteral("port")}, attrs({{"port", "3"}, {"n", "9"}})},
        {903, {QStringLiteral("n")}, attrs({{"n", "12"}})},
        {904, {}, {}},
        {905, {QStringLiteral("n"), QStringLiteral("port")}, attrs({{"port", "3"}, {"n", "4"}})},
        {906, {QStringLiteral("n"), QStringLiteral("port")}, attrs({{"port", "3"}, {"n", "25"}})},
    };
    return cases;
}

// The style sheets are compared as exact strings, including the run of blanks between the normal
// and pressed rules.
const QString SymbolStyle = QStringLiteral(
    "QPushButton{border-image:url(:/expression/expression_down_nol_60x40.png);"
    "background-color:transparent;}                             "
    "QPushButton:pressed{border-image:url(:/expression/expression_down_pre_60x40.png);"
    "background-color:transparent;}");
// The port button's variant: the pictures with "_r_" in their names, and white text.
const QString SymbolPortStyle = QStringLiteral(
    "QPushButton{border-image:url(:/expression/expression_down_r_nol_60x40.png);"
    "background-color:transparent;color:white;}                             "
    "QPushButton:pressed{border-image:url(:/expression/expression_down_r_pre_60x40.png);"
    "background-color:transparent;color:white;}");
// %1 takes extra declarations: "color:white;" for the clear-one port button, and nothing for the
// emoji button.
const QString WideStyle = QStringLiteral(
    "QPushButton{border-image:url(:/expression/expression_down_nol_80x40.png);"
    "background-color:transparent;%1}                             "
    "QPushButton:pressed{border-image:url(:/expression/expression_down_pre_80x40.png);"
    "background-color:transparent;%1}");
} // namespace

// The LED matrix blocks: symbols, clearing and eye animations.
class TestDisplayBlocks : public BlockClassTest
{
    Q_OBJECT

protected:
    // These overrides hand the two tables above to BlockClassTest's shared cases.
    const QVector<CodeCase>& codeCases() const override { return ::codeCases(); }
    const QVector<ClassCase>& classCases() const override { return ::classCases(); }

private slots:
    void everyChoiceNamesTheSymbolOfItsPicture();
    void clearBothIsOneLine();
    void textsOfConsecutiveBlocksShareALine();
    void symbolButtonsOpenTheirIconSet_data();
    void symbolButtonsOpenTheirIconSet();
    void portPopupChoiceShowsAtOnce_data();
    void portPopupChoiceShowsAtOnce();
    void loadedPortIsShown();
    void emojiButtonOpensSetFive();
    void symbolBlockPaintsItsChoice_data();
    void symbolBlockPaintsItsChoice();
    void emojiPaintsTwoEyes();
    void clearBlocksPaintTheirFaces();
};

void TestDisplayBlocks::everyChoiceNamesTheSymbolOfItsPicture()
{
    // Each icon panel's pictures, in order, stand for these LED symbol codes.
    const QVector<int> signs = {45, 1, 2, 3, 4, 0, 46, 47, 48, 49, 50, 51, 52};
    for (int i = 0; i < signs.size(); ++i)
        QCOMPARE(fuhaoModule::symbolCode(i), signs[i]);
    const QVector<int> arithmetic = {5, 6, 7, 8, 4};
    for (int i = 0; i < arithmetic.size(); ++i)
        QCOMPARE(yunsuanModule::symbolCode(i), arithmetic[i]);
    // Digits 0 to 9 map to codes 9 to 18.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(shuziModule::symbolCode(i), 9 + i);
    // Letters 0 to 25 map to codes 19 to 44.
    for (int i = 0; i < 26; ++i)
        QCOMPARE(zimuModule::symbolCode(i), 19 + i);

    // Whatever the index, the code stays within the runtime's 53 symbols.
    for (int index : {-2147483647 - 1, -1, 13, 26, 100, 2147483647})
    {
        // The index list includes INT_MIN, written as -2147483647 - 1 because 2147483648 does not
        // fit in an int literal.
        for (int code : {fuhaoModule::symbolCode(index), shuziModule::symbolCode(index),
                         yunsuanModule::symbolCode(index), zimuModule::symbolCode(index)})
            QVERIFY(code >= 0 && code <= 52);
    }
}

void TestDisplayBlocks::clearBothIsOneLine()
{
    std::unique_ptr<supermodule> block(newBlock(904));
    const QString code = block->getCode();
    QCOMPARE(code.size(), 136);
    // The two clears are joined by blanks, not a newline.
    QVERIFY(!code.contains(QLatin1Char('\n')));
    // Clear both has no face controls to press.
    QVERIFY(faceProxies(block.get()).isEmpty());
}

void TestDisplayBlocks::textsOfConsecutiveBlocksShareALine()
{
    std::unique_ptr<supermodule> clear(newBlock(901));
    std::unique_ptr<supermodule> sign(newBlock(900));
    std::unique_ptr<supermodule> eyes(newBlock(903));
    // Each text ends without a separator, so consecutive blocks' texts run on one line.
    QCOMPARE(clear->getCode() + sign->getCode() + eyes->getCode(),
             clearOne(2) + symbol(2, 45) + emoji(1));
}

void TestDisplayBlocks::symbolButtonsOpenTheirIconSet_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("iconSet");
    QTest::newRow("sign") << 900 << 1;
    QTest::newRow("digit") << 902 << 3;
    QTest::newRow("arithmetic") << 905 << 2;
    QTest::newRow("letter") << 906 << 4;
}

void TestDisplayBlocks::symbolButtonsOpenTheirIconSet()
{
    QFETCH(int, type);
    QFETCH(int, iconSet);
    KTProgramView view;
    QSignalSpy expression(&view, &KTProgramView::showExpressionSignal);
    std::unique_ptr<supermodule> block(newBlock(type));

    const auto proxies = faceProxies(block.get());
    QCOMPARE(proxies.size(), 2);
    // Two 60-wide buttons split the strip at y 100: the symbol button on the left and the port
    // button on the right.
    QCOMPARE(proxies[0]->geometry(), QRectF(0, 100, 60, 40));
    QCOMPARE(proxies[1]->geometry(), QRectF(60, 100, 60, 40));
    const auto buttons = faceButtons(block.get());
    QCOMPARE(buttons[0]->styleSheet(), SymbolStyle);
    QCOMPARE(buttons[1]->styleSheet(), SymbolPortStyle);
    QVERIFY(!buttons[0]->icon().isNull());
    // The symbol button shows an icon and no text; the port button shows the default port, 2.
    QCOMPARE(faceTexts(block.get()), (QStringList{QString(), QStringLiteral("2")}));

    buttons[0]->click();
    QCOMPARE(currentModule, block.get());
    QCOMPARE(expression.count(), 1);
    // Each symbol type asks the view for its own icon set.
    QCOMPARE(expression[0][0].toInt(), iconSet);

    // The panel's answer reaches the block through the view; only the
    // symbol changes.
    view.OnSelectNumberSignal(3);
    // Panel index 3 is stored as n 3, and the port stays at 2.
    QCOMPARE(block->paramElement().attribute(QStringLiteral("n")), QStringLiteral("3"));
    QCOMPARE(block->paramElement().attribute(QStringLiteral("port")), QStringLiteral("2"));
}

void TestDisplayBlocks::portPopupChoiceShowsAtOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttonIndex");
    QTest::addColumn<int>("centreFromBlock");
    // 90 is the centre of the port button: its x of 60 plus half its 60 width. For clear one, 60
    // is 20 + 80 / 2.
    QTest::newRow("sign") << 900 << 1 << 90;
    QTest::newRow("digit") << 902 << 1 << 90;
    QTest::newRow("arithmetic") << 905 << 1 << 90;
    QTest::newRow("letter") << 906 << 1 << 90;
    QTest::newRow("clear one") << 901 << 0 << 60;
}

void TestDisplayBlocks::portPopupChoiceShowsAtOnce()
{
    QFETCH(int, type);
    QFETCH(int, buttonIndex);
    QFETCH(int, centreFromBlock);
    QGraphicsScene scene;
    supermodule* block = newBlock(type);
    scene.addItem(block);
    // The fractional x checks rounding: the button's scene x 200.6 is taken as 201.
    block->setPos(200.6, 40);

    FaceButton* port = faceButtons(block)[buttonIndex];
    QCOMPARE(port->text(), QStringLiteral("2"));
    port->click();
    QVERIFY(paramItem);
    QCOMPARE(paramItem->module(), block);
    QCOMPARE(paramItem->buttons().size(), 2);
    // Centred under the button: its rounded scene x plus half its width.
    QCOMPARE(paramItem->pos().x() + paramItem->boundingRect().width() / 2,
             qreal(201 + centreFromBlock));

    // The pop-up's second button picks port 3, which shows on the face and opens the emitted text
    // at once.
    paramItem->buttons()[1]->click();
    QCOMPARE(port->text(), QStringLiteral("3"));
    QVERIFY(block->getCode().startsWith(type == 901 ? QStringLiteral("disp_custom(3,")
                                                    : QStringLiteral("disp_symble(3,")));
}

void TestDisplayBlocks::loadedPortIsShown()
{
    for (int type : {900, 901, 902, 905, 906})
    {
        std::unique_ptr<supermodule> block(newBlock(type));
        // moduleElement wraps the attributes in an element that loadXml can read.
        block->loadXml(moduleElement(attrs({{"port", "3"}, {"n", "1"}})));
        QVERIFY(faceTexts(block.get()).contains(QStringLiteral("3")));
        // A port from a file outside the runtime's table is shown as read,
        // and kept for saving, but not emitted.
        block->loadXml(moduleElement(attrs({{"port", "40"}, {"n", "1"}})));
        QVERIFY(faceTexts(block.get()).contains(QStringLiteral("40")));
        QCOMPARE(block->paramElement().attribute(QStringLiteral("port")), QStringLiteral("40"));
    }

    std::unique_ptr<supermodule> clear(newBlock(901));
    // Clear one's single button is the wide one, 80 across at x 20.
    QCOMPARE(faceProxies(clear.get())[0]->geometry(), QRectF(20, 100, 80, 40));
    QCOMPARE(faceButtons(clear.get())[0]->styleSheet(),
             WideStyle.arg(QStringLiteral("color:white;")));
}

void TestDisplayBlocks::emojiButtonOpensSetFive()
{
    KTProgramView view;
    QSignalSpy expression(&view, &KTProgramView::showExpressionSignal);
    std::unique_ptr<supermodule> block(newBlock(903));
    const auto proxies = faceProxies(block.get());
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies[0]->geometry(), QRectF(20, 100, 80, 40));
    FaceButton* button = faceButtons(block.get())[0];
    QCOMPARE(button->styleSheet(), WideStyle.arg(QString()));
    QCOMPARE(button->text(), QString());
    QVERIFY(!button->icon().isNull());

    button->click();
    QCOMPARE(currentModule, block.get());
    QCOMPARE(expression.count(), 1);
    // The emoji button opens icon set 5, with no text on its face.
    QCOMPARE(expression[0][0].toInt(), 5);
    view.OnSelectNumberSignal(11);
    // Panel index 11 is stored as n 12, one above the index, and emitted as emoji(12).
    QCOMPARE(static_cast<expressionTwoModule*>(block.get())->m_n, 12);
    QCOMPARE(block->getCode(), emoji(12));
}

void TestDisplayBlocks::symbolBlockPaintsItsChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("iconSet");
    QTest::addColumn<int>("lastIndex");
    QTest::newRow("sign") << 900 << 1 << 12;
    QTest::newRow("digit") << 902 << 3 << 9;
    QTest::newRow("arithmetic") << 905 << 2 << 4;
    QTest::newRow("letter") << 906 << 4 << 25;
}

void TestDisplayBlocks::symbolBlockPaintsItsChoice()
{
    QFETCH(int, type);
    QFETCH(int, iconSet);
    QFETCH(int, lastIndex);
    const QString background = QStringLiteral(":/expression/expression_icon_nol_140x120.png");
    // Pictures are named by icon set and index within the expression resources.
    const auto picture = [iconSet](int i) {
        return QStringLiteral(":/expression/%1/%2.png").arg(iconSet).arg(i);
    };
    std::unique_ptr<supermodule> block(newBlock(type));
    PaintRecorder recorder;
    recorder.paint(block.get());
    // A new block draws the background and the picture of index 0.
    QCOMPARE(recorder.draws().size(), 2);
    QCOMPARE(recorder.targetsOf(background), QVector<QRectF>{QRectF(0, 0, 140, 120)});
    QCOMPARE(recorder.targetsOf(picture(0)), QVector<QRectF>{QRectF(30, 30, 60, 60)});

    // OnSelectNumber is called directly here, not through the view.
    block->OnSelectNumber(lastIndex);
    recorder.paint(block.get());
    QCOMPARE(recorder.targetsOf(picture(lastIndex)), QVector<QRectF>{QRectF(30, 30, 60, 60)});

    // An index without a picture leaves the background alone.
    block->loadXml(moduleElement(attrs({{"port", "2"}, {"n", "99"}})));
    recorder.paint(block.get());
    // Only the background remains.
    QCOMPARE(recorder.draws().size(), 1);
}

void TestDisplayBlocks::emojiPaintsTwoEyes()
{
    std::unique_ptr<supermodule> block(newBlock(903));
    const auto eye = [](int i) {
        // Eye pictures come from set 5, scaled to 35 by 35 so they can be matched against what is
        // drawn.
        return QPixmap(QStringLiteral(":/expression/5/%1.png").arg(i))
            .scaled(35, 35, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .toImage();
    };
    const QVector<QRectF> eyes = {QRectF(25, 40, 35, 35), QRectF(70, 40, 35, 35)};
    PaintRecorder recorder;
    recorder.paint(block.get());
    // Background plus the same eye drawn twice, left and right. A new block's n of 1 shows picture
    // 0, so pictures run one below n.
    QCOMPARE(recorder.draws().size(), 3);
    QCOMPARE(recorder.targetsOf(eye(0)), eyes);

    block->OnSelectNumber(11);
    recorder.paint(block.get());
    QCOMPARE(recorder.targetsOf(eye(11)), eyes);

    // n 0 and n 13 have no eye picture, so only the background is drawn.
    for (const char* n : {"0", "13"})
    {
        block->loadXml(moduleElement(attrs({{"n", n}})));
        recorder.paint(block.get());
        QCOMPARE(recorder.draws().size(), 1);
    }
}

void TestDisplayBlocks::clearBlocksPaintTheirFaces()
{
    const QString background = QStringLiteral(":/expression/expression_icon_nol_140x120.png");
    // Each clear block draws the background and its own face picture, both over the full 140 by
    // 120 area.
    for (const auto& [type, face] : {std::pair{901, ":/expression/close_one_icon.png"},
                                     std::pair{904, ":/expression/close_icon.png"}})
    {
        std::unique_ptr<supermodule> block(newBlock(type));
        PaintRecorder recorder;
        recorder.paint(block.get());
        QCOMPARE(recorder.draws().size(), 2);
        QCOMPARE(recorder.targetsOf(background), QVector<QRectF>{QRectF(0, 0, 140, 120)});
        QCOMPARE(recorder.targetsOf(QString::fromLatin1(face)),
                 QVector<QRectF>{QRectF(0, 0, 140, 120)});
    }
}

QTEST_MAIN(TestDisplayBlocks)
#include "tst_blockclasses_display.moc"
