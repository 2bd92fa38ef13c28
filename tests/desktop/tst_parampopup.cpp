/*
 * Tests the shared parameter pop-up held in the global paramItem, which a block opens with
 * OnSetParam(kind). Each opening builds a fresh set of 60x60 buttons as proxy children at fixed
 * places, either text buttons or icon buttons, over a background picture sized per kind. A click
 * passes the button's index, plus an offset for some kinds, back to the owning block's
 * m_paramIndexes and hides the pop-up while keeping owner and buttons. cleanup deletes the pop-up
 * after every slot, so each slot starts with none and OnSetParam has to create it anew.
 */
#include "graphicsitem_param.h"
#include "testblocks.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QtTest>

// The one parameter pop-up: its seven kinds and where a choice goes.
class TestParamPopup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void kinds_data();
    void kinds();
    void backgroundSizes_data();
    void backgroundSizes();
    void motorPortStyleSheetIsExact();
    void newOwnerAndKindReplaceButtons();
    void unknownKindKeepsPreviousBackgroundWithoutButtons();
    void choiceWithoutButtonSenderOrOwnerIsIgnored();
    void constructedEmptyInItsScene();
};

void TestParamPopup::cleanup()
{
    // Deleting a null pointer is harmless when a slot never opened the pop-up. The check shows
    // that destroying the pop-up clears the global itself.
    delete paramItem;
    QVERIFY(!paramItem);
}

void TestParamPopup::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<QStringList>("texts"); // empty for icon buttons
    QTest::addColumn<QSize>("iconSize");    // empty for text buttons
    // The index a block receives is the button's position plus this offset. For example, the
    // second button of kind 2 reports 1 + 5 = 6.
    QTest::addColumn<int>("indexOffset");

    const QStringList none;
    // The places are in pop-up coordinates. Kind 0 spaces its icon buttons 75 apart, the text
    // kinds 70 apart, and kinds 3 and 5 wrap to a second row at y 90.
    QTest::newRow("0 speed") << 0 << QList<QPoint>{{5, 20}, {80, 20}, {155, 20}} << none
                             << QSize(40, 40) << 0;
    QTest::newRow("1 motor port") << 1 << QList<QPoint>{{5, 20}, {75, 20}, {145, 20}, {215, 20}}
                                  << QStringList{"A", "B", "C", "D"} << QSize() << 0;
    QTest::newRow("2 infrared condition")
        << 2 << QList<QPoint>{{5, 20}, {75, 20}} << none << QSize(32, 32) << 5;
    QTest::newRow("3 sensor port")
        << 3 << QList<QPoint>{{5, 20}, {75, 20}, {145, 20}, {5, 90}, {75, 90}}
        << QStringList{"1", "2", "3", "4", "5"} << QSize() << 0;
    QTest::newRow("4 touch condition")
        << 4 << QList<QPoint>{{5, 20}, {75, 20}} << none << QSize(32, 32) << 5;
    QTest::newRow("5 note") << 5 << QList<QPoint>{{5, 20}, {75, 20}, {145, 20}, {215, 20},
                                                  {5, 90}, {75, 90}, {145, 90}}
                            << QStringList{"1", "2", "3", "4", "5", "6", "7"} << QSize() << 0;
    QTest::newRow("6 display port")
        << 6 << QList<QPoint>{{5, 15}, {75, 16}} << QStringList{"2", "3"} << QSize() << 0;
}

void TestParamPopup::kinds()
{
    QFETCH(int, kind);
    QFETCH(QList<QPoint>, places);
    QFETCH(QStringList, texts);
    QFETCH(QSize, iconSize);
    QFETCH(int, indexOffset);

    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF(100, 200));
    // The pop-up is reopened before each button is clicked, so every button is tried on its own
    // fresh opening. The equal counts of buttons and child items show that no earlier buttons are
    // left behind.
    for (int i = 0; i < places.size(); ++i)
    {
        // Reopening rebuilds the buttons each time.
        block->OnSetParam(kind);
        // The pop-up is raised to z 10 on every opening.
        QCOMPARE(paramItem->zValue(), 10.0);
        const QVector<QPushButton*>& buttons = paramItem->buttons();
        QCOMPARE(buttons.size(), places.size());
        QCOMPARE(paramItem->childItems().size(), places.size());
        QVERIFY(paramItem->isVisible());

        QPushButton* button = buttons.at(i);
        QCOMPARE(button->graphicsProxyWidget()->parentItem(),
                 static_cast<QGraphicsItem*>(paramItem));
        // Proxy geometry is in the pop-up's coordinates, so it equals the listed place with a
        // 60x60 size.
        QCOMPARE(button->graphicsProxyWidget()->geometry(), QRectF(places.at(i), QSizeF(60, 60)));
        if (texts.isEmpty())
        {
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->iconSize(), iconSize);
        }
        else
        {
            QCOMPARE(button->text(), texts.at(i));
            QVERIFY(button->icon().isNull());
        }

        button->click();
        QCOMPARE(block->m_paramIndexes.last(), i + indexOffset);
        QVERIFY(!paramItem->isVisible());
        // Hiding keeps owner and buttons.
        QCOMPARE(paramItem->module(), block);
        QCOMPARE(paramItem->buttons().size(), places.size());
    }
    // Exactly one index is recorded per click, and none by the reopenings.
    QCOMPARE(block->m_paramIndexes.size(), places.size());
}

