/*
 * Exercises the block base class through a test block, the start block (mainModule) and the
 * feedback marker: identity set at construction, cloning, the shared module map, the common XML
 * element, painting, the face slots that forward to the program view, the one shared parameter
 * pop-up, and what deleting a block clears. The cases share global state (moduleMap,
 * currentModule, paramItem, selectedButton, programViewInstance), so cleanup resets the first two
 * after every case and fails any case that leaves the pop-up alive. Most blocks go into a local
 * QGraphicsScene through addBlock, so the scene deletes them when it goes out of scope.
 */
#include "collisionitem.h"
#include "feedbackmodule.h"
#include "graphicsitem_param.h"
#include "ktprogramview.h"
#include "mainmodule.h"
#include "programstate.h"
#include "selectablebutton.h"
#include "testblocks.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

// Block identity, the common "module" element, the start block and the
// marker, the face slots, and what a deleted block leaves behind.
class TestBlockBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void constructionInitialisesIdentity();
    void selectionFramePictureByType_data();
    void selectionFramePictureByType();
    void cloneCopiesIdentityOnly();
    void destructorRemovesOnlyItsOwnMapEntry();
    void commonElementRoundTrip();
    void commonElementReadsMissingOrMalformedAsZero();
    void positionsWrittenWithSixteenDigits_data();
    void positionsWrittenWithSixteenDigits();
    void startBlockCodeAndGeometry();
    void startBlockXmlRoundTrip();
    void feedbackMarkerIsAnEmptyBlock();
    void debugOutputNamesTypeAndKey();
    void paintDrawsPictureAndCentredCaption();
    void slotsWithoutViewOnlySetCurrentModule();
    void slotsEmitViewSignals();
    void popupPlacedUnderBlock();
    void popupStaysInsideTheVisibleCanvas();
    void popupDiesWithItsScene();
    void deletedBlockIsForgottenEverywhere();
    void deletedBlockWithSelectedButtonClearsSelection();
};

void TestBlockBase::initTestCase()
{
    // Registering the name lets Q_ARG(uint32_t, …) in slotsEmitViewSignals resolve, and lets
    // QSignalSpy store the uint32_t argument of showNumKeyboardSignal as a QVariant.
    qRegisterMetaType<uint32_t>("uint32_t");
}

// Runs after every test function; the globals outlive a single case, so they are reset here before
// the next one starts.
void TestBlockBase::cleanup()
{
    currentModule = nullptr;
    moduleMap.clear();
    // A live pop-up at this point means the case did not delete it, or did not delete the scene
    // that holds it.
    QVERIFY(!paramItem);
}

void TestBlockBase::constructionInitialisesIdentity()
{
    // The arguments are the code text and the type id; no caption is passed, so "test" is
    // TestBlock's own caption and the tooltip repeats it.
    TestBlock block(QStringLiteral("x;"), 104);
    QCOMPARE(block.m_id, 104);
    QCOMPARE(block.m_caption, QStringLiteral("test"));
    QCOMPARE(block.toolTip(), QStringLiteral("test"));
    QCOMPARE(block.data(ItemRoleKey).toString(), QStringLiteral("module"));
    QCOMPARE(block.m_moduleKey, 0);
    QCOMPARE(block.m_ownId, 0);
    QVERIFY(!block.m_parent && !block.m_next && !block.m_left && !block.m_right);
    QVERIFY(!block.m_nextItem && !block.m_leftItem && !block.m_rightItem);
    // Ordinary blocks are 120 wide and 140 tall; the start block further down is 140 by 120.
    QCOMPARE(block.boundingRect(), QRectF(0, 0, 120, 140));
    QCOMPARE(block.m_pathItem.parentItem(), static_cast<QGraphicsItem*>(&block));
    QCOMPARE(block.m_pathItem.zValue(), -10.0);
    QCOMPARE(block.m_selectItem.parentItem(), static_cast<QGraphicsItem*>(&block));
    // The selection frame is a child from the start but stays hidden.
    QVERIFY(!block.m_selectItem.isVisibleTo(&block));
    QCOMPARE(block.m_containerRect, QRectF());
    // A block that is given only C text has an empty Python text.
    QVERIFY(block.getPythonCode().isEmpty());
}

