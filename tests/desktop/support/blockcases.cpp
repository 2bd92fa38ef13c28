/*
 * Builds blocks for the table-driven tests and runs the shared checks on them. A test's *Data
 * function adds one row per case that holds only the case's index. The matching check fetches that
 * index and builds the block through newBlock or blockFor: the factory first, then any loaded
 * attributes, then any action. It then compares getCode, the saved XML or clones. Saved elements
 * are compared through classAttributes, which drops x, y, id, ownid and moduleKey and sorts the
 * rest, so attribute order never matters. The action factories capture their arguments by value
 * and drive the block as the palette's keypad, pop-up or panels do.
 */
#include "blockcases.h"

#include "modulefactory.h"
#include "paletteblocks.h"
#include "selectablebutton.h"
#include "supermodule.h"

#include <QDomDocument>
#include "facebutton.h"
#include <QtTest>

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace blockcases
{
namespace
{
// Kept apart from a class's own parameters: classAttributes skips them, and checkRoundTrip checks
// position, key, owner and id directly instead.
const QStringList CommonAttributes = {QStringLiteral("x"), QStringLiteral("y"),
                                      QStringLiteral("id"), QStringLiteral("ownid"),
                                      QStringLiteral("moduleKey")};

// One document outlives every call, so the elements that moduleElement creates still belong to a
// live document after it returns; they are never inserted, so each stays without a parent.
QDomDocument& scratchDocument()
{
    static QDomDocument document;
    return document;
}

// Takes the first face button that has a number editor, in faceButtons order; null when none does.
SelectableButton* firstNumberButton(const supermodule* block)
{
    for (FaceButton* button : faceButtons(block))
    {
        if (SelectableButton* number = button->numberEditor())
            return number;
    }
    return nullptr;
}

void sendKeys(supermodule* block, const QVector<int>& keys, bool select)
{
    SelectableButton* button = firstNumberButton(block);
    // On failure QVERIFY2 returns from this helper, so no key is sent; the calling test function
    // keeps running, and its later comparisons still run.
    QVERIFY2(button, "the block has no number button");
    // keypad selects the button first, as a click would; keypadUnselected skips this, so the keys
    // reach the block with its button as it was.
    if (select)
        button->setSelected(true);
    for (int key : keys)
        block->OnSelectNumber(key);
}

// Takes a copy and sorts it by name and then by value (QPair's ordering), so two lists compare
// equal whatever order the DOM gave.
Attributes sorted(Attributes attributes)
{
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}

// The changed attributes that paramElement holds: all but those the class
// only saves.
Attributes paramAttributes(const ClassCase& c)
{
    Attributes attributes;
    for (const auto& attribute : c.changed)
    {
        // Example: with params {"a"} and changed {("a","1"),("b","2")}, only ("a","1") is expected
        // in paramElement, while saveXml must still write both.
        if (c.params.contains(attribute.first))
            attributes.append(attribute);
    }
    return sorted(attributes);
}
} // namespace

// Built on the first call as a function-local static and returned by reference, so the reference
// stays valid for the whole run. The fields follow BlockKind: type, class name, group, palette
// row, icon, label, English text, then the next, left and right connectors. For example, forModule
// (301) carries next and left, and foreverModule (303) carries only left.
const QVector<BlockKind>& blockKinds()
{
    // Connectors: a plain block takes one "Next" connector.
    static const QVector<BlockKind> kinds = {
        {0, "mainModule", -1, 0, ":/move/moveForward_time.png", "main", nullptr, true, false,
         false},
        {100, "speedmodule", 0, 5, ":/move/move_speed.png", "速度", "Speed", true, false, false},
        {101, "moveWaitModule", 0, 10, ":/move/move_wait.png", "等待", "wait", true, false, false},
        {102, "backforwardModule", 0, 7, ":/move/moveBackword.png", "后退", "Backward", true, false,
         false},
        {103, "forwardModule", 0, 6, ":/move/moveForward.png", "前进", "Forward", true, false,
         false},
        {104, "moveForwardTimeModule", 0, 1, ":/move/moveForward_time.png", "前进时间",
         "Forward time", true, false, false},
        {105, "stopMovingModule", 0, 11, ":/move/stopMoving.png", "停止", "Stop", true, false,
         false},
        {106, "turnleftModule", 0, 8, ":/move/turn_left.png", "左转", "Left turn", true, false,
         false},
        {107, "steeringenginemodule", 0, 17, ":/move/serve.png", "舵机角度", nullptr, true, false,
         false},
        {109, "turnrightModule", 0, 9, ":/move/turn_right.png", "右转", "Right turn", true, false,
         false},
        {110, "motorAntiClockwiseModule", 0, 14, ":/move/single_motor_anti_clockwise.png",
         "单电机逆时针", "Single motor counter clockwise", true, false, false},
        {111, "motorClockwiseModule", 0, 12, ":/move/single_motor_clockwise.png", "单电机顺时针",
         "Single motor clockwise", true, false, false},
        {112, "motorAntiClockwiseTimeModule", 0, 15, ":/move/single_motor_anti_clockwise_time.png",
         "单电机逆时针时间", "Single motor counter clockwise time", true, false, false},
        {113, "motorClockwiseTimeModule", 0, 13, ":/move/single_motor_clockwise_time.png",
         "单电机顺时针时间", "Single motor clockwise time", true, false, false},
        {117, "singleMotorStop", 0, 16, ":/move/single_motor_stop.png", "单电机停止",
         "Single motor stop", true, false, false},
        {118, "moveBackwardTimeModule", 0, 2, ":/move/backford_time.png", "后退时间",
         "Backward time", true, false, false},
        {119, "turnLeftTimeModule", 0, 3, ":/move/turnleft_time.png", "左转时间", "Left turn time",
         true, false, false},
        {120, "turnRightTimeModule", 0, 4, ":/move/turnright_time.png", "右转时间",
         "Right turn time", true, false, false},
        {301, "forModule", 2, 31, ":/condition/forModule.png", "多次循环", "Multiple loop", true,
         true, false},
        {303, "foreverModule", 2, 30, ":/condition/foreveModule.png", "无限循环", "Infinite loop",
         false, true, false},
        {306, "loopuntiinfraredModule", 2, 32, ":/condition/loopuntiinfrared.png",
         "循环直到红外检测", "Cycle until infrared detection", true, true, false},
        {307, "loopuntiTouchModule", 2, 33, ":/condition/loopuntiltouch.png", "循环触碰检测",
         "Cyclic Touch Detection", true, true, false},
        {308, "waituntiinfraredModule", 2, 34, ":/condition/waituntiinfrared.png", "等待红外",
         "Waiting for IR", true, false, false},
        {309, "waituntiTouchModule", 2, 35, ":/condition/waituntiltouch.png", "等待触碰",
         "Wait for touch", true, false, false},
        {800, "pianoModule", 7, 18, ":/voice/piano.png", "钢琴", "Piano", true, false, false},
        {801, "animalModule", 7, 19, ":/voice/animal.png", "动物", "Animal", true, false, false},
        {802, "biaoqingModule", 7, 20, ":/voice/xinqing.png", "心情", "Mood", true, false, false},
        {803, "helloModule", 7, 21, ":/voice/hello.png", "打招呼", "Say hello", true, false, false},
        {804, "trafficModule", 7, 22, ":/voice/traffic.png", "交通", "Traffic", true, false, false},
        {900, "fuhaoModule", 8, 28, ":/expression/expression_fuhao.png", "符号", "Symbol", true,
         false, false},
        {901, "closeOneModule", 8, 29, ":/expression/expression_one_close.png", "关闭一个表情",
         "Close an expression", true, false, false},
        {902, "shuziModule", 8, 25, ":/expression/expression_shuzi.png", "数字", "Number", true,
         false, false},
        {903, "expressionTwoModule", 8, 23, ":/expression/expression_two.png", "表情", "Expression",
         true, false, false},
        {904, "closeAllModule", 8, 24, ":/expression/expression_two_close.png", "关闭两个表情",
         "Close two expressions", true, false, false},
        {905, "yunsuanModule", 8, 27, ":/expression/expression_yunsuan.png", "运算", "Arithmetic",
         true, false, false},
        {906, "zimuModule", 8, 26, ":/expression/expression_zimu.png", "字母", "Letter", true,
         false, false},
    };
    return kinds;
}

Action keypad(const QVector<int>& keys)
{
    // The keys are captured by value, so the action can sit in a static CodeCase table and run
    // later, as often as needed.
    return [keys](supermodule* block) { sendKeys(block, keys, true); };
}

Action keypadUnselected(const QVector<int>& keys)
{
    return [keys](supermodule* block) { sendKeys(block, keys, false); };
}

Action popupChoice(int index)
{
    // Sets the index directly; no pop-up is opened.
    return [index](supermodule* block) { block->setParamIndex(index); };
}

Action panelChoice(int index)
{
    // The index goes through OnSelectNumber, the same entry point that the keypad's keys use.
    return [index](supermodule* block) { block->OnSelectNumber(index); };
}

QString className(const supermodule* block)
{
    // typeid of the dereferenced pointer gives the dynamic type, so a clone is compared by its
    // derived class and not by supermodule; a null block would throw std::bad_typeid.
    const char* mangled = typeid(*block).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; on failure status is
    // nonzero, the pointer is null, and the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 ? name.get() : mangled);
}

supermodule* newBlock(int type)
{
    // The catalogue is built only on the first call; later calls reuse it.
    if (paletteBlocks.isEmpty())
        buildPaletteTables();
    return createModuleById(type);
}

supermodule* blockFor(const CodeCase& c)
{
    supermodule* block = newBlock(c.type);
    // When the factory gives no block, null comes back before any loading or action.
    if (!block)
        return nullptr;
    // Order matters: the attributes load first and the action then runs on that state, so keys
    // edit loaded values and not the defaults.
    if (c.loaded)
        block->loadXml(moduleElement(*c.loaded));
    if (c.action)
        c.action(block);
    return block;
}

QDomElement moduleElement(const Attributes& attributes)
{
    // Each call makes a new element; a name that appears twice keeps its last value, since
    // setAttribute overwrites.
    QDomElement element = scratchDocument().createElement(QStringLiteral("module"));
    for (const auto& attribute : attributes)
        element.setAttribute(attribute.first, attribute.second);
    return element;
}

Attributes classAttributes(const QDomElement& element)
{
    Attributes attributes;
    const QDomNamedNodeMap all = element.attributes();
    // A named node map has no defined order, hence the sort at the end.
    for (int i = 0; i < all.count(); ++i)
    {
        const QDomAttr attribute = all.item(i).toAttr();
        if (!CommonAttributes.contains(attribute.name()))
            attributes.append({attribute.name(), attribute.value()});
    }
    return sorted(attributes);
}

QVector<FaceButton*> faceProxies(const supermodule* block)
{
    return block->faceButtons();
}

// The block's list as it gives it; faceTexts and firstNumberButton walk it in this order.
QVector<FaceButton*> faceButtons(const supermodule* block)
{
    return block->faceButtons();
}

QStringList faceTexts(const supermodule* block)
{
    QStringList texts;
    for (FaceButton* button : faceButtons(block))
        texts.append(button->text());
    return texts;
}

void codeData(const QVector<CodeCase>& cases)
{
    QTest::addColumn<int>("row");
    // Each row holds only the index, so the case tables themselves, with their std::function and
    // std::optional fields, never have to be QTest column types.
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void checkCode(const QVector<CodeCase>& cases)
{
    // Needs the "row" column that codeData adds; the same vector must be passed to both, or the
    // index picks another case or runs past the end.
    QFETCH(int, row);
    const CodeCase& c = cases[row];
    std::unique_ptr<supermodule> block(blockFor(c));
    QVERIFY(block);
    QCOMPARE(block->getCode(), c.code);
    // Every code case also requires the Python code to be empty.
    QVERIFY(block->getPythonCode().isEmpty());
}

void checkRoundTrip(const QVector<CodeCase>& cases)
{
    QFETCH(int, row);
    const CodeCase& c = cases[row];
    std::unique_ptr<supermodule> block(blockFor(c));
    QVERIFY(block);
    // A fractional and a negative coordinate, with a key and an owner that differ from fresh
    // defaults, show that these values really survive saving.
    block->setPos(35.5, -12.25);
    block->m_moduleKey = 7;
    block->m_ownId = 405;

    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    block->saveXml(parent, doc);
    // The block's element is taken as the parent's last "module" child; a null result fails the
    // test.
    const QDomElement saved = parent.lastChildElement(QStringLiteral("module"));
    QVERIFY(!saved.isNull());
    // The saved id must be the type number, for example "104" for moveForwardTimeModule, which is
    // what newBlock is then given to load it back.
    QCOMPARE(saved.attribute(QStringLiteral("id")), QString::number(c.type));

    std::unique_ptr<supermodule> loaded(newBlock(c.type));
    loaded->loadXml(saved);
    QCOMPARE(loaded->pos(), QPointF(35.5, -12.25));
    QCOMPARE(loaded->m_moduleKey, 7);
    QCOMPARE(loaded->m_ownId, 405);
    // Compared with the source block and not with c.code, so the state that came from loaded
    // attributes or an action must survive the trip as well.
    QCOMPARE(loaded->getCode(), block->getCode());

    QDomElement parentAgain = doc.createElement(QStringLiteral("basenode"));
    loaded->saveXml(parentAgain, doc);
    // A second save must give the same class attributes, so that nothing drifts after one load.
    QCOMPARE(classAttributes(parentAgain.lastChildElement()), classAttributes(saved));
}

void classData(const QVector<ClassCase>& cases)
{
    QTest::addColumn<int>("row");
    // Rows are named by type number, for example "301".
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(QByteArray::number(cases[i].type).constData()) << i;
}

void checkParamElement(const QVector<ClassCase>& cases)
{
    QFETCH(int, row);
    const ClassCase& c = cases[row];
    std::unique_ptr<supermodule> block(newBlock(c.type));
    QVERIFY(block);
    // The element holds only class parameters, with no common attributes.
    block->loadXml(moduleElement(c.changed));

    const QDomElement params = block->paramElement();
    // paramElement must hand back a free element, not one already placed in a tree.
    QCOMPARE(params.parentNode().isNull(), true);
    // Together with the name check below, this requires c.changed to cover every name in c.params:
    // an element attribute missing from c.changed fails here, and a param missing from the element
    // fails below.
    QCOMPARE(classAttributes(params), paramAttributes(c));
    QStringList names;
    for (const auto& attribute : classAttributes(params))
        names.append(attribute.first);
    QStringList expected = c.params;
    expected.sort();
    QCOMPARE(names, expected);

    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    block->saveXml(parent, doc);
    // The full save, without the common attributes, must equal all of c.changed, including
    // attributes outside c.params.
    QCOMPARE(classAttributes(parent.lastChildElement()), sorted(c.changed));
}

void checkCloneIndependence(const QVector<ClassCase>& cases)
{
    QFETCH(int, row);
    const ClassCase& c = cases[row];

    // A clone of a changed block carries the changes.
    std::unique_ptr<supermodule> changed(newBlock(c.type));
    changed->loadXml(moduleElement(c.changed));
    std::unique_ptr<supermodule> changedCopy(changed->clone());
    // The clone must have the same dynamic class as its source, not just a base class.
    QCOMPARE(className(changedCopy.get()), className(changed.get()));
    QCOMPARE(changedCopy->getCode(), changed->getCode());
    QCOMPARE(faceTexts(changedCopy.get()), faceTexts(changed.get()));
    QCOMPARE(classAttributes(changedCopy->paramElement()), paramAttributes(c));

    // Changing a clone leaves its source alone, face included.
    std::unique_ptr<supermodule> source(newBlock(c.type));
    const QString sourceCode = source->getCode();
    const QStringList sourceTexts = faceTexts(source.get());
    const Attributes sourceParams = classAttributes(source->paramElement());
    std::unique_ptr<supermodule> copy(source->clone());
    // The same number of face controls but none shared, so that editing the clone cannot reach the
    // source's face.
    QCOMPARE(faceProxies(copy.get()).size(), faceProxies(source.get()).size());
    for (FaceButton* proxy : faceProxies(copy.get()))
        QVERIFY(!faceProxies(source.get()).contains(proxy));
    copy->loadXml(moduleElement(c.changed));
    // A class with no params has nothing for loading to change, so only classes with params must
    // show a difference in code or face text.
    if (!c.params.isEmpty())
        QVERIFY(copy->getCode() != sourceCode || faceTexts(copy.get()) != sourceTexts);
    // The source, untouched since its values were recorded, must still show them after its clone
    // has changed.
    QCOMPARE(source->getCode(), sourceCode);
    QCOMPARE(faceTexts(source.get()), sourceTexts);
    QCOMPARE(classAttributes(source->paramElement()), sourceParams);
}
} // namespace blockcases