void TestParamPopup::backgroundSizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    // The bounding rectangle follows the background picture. For kind 1, four buttons at x 5 to
    // 215 plus 60 end at 275, inside the 290 width.
    QTest::newRow("0") << 0 << QSize(220, 92);
    QTest::newRow("1") << 1 << QSize(290, 92);
    QTest::newRow("2") << 2 << QSize(150, 92);
    QTest::newRow("3") << 3 << QSize(220, 162);
    QTest::newRow("4") << 4 << QSize(150, 92);
    QTest::newRow("5") << 5 << QSize(290, 162);
    QTest::newRow("6") << 6 << QSize(140, 80);
}

void TestParamPopup::backgroundSizes()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF());
    block->OnSetParam(kind);
    // Without the picture the rectangle would be empty, so the size cannot be checked.
    if (QPixmap(paramItem->backgroundPath()).isNull())
        QSKIP("pop-up backgrounds are not in the resources yet");
    QCOMPARE(paramItem->boundingRect(), QRectF(QPointF(), QSizeF(size)));
}

void TestParamPopup::motorPortStyleSheetIsExact()
{
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF());
    block->OnSetParam(1);
    // The whole motor-port sheet, including its run of spaces, must match character for character.
    QCOMPARE(paramItem->buttons().first()->styleSheet(),
             QStringLiteral("QPushButton{border-image:url(:/motor_port_nol.png);background-color:"
                            "transparent;color:white;}                                "
                            "QPushButton:pressed{border-image:url(:/motor_port_pre.png);"
                            "background-color:transparent;color:white;}"));
    // Reopening with another kind replaces the buttons, so the white-text style does not carry
    // over.
    block->OnSetParam(0);
    QVERIFY(!paramItem->buttons().first()->styleSheet().contains(QStringLiteral("color:white")));
}

void TestParamPopup::newOwnerAndKindReplaceButtons()
{
    QGraphicsScene scene;
    auto* first = addBlock<TestBlock>(scene, QPointF());
    auto* second = addBlock<TestBlock>(scene, QPointF(300, 0));
    // The second opening takes the pop-up over: it now holds the two kind-2 buttons and belongs to
    // the second block.
    first->OnSetParam(1);
    second->OnSetParam(2);
    QCOMPARE(paramItem->buttons().size(), 2);
    QCOMPARE(paramItem->childItems().size(), 2);
    paramItem->buttons().at(0)->click();
    second->OnSetParam(2);
    paramItem->buttons().at(1)->click();
    QVERIFY(first->m_paramIndexes.isEmpty());
    // Button 0 reports 0 + 5 = 5 and, after reopening, button 1 reports 1 + 5 = 6. All go to the
    // latest owner, and the first block gets nothing.
    QCOMPARE(second->m_paramIndexes, (QList<int>{5, 6}));
}

void TestParamPopup::unknownKindKeepsPreviousBackgroundWithoutButtons()
{
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF());
    // With no earlier opening, an unknown kind sets no background, so the rectangle is empty, yet
    // the pop-up is still shown.
    block->OnSetParam(9);
    QVERIFY(paramItem->backgroundPath().isEmpty());
    QCOMPARE(paramItem->boundingRect(), QRectF());
    QVERIFY(paramItem->isVisible());

    block->OnSetParam(0);
    const QRectF kind0Rect = paramItem->boundingRect();
    paramItem->hide();
    // After a kind-0 opening and a hide, kind 9 removes the buttons but keeps the kind-0
    // background and rectangle, and shows the pop-up again.
    block->OnSetParam(9);
    QVERIFY(paramItem->buttons().isEmpty());
    QVERIFY(paramItem->childItems().isEmpty());
    QCOMPARE(paramItem->backgroundPath(), QStringLiteral(":/param_item_bg_220x92.png"));
    QCOMPARE(paramItem->boundingRect(), kind0Rect);
    QVERIFY(paramItem->isVisible());
}

void TestParamPopup::choiceWithoutButtonSenderOrOwnerIsIgnored()
{
    QGraphicsScene scene;
    auto* block = addBlock<TestBlock>(scene, QPointF());
    block->OnSetParam(3);
    // Called directly, the choice slots have no button as sender, so they record nothing and leave
    // the pop-up open.
    paramItem->OnSelectParam(); // no sender
    paramItem->OnSelectParam1();
    paramItem->OnSelectParam2();
    QVERIFY(block->m_paramIndexes.isEmpty());
    QVERIFY(paramItem->isVisible());

    // With no owner, even a real button click is dropped and the pop-up stays open.
    paramItem->setModule(nullptr);
    paramItem->buttons().at(1)->click();
    QVERIFY(block->m_paramIndexes.isEmpty());
    QVERIFY(paramItem->isVisible());
}

void TestParamPopup::constructedEmptyInItsScene()
{
    QGraphicsScene scene;
    // Built directly into a given scene, the pop-up starts fixed in place, with no owner and no
    // buttons.
    graphicsItem_Param popup(&scene);
    QCOMPARE(popup.scene(), &scene);
    QVERIFY(!(popup.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(popup.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!popup.module());
    QVERIFY(popup.buttons().isEmpty());
}

QTEST_MAIN(TestParamPopup)
#include "tst_parampopup.moc"