void TestBlockBase::selectionFramePictureByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("frame");
    QTest::newRow("action 100") << 100 << ":/select1.png";
    QTest::newRow("action 118") << 118 << ":/select1.png";
    QTest::newRow("task head 401") << 401 << ":/select2.png";
    QTest::newRow("301 loop") << 301 << ":/select4.png";
    QTest::newRow("306 loop") << 306 << ":/select4.png";
    // Type 0 is the id the start block is built with, and it gets no frame at all.
    QTest::newRow("start block") << 0 << "";
}

void TestBlockBase::selectionFramePictureByType()
{
    QFETCH(int, type);
    QFETCH(QString, frame);
    TestBlock block(QString(), type);
    QCOMPARE(block.m_selectItem.pos(), QPointF(0, 0));
    if (frame.isEmpty())
    {
        QVERIFY(block.m_selectItem.pixmap().isNull());
        return;
    }
    const QPixmap expected(frame);
    // A resource that is not compiled in loads as a null pixmap, so the case is skipped rather
    // than failed.
    if (expected.isNull())
        QSKIP("selection frame pictures are not in the resources yet");
    QCOMPARE(expected.size(), QSize(140, 40));
    // QPixmap has no equality operator, so both pictures are compared as QImage.
    QCOMPARE(block.m_selectItem.pixmap().toImage(), expected.toImage());
}

void TestBlockBase::cloneCopiesIdentityOnly()
{
    QGraphicsScene scene;
    auto* source = addBlock<TestBlock>(scene, QPointF(50, 60), QStringLiteral("s;"), 103);
    auto* next = addBlock<TestBlock>(scene, QPointF());
    source->appendModule(next);
    source->m_ownId = 405;
    source->m_moduleKey = 9;
    source->m_n = 3;

    // clone copies what the block was built with (type id, icon and image paths, caption) plus
    // m_ownId. Links, m_moduleKey, position and scene are not carried over, so the copy starts
    // unlinked, unregistered and outside any scene.
    std::unique_ptr<supermodule> copy(source->clone());
    QCOMPARE(copy->m_id, 103);
    QCOMPARE(copy->m_iconPath, source->m_iconPath);
    QCOMPARE(copy->m_imagePath, source->m_imagePath);
    QCOMPARE(copy->m_caption, source->m_caption);
    QCOMPARE(copy->m_ownId, 405);
    QCOMPARE(copy->m_moduleKey, 0);
    QVERIFY(!copy->m_parent && !copy->m_next);
    QVERIFY(!copy->m_nextItem);
    QCOMPARE(copy->pos(), QPointF());
    QVERIFY(!copy->scene());
    QCOMPARE(copy->data(ItemRoleKey).toString(), QStringLiteral("module"));

    // Collision items are made on demand. The copy gets its own, parented to itself, not the
    // source's pointer.
    copy->createCollisionItems();
    QVERIFY(copy->m_nextItem);
    QVERIFY(copy->m_nextItem != source->m_nextItem);
    QCOMPARE(copy->m_nextItem->parentItem(), static_cast<QGraphicsItem*>(copy.get()));
}

void TestBlockBase::destructorRemovesOnlyItsOwnMapEntry()
{
    // These blocks are in no scene, so each is deleted by hand.
    auto* five = new TestBlock;
    five->m_moduleKey = 5;
    auto* six = new TestBlock;
    six->m_moduleKey = 6;
    moduleMap.insert(5, five);
    moduleMap.insert(6, six);
    // The destructor drops the map entry stored under the block's own m_moduleKey, and leaves
    // other keys in place.
    delete five;
    QCOMPARE(moduleMap.keys(), QList<int>{6});

    // A block holding a key that the map gives to another block leaves that
    // entry alone.
    auto* stale = new TestBlock;
    stale->m_moduleKey = 6;
    delete stale;
    QCOMPARE(moduleMap.value(6), six);
    delete six;
    QVERIFY(moduleMap.isEmpty());
}

void TestBlockBase::commonElementRoundTrip()
{
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF(35.5, -12.25), QString(), 104);
    block->m_ownId = 407;
    block->m_moduleKey = 12;
    block->m_n = 4;

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(root);
    // saveXml appends one "module" child to the parent it is given. Here that child carries x, y,
    // id, ownid and moduleKey, with positions in their shortest decimal form.
    block->saveXml(root, doc);
    const QDomElement element = root.firstChildElement(QStringLiteral("module"));
    QCOMPARE(element.attribute("x"), QStringLiteral("35.5"));
    QCOMPARE(element.attribute("y"), QStringLiteral("-12.25"));
    QCOMPARE(element.attribute("id"), QStringLiteral("104"));
    QCOMPARE(element.attribute("ownid"), QStringLiteral("407"));
    QCOMPARE(element.attribute("moduleKey"), QStringLiteral("12"));

    // loaded starts as a default TestBlock at the origin. loadXml restores position, m_ownId,
    // m_moduleKey and m_n, but not the type id.
    auto* loaded = addBlock<TestBlock>(scene, QPointF());
    loaded->loadXml(element);
    QCOMPARE(loaded->pos(), QPointF(35.5, -12.25));
    QCOMPARE(loaded->m_ownId, 407);
    QCOMPARE(loaded->m_moduleKey, 12);
    QCOMPARE(loaded->m_n, 4);
    QCOMPARE(loaded->m_id, 100 + 3); // the id attribute is the factory's, not read here
}

void TestBlockBase::commonElementReadsMissingOrMalformedAsZero()
{
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("module"));
    element.setAttribute("x", "abc");
    element.setAttribute("moduleKey", "0x10");
    element.setAttribute("ownid", "12.5");
    TestBlock block;
    block.setPos(70, 80);
    block.m_moduleKey = 3;
    block.m_ownId = 3;
    // The numbers are parsed strictly: "abc", hex "0x10" and fractional "12.5" all fail and become
    // 0, and the missing y becomes 0 too. The earlier values (70, 80) and 3 are overwritten rather
    // than kept.
    block.loadXml(element);
    QCOMPARE(block.pos(), QPointF(0, 0));
    QCOMPARE(block.m_moduleKey, 0);
    QCOMPARE(block.m_ownId, 0);
}

void TestBlockBase::positionsWrittenWithSixteenDigits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << 140.0 << "140";
    // As a double, 0.1 + 0.2 is 0.30000000000000004. Rounded to sixteen significant digits that is
    // 0.3000000000000000, which is written as "0.3".
    QTest::newRow("sum with binary noise") << (0.1 + 0.2) << "0.3";
    QTest::newRow("negative fraction") << -12.25 << "-12.25";
    // Exactly sixteen significant digits, so this row loses nothing.
    QTest::newRow("sixteen digits kept") << 1234.567890123456 << "1234.567890123456";
}

void TestBlockBase::positionsWrittenWithSixteenDigits()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF(x, 0));
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("root"));
    block->saveXml(root, doc);
    // The first child of root is the module element that saveXml just appended.
    QCOMPARE(root.firstChildElement().attribute("x"), text);
}

void TestBlockBase::startBlockCodeAndGeometry()
{
    mainModule start(0, QStringLiteral(":/main.png"), QStringLiteral(":/main.png"),
                     QStringLiteral("main"));
    // The start block's text opens user_main, declares four speed variables set to 50, and leaves
    // the function's brace open.
    const QString code = start.getCode();
    QCOMPARE(code,
             QStringLiteral(
                 "void user_main()\n{\nint speed1 = 50,speed2 = 50,speed3 = 50, speed4 = 50;\n"));
    // 73 is the character count of the literal above, newlines included.
    QCOMPARE(code.size(), 73);
    QCOMPARE(start.getCode(), code);
    QVERIFY(start.getPythonCode().isEmpty());
    QCOMPARE(start.boundingRect(), QRectF(0, 0, 140, 120));
    // clone returns null for the start block.
    QVERIFY(!start.clone());
    QVERIFY(start.paramElement().attributes().isEmpty());
    QVERIFY(start.m_selectItem.pixmap().isNull());

    // The code does not depend on the chain behind it.
    TestBlock next;
    // next lives on the stack, so it is unlinked again before either object is destroyed, and
    // start keeps no link to it.
    start.appendModule(&next);
    QCOMPARE(start.getCode(), code);
    start.removeChildModule(&next);
}

void TestBlockBase::startBlockXmlRoundTrip()
{
    QGraphicsScene scene;
    auto* start =
        addBlock<mainModule>(scene, QPointF(12.5, 40), 0, QString(), QString(), QString());
    start->m_ownId = 0;
    start->m_moduleKey = 21;
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("basenode"));
    start->saveXml(root, doc);
    const QDomElement element = root.firstChildElement();
    QCOMPARE(element.tagName(), QStringLiteral("module"));
    // Five attributes: x, y, id, ownid and moduleKey. The start block adds no parameter attributes
    // of its own.
    QCOMPARE(element.attributes().count(), 5);
    QCOMPARE(element.attribute("id"), QStringLiteral("0"));

    auto* loaded = addBlock<mainModule>(scene, QPointF(), 0, QString(), QString(), QString());
    loaded->loadXml(element);
    QCOMPARE(loaded->pos(), QPointF(12.5, 40));
    QCOMPARE(loaded->m_ownId, 0);
    QCOMPARE(loaded->m_moduleKey, 21);
}

void TestBlockBase::feedbackMarkerIsAnEmptyBlock()
{
    QGraphicsScene scene;
    auto* marker = addBlock<FeedbackModule>(scene, QPointF(), 0, QStringLiteral(":/feedback.png"),
                                            QStringLiteral(":/feedback.png"), QString());
    // The marker emits no text in either language and has no parameters, yet once in a scene it
    // does have a next-collision item.
    QVERIFY(marker->getCode().isEmpty());
    QVERIFY(marker->getPythonCode().isEmpty());
    QCOMPARE(marker->boundingRect(), QRectF(0, 0, 120, 140));
    QVERIFY(marker->m_nextItem);
    QVERIFY(marker->m_selectItem.pixmap().isNull());
    QVERIFY(marker->paramElement().attributes().isEmpty());

    std::unique_ptr<supermodule> copy(marker->clone());
    // The copy is again a FeedbackModule, with the same id and picture path.
    QVERIFY(dynamic_cast<FeedbackModule*>(copy.get()));
    QCOMPARE(copy->m_id, 0);
    QCOMPARE(copy->m_imagePath, QStringLiteral(":/feedback.png"));

    // A chain holding the marker gives the same text as without it.
    auto* a = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("a;"));
    auto* b = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("b;"));
    a->appendModule(b);
    const QString without = chainCode(a);
    a->removeChildModule(b);
    // After b is detached, the marker goes after a and b after the marker, giving a → marker → b;
    // the chain text must match that of a → b.
    a->insertModule(marker);
    marker->appendModule(b);
    QCOMPARE(chainCode(a), without);

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("basenode"));
    marker->saveXml(root, doc);
    // Same five common attributes as the start block, and nothing else.
    QCOMPARE(root.firstChildElement().attributes().count(), 5);
}

void TestBlockBase::debugOutputNamesTypeAndKey()
{
    TestBlock block(QString(), 109);
    block.m_moduleKey = 17;
    QString text;
    // QDebug writes into the string. Its automatic spacing may double the blank after a label,
    // which is why both spellings are accepted.
    QDebug(&text) << &block;
    QVERIFY2(text.contains(QStringLiteral("Id  109")) || text.contains(QStringLiteral("Id 109")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("key  17")) || text.contains(QStringLiteral("key 17")),
             qPrintable(text));
    QString nullText;
    // Streaming a null block pointer must still produce some text.
    QDebug(&nullText) << static_cast<supermodule*>(nullptr);
    QVERIFY(!nullText.isEmpty());
}

namespace
{
// Columns of the rendered scene region that hold a white pixel.
QList<int> whiteColumns(QGraphicsScene& scene, const QRectF& region)
{
    QImage image(region.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(), region.size()), region);
    painter.end();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == QColor(Qt::white))
            {
                columns << int(region.left()) + x;
                break;
            }
    return columns;
}
} // namespace

void TestBlockBase::paintDrawsPictureAndCentredCaption()
{
    QGraphicsScene scene;
    // With no background brush, only the items' own drawing can put white pixels in the image.
    scene.setBackgroundBrush(Qt::NoBrush);
    // Without a picture the caption is centred on a width of 0: a caption
    // wider than 40 pixels starts left of the block's origin.
    auto* bare = new FeedbackModule(100, QString(), QString(), QStringLiteral("MMMMMMMMMM"));
    scene.addItem(bare);
    QFont font;
    font.setPixelSize(12);
    const int captionWidth = QFontMetrics(font).horizontalAdvance(bare->m_caption);
    QVERIFY(captionWidth > 40);
    const QList<int> columns = whiteColumns(scene, QRectF(-200, 0, 400, 20));
    QVERIFY(!columns.isEmpty());
    // For a caption 100 wide, say, the left edge is 40 + (0 - 40 - 100) / 2 = 40 - 70 = -30, left
    // of the block's origin. A tolerance of 2 pixels allows for glyph edges.
    const int expectedLeft = 40 + (0 - 40 - captionWidth) / 2;
    QVERIFY2(qAbs(columns.first() - expectedLeft) <= 2,
             qPrintable(QStringLiteral("caption starts at %1, expected %2")
                            .arg(columns.first())
                            .arg(expectedLeft)));
    // The last white column must also stay within the caption's measured width.
    QVERIFY(columns.last() < expectedLeft + captionWidth + 2);
    delete bare;

    // The start block draws its own picture and no caption.
    if (QPixmap(QStringLiteral(":/main.png")).isNull())
        QSKIP("the start picture is not in the resources yet");
    // The caption "MMMM" must not show: the rendered 160 by 120 region has to equal the start
    // picture pixel for pixel.
    auto* start = new mainModule(0, QString(), QString(), QStringLiteral("MMMM"));
    scene.addItem(start);
    QImage image(160, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 160, 120), QRectF(0, 0, 160, 120));
    painter.end();
    QCOMPARE(
        image,
        QPixmap(QStringLiteral(":/main.png")).toImage().convertToFormat(QImage::Format_ARGB32));
}

void TestBlockBase::slotsWithoutViewOnlySetCurrentModule()
{
    // No KTProgramView exists, so each slot only makes its own block the current module and
    // signals nothing.
    QVERIFY(!programViewInstance);
    TestBlock a;
    TestBlock b;
    a.OnSetNumber(11);
    QCOMPARE(currentModule, &a);
    b.OnSetVoice(2);
    QCOMPARE(currentModule, &b);
    a.OnSetExpression(5);
    QCOMPARE(currentModule, &a);
    b.onSetPanel(2, 1);
    QCOMPARE(currentModule, &b);
}

void TestBlockBase::slotsEmitViewSignals()
{
    // Constructing the view registers it as programViewInstance, which is what lets the slots
    // below reach it.
    KTProgramView view;
    QCOMPARE(programViewInstance, &view);
    QSignalSpy number(&view, &KTProgramView::showNumKeyboardSignal);
    QSignalSpy voice(&view, &KTProgramView::showVoiceSignal);
    QSignalSpy expression(&view, &KTProgramView::showExpressionSignal);
    QSignalSpy panel(&view, &KTProgramView::showPanelSignal);

    TestBlock block;
    // Face controls connect by name, so the slots must be in the meta-object.
    QVERIFY(QMetaObject::invokeMethod(&block, "OnSetNumber", Q_ARG(uint32_t, 13u)));
    QVERIFY(QMetaObject::invokeMethod(&block, "OnSetVoice", Q_ARG(int, 4)));
    QVERIFY(QMetaObject::invokeMethod(&block, "OnSetExpression", Q_ARG(int, 3)));
    // Called with one argument, onSetPanel uses 0 for the second, as the first recorded panel
    // signal {3, 0} shows.
    QVERIFY(QMetaObject::invokeMethod(&block, "onSetPanel", Q_ARG(int, 3)));
    QVERIFY(QMetaObject::invokeMethod(&block, "onSetPanel", Q_ARG(int, 2), Q_ARG(int, 1)));

    QCOMPARE(number.count(), 1);
    QCOMPARE(number.at(0).at(0).value<uint32_t>(), 13u);
    QCOMPARE(voice.at(0).at(0).toInt(), 4);
    QCOMPARE(expression.at(0).at(0).toInt(), 3);
    QCOMPARE(panel.count(), 2);
    QCOMPARE(panel.at(0), (QList<QVariant>{3, 0}));
    QCOMPARE(panel.at(1), (QList<QVariant>{2, 1}));
    // The block that received the last slot call is left as current.
    QCOMPARE(currentModule, &block);
}

void TestBlockBase::popupPlacedUnderBlock()
{
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF(100, 200));
    // On first use OnSetParam creates the global pop-up in the block's scene, binds it to the
    // block and shows it.
    block->OnSetParam(0);
    QVERIFY(paramItem);
    graphicsItem_Param* first = paramItem;
    QCOMPARE(paramItem->scene(), &scene);
    QCOMPARE(paramItem->module(), block);
    QVERIFY(paramItem->isVisible());
    const qreal p = paramItem->boundingRect().width();
    // The block at (100, 200) is 120 wide and 140 tall. The pop-up centres on x = 100 + 60, and
    // its top is at 350, 10 below the block's bottom edge at 340.
    QCOMPARE(paramItem->pos(), QPointF(100 + 60 - p / 2, 350));

    // Any later call, from any block, reuses the one pop-up.
    auto* loop = addBlock<TestTailContainer>(scene, QPointF(10, 20));
    // OnSetParamByPos centres on the scene x it is given, 250 here. The top is 150 below the
    // block's y of 20, as for the first block.
    loop->OnSetParamByPos(3, 250);
    QCOMPARE(paramItem, first);
    QCOMPARE(paramItem->module(), loop);
    const qreal p3 = paramItem->boundingRect().width();
    // The pop-up's width depends on the parameter index, so it is read again after the switch.
    QCOMPARE(paramItem->pos(), QPointF(250 - p3 / 2, 170));

    if (QPixmap(QStringLiteral(":/param_item_bg_220x92.png")).isNull())
        QSKIP("pop-up backgrounds are not in the resources yet");
    block->OnSetParam(0);
    // With the backgrounds loaded, the index-0 pop-up is 220 wide: 160 - 220 / 2 = 50.
    QCOMPARE(paramItem->pos(), QPointF(50, 350));
}

void TestBlockBase::popupStaysInsideTheVisibleCanvas()
{
    QGraphicsScene scene(0, 0, 800, 600);
    QGraphicsView view(&scene);
    // With no frame and no scroll bars, the 800 by 600 view shows exactly the scene rectangle, as
    // the next check confirms.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
    QCOMPARE(visible, QRectF(0, 0, 800, 600));

    // Room below: under the block, as always.
    auto* high = addBlock<TestBlock>(scene, QPointF(100, 100));
    high->OnSetParam(3);
    const QSizeF size = paramItem->boundingRect().size();
    QVERIFY(!size.isEmpty());
    // The block's centre is at 100 + 60 = 160, and the pop-up's top is at 100 + 140 + 10 = 250.
    QCOMPARE(paramItem->pos(), QPointF(160 - size.width() / 2, 250));

    // Near the bottom: above the block instead of out of sight.
    auto* low = addBlock<TestBlock>(scene, QPointF(100, 420));
    low->OnSetParam(3);
    // Below the block the pop-up would start at 570, so instead its bottom edge sits 10 above the
    // block's top at 420.
    QCOMPARE(paramItem->pos(), QPointF(160 - size.width() / 2, 420 - 10 - size.height()));
    low->OnSetParamByPos(3, 160);
    // Placing by an explicit x keeps the same vertical rule.
    QCOMPARE(paramItem->pos().y(), 420 - 10 - size.height());

    // At the right edge: pulled back in.
    auto* right = addBlock<TestBlock>(scene, QPointF(740, 100));
    right->OnSetParam(3);
    // A block at x 740 ends past the right edge at 800, so the pop-up is shifted until it lies
    // fully inside the visible area.
    QVERIFY(visible.contains(paramItem->sceneBoundingRect()));
}

void TestBlockBase::popupDiesWithItsScene()
{
    {
        QGraphicsScene scene;
        auto* block = addBlock<TestBlock>(scene, QPointF());
        block->OnSetParam(1);
        QVERIFY(paramItem);
    }
    QVERIFY(!paramItem);

    QGraphicsScene next;
    auto* block = addBlock<TestBlock>(next, QPointF());
    // A new pop-up is created in the new scene rather than reusing a dangling one.
    block->OnSetParam(1);
    QVERIFY(paramItem);
    QCOMPARE(paramItem->scene(), &next);
    delete paramItem;
}

void TestBlockBase::deletedBlockIsForgottenEverywhere()
{
    KTProgramView view;
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF());
    auto* other = addBlock<TestBlock>(scene, QPointF(300, 0));
    block->OnSetParam(1);
    block->OnSetNumber(9);
    // The block is now current, selected in the view and the owner of the pop-up.
    view.setSelectModule(block);
    QCOMPARE(currentModule, block);
    // The pop-up's third button is kept so it can be clicked after its block is gone.
    QPushButton* choice = paramItem->buttons().at(2);

    // Deleting the block clears currentModule and the view's selected module, unbinds the pop-up
    // and hides it.
    delete block;

    QVERIFY(!currentModule);
    QVERIFY(!view.selectModule());
    QVERIFY(!paramItem->module());
    QVERIFY(!paramItem->isVisible());

    // A click or a palette answer that arrives afterwards does nothing.
    paramItem->show();
    choice->click();
    QVERIFY(paramItem->isVisible());
    // A palette answer with no current module reaches no block; other was never current, so its
    // lists stay empty.
    view.OnSelectNumberSignal(3);
    QVERIFY(other->m_selectedNumbers.isEmpty());
    QVERIFY(other->m_paramIndexes.isEmpty());

    // Another block's deletion leaves the pop-up's owner alone.
    other->OnSetParam(1);
    auto* bystander = addBlock<TestBlock>(scene, QPointF());
    delete bystander;
    // Deleting a block that does not own the pop-up leaves its owner and its visibility alone.
    QCOMPARE(paramItem->module(), other);
    QVERIFY(paramItem->isVisible());
    delete paramItem;
}

void TestBlockBase::deletedBlockWithSelectedButtonClearsSelection()
{
    QGraphicsScene scene;
    auto* block = addBlock<TestNumberBlock>(scene, QPointF());
    // A click on a face button makes it the globally selected button and its block the current
    // module.
    block->m_button->click();
    QCOMPARE(selectedButton, block->m_button);
    QCOMPARE(currentModule, block);
    delete block;
    // Deleting the block clears both globals.
    QVERIFY(!selectedButton);
    QVERIFY(!currentModule);
}

QTEST_MAIN(TestBlockBase)
#include "tst_blockbase.moc"
