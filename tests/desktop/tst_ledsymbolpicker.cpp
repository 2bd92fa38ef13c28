// Real mouse events go through the window system, so enter and leave reach
// the tiles as they would from a user.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "ledmatrixdrawer.h"
#include "ledmatrixwidget.h"
#include "ledsymbolitem.h"
#include "ledsymbolpicker.h"
#include "ledsymboltable.h"

// Declared as meta-types so QSignalSpy can store the two pointer arguments of itemClicked, and
// value<>() can read them back later.
Q_DECLARE_METATYPE(LedSymbolPicker*)
Q_DECLARE_METATYPE(LedSymbolItem*)

namespace
{
// Tile shades, traced from kBase's lightness of 200: hovering scales it by 1.05 to 210, selecting
// by 0.85 to 170, and a selected tile the mouse has just left by 0.9 to 180.
const QColor kBase(200, 200, 200);
const QColor kHover(210, 210, 210);
const QColor kSelected(170, 170, 170);
const QColor kSelectedLeft(180, 180, 180);
} // namespace

class TestLedSymbolPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void scaleLightness_data();
    void scaleLightness();

    void tileShowsItsSymbol();
    void stripHoldsOneTilePerSymbolColumnByColumn();
    void emptyTableStillSetsContainer();
    void buildingAgainReplacesTiles();

    void clickSelectsAndReports();
    void selectionByCode();
    void unknownCodeClearsSelection();

    void hoverColours();
    void wheelMovesByTenAlways();
};

void TestLedSymbolPicker::initTestCase()
{
    // Registered at run time as well, since the spy must know both types when it is built in
    // clickSelectsAndReports.
    qRegisterMetaType<LedSymbolPicker*>();
    qRegisterMetaType<LedSymbolItem*>();
}

void TestLedSymbolPicker::scaleLightness_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QColor>("scaled");
    // The first three rows are the factors the tiles use, so the shade constants above and
    // scaleLightness are checked against each other.
    QTest::newRow("hover") << kBase << 1.05 << kHover;
    QTest::newRow("selected") << kBase << 0.85 << kSelected;
    QTest::newRow("selected, mouse gone") << kBase << 0.9 << kSelectedLeft;
    // Doubling 250 gives 500, so lightness stops at the top and the result is plain white.
    QTest::newRow("capped at full lightness")
        << QColor(250, 250, 250) << 2.0 << QColor(255, 255, 255);
    // A factor of 1 keeps the channels, but an alpha of 10 comes back as 255.
    QTest::newRow("alpha becomes opaque") << QColor(200, 200, 200, 10) << 1.0 << kBase;
    // Only lightness moves, from 100 to 50; hue 200 and saturation 255 stay as they were.
    QTest::newRow("hue kept") << QColor::fromHsl(200, 255, 100) << 0.5
                              << QColor::fromHsl(200, 255, 50);
}

void TestLedSymbolPicker::scaleLightness()
{
    QFETCH(QColor, colour);
    QFETCH(double, factor);
    QFETCH(QColor, scaled);
    const QColor result = ::scaleLightness(colour, factor);
    // Comparing rgba() rather than the QColors also checks alpha, which the opaque row depends on.
    QCOMPARE(result.rgba(), scaled.rgba());
}

void TestLedSymbolPicker::tileShowsItsSymbol()
{
    LedSymbolItem tile(kBase);
    QVERIFY(tile.id().isEmpty());
    QCOMPARE(tile.currentColor(), kBase);
    QVERIFY(!tile.isSelected());
    // Tile geometry in numbers: the 64×64 preview sits 5 px in, its 8 dots at pitch 8 span exactly
    // 64, and the 15 px label starts at 69 = 5 + 64. A tile is therefore 74 = 5 + 64 + 5 wide and
    // 84 = 69 + 15 high.
    QCOMPARE(tile.preview()->geometry(), QRect(5, 5, 64, 64));
    QCOMPARE(tile.preview()->drawer()->pitch(), 8);
    QCOMPARE(tile.preview()->drawer()->dotSize(), 7);
    QCOMPARE(tile.preview()->drawer()->width(), 64.0);
    QCOMPARE(tile.label()->geometry(), QRect(0, 69, 74, 15));

    // The label is compared with fixed UTF-8 bytes, and the drawer hands its pattern back in lower
    // case, so the table's pattern is lower-cased before the compare.
    const LedSymbol heart = ledSymbolById(45);
    tile.setSymbol(heart);
    QCOMPARE(tile.id(), QStringLiteral("45"));
    QCOMPARE(tile.label()->text(),
             QString::fromUtf8("\xE5\xA4\xA7\xE5\xBF\x83")); // never translated
    QCOMPARE(tile.preview()->drawer()->toPatternString(), heart.pattern.toLower());
}

void TestLedSymbolPicker::stripHoldsOneTilePerSymbolColumnByColumn()
{
    LedSymbolPicker picker;
    // The vertical bar is off, so the strip scrolls sideways only.
    QCOMPARE(picker.size(), QSize(351, 485));
    QCOMPARE(picker.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(picker.tiles().isEmpty());

    picker.buildTiles();
    // The container is 15 px wide plus 79 px per column of two tiles: 53 tiles fill 27 columns,
    // and 15 + 27 × 79 = 2148. The height stays 371 for any count.
    QCOMPARE(picker.tiles().size(), 53);
    QCOMPARE(picker.widget()->size(), QSize(2148, 371));

    struct Place
    {
        int code;
        QPoint pos;
        const char* label;
    };
    // Tiles fill each column top first. Code n is in column n / 2 at x = 5 + 79 × (n / 2), and row
    // n % 2 is at y 5 or 94 = 5 + 84 + 5. For example, code 52 is in column 26 at x = 5 + 2054 =
    // 2059.
    const Place places[] = {
        {0, {5, 5}, "?"},       {1, {5, 94}, "!"},
        {2, {84, 5}, "$"},      {3, {84, 94}, "\xEF\xBF\xA5"},
        {51, {1980, 94}, "GO"}, {52, {2059, 5}, "stop"},
    };
    for (const Place& place : places)
    {
        LedSymbolItem* tile = picker.tiles().at(place.code);
        QCOMPARE(tile->id(), QString::number(place.code));
        QCOMPARE(tile->pos(), place.pos);
        QCOMPARE(tile->size(), QSize(74, 84));
        QCOMPARE(tile->labelText(), QString::fromUtf8(place.label));
        QVERIFY(tile->parentWidget() == picker.widget());
    }
    // Tiles keep the order of ledSymbolTable, so a tile's index is its code.
    for (int i = 0; i < picker.tiles().size(); ++i)
        QCOMPARE(picker.tiles().at(i)->pattern(), ledSymbolTable.at(i).pattern);
}

void TestLedSymbolPicker::emptyTableStillSetsContainer()
{
    LedSymbolPicker picker;
    // With an empty table, the container is still made at the bare 15 px width, and selecting code
    // 0 finds no tile.
    picker.buildTiles(QVector<LedSymbol>());
    QVERIFY(picker.widget());
    QCOMPARE(picker.widget()->size(), QSize(15, 371));
    QVERIFY(picker.tiles().isEmpty());
    picker.setSelectedId(0);
    QCOMPARE(picker.currentItem(), nullptr);
}

void TestLedSymbolPicker::buildingAgainReplacesTiles()
{
    LedSymbolPicker picker;
    picker.buildTiles();
    picker.setSelectedId(5);
    // The QPointer turns null once its tile is deleted, which shows that a rebuild deletes the old
    // tiles.
    QPointer<LedSymbolItem> old = picker.tiles().at(5);

    picker.buildTiles();
    QVERIFY(old.isNull());
    // The rebuild drops the selection; code 5 is only selected on the new tiles when asked again.
    QCOMPARE(picker.currentItem(), nullptr);
    QCOMPARE(picker.tiles().size(), 53);
    picker.setSelectedId(5);
    QCOMPARE(picker.currentItem(), picker.tiles().at(5));
    QVERIFY(picker.tiles().at(5)->isSelected());
}

void TestLedSymbolPicker::clickSelectsAndReports()
{
    LedSymbolPicker picker;
    picker.buildTiles();
    picker.show();
    // QPA mouse clicks only reach a window that has been mapped.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy spy(&picker, &LedSymbolPicker::itemClicked);

    LedSymbolItem* question = picker.tiles().at(0);
    LedSymbolItem* bang = picker.tiles().at(1);
    QTest::mouseClick(question, Qt::LeftButton);
    QCOMPARE(picker.selectedId(), 0);
    QCOMPARE(picker.currentItem(), question);
    QVERIFY(question->isSelected());
    QCOMPARE(spy.size(), 1);

    // Selection moves to the new tile, and the old one goes back to kBase.
    QTest::mouseClick(bang, Qt::RightButton); // any button
    QCOMPARE(picker.currentItem(), bang);
    QCOMPARE(picker.selectedId(), 1);
    QCOMPARE(bang->currentColor(), kSelected);
    QVERIFY(!question->isSelected());
    QCOMPARE(question->currentColor(), kBase);
    QCOMPARE(spy.size(), 2);
    // Each report carries the picker first and the clicked tile second.
    QCOMPARE(spy.at(1).at(0).value<LedSymbolPicker*>(), &picker);
    QCOMPARE(spy.at(1).at(1).value<LedSymbolItem*>(), bang);

    // Clicking the current tile reports again and changes nothing else.
    QTest::mouseClick(bang, Qt::LeftButton);
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(2).at(1).value<LedSymbolItem*>(), bang);
    QCOMPARE(picker.currentItem(), bang);
    QVERIFY(bang->isSelected());
}

void TestLedSymbolPicker::selectionByCode()
{
    LedSymbolPicker picker;
    picker.buildTiles();
    // Nothing selected reads as 0, the same as code 0.
    QCOMPARE(picker.selectedId(), 0);
    QCOMPARE(picker.currentItem(), nullptr);

    QSignalSpy spy(&picker, &LedSymbolPicker::itemClicked);
    picker.setSelectedId(45);
    QCOMPARE(picker.selectedId(), 45);
    QCOMPARE(picker.tiles().at(45)->currentColor(), kSelected);
    picker.setSelectedId(52);
    QCOMPARE(picker.selectedId(), 52);
    QVERIFY(!picker.tiles().at(45)->isSelected());
    QCOMPARE(picker.tiles().at(45)->currentColor(), kBase);
    QVERIFY(picker.tiles().at(52)->isSelected());
    QCOMPARE(spy.size(), 0); // only clicks are reported
}

void TestLedSymbolPicker::unknownCodeClearsSelection()
{
    // 53 is one past the last code of the 53-entry table, and -1 is below the first.
    const int unknownCodes[] = {53, -1, 1000};
    for (int unknown : unknownCodes)
    {
        LedSymbolPicker picker;
        picker.buildTiles();
        picker.setSelectedId(12);
        LedSymbolItem* twelve = picker.currentItem();
        QVERIFY(twelve);

        picker.setSelectedId(unknown);
        QCOMPARE(picker.currentItem(), nullptr);
        QVERIFY(!twelve->isSelected());
        QCOMPARE(twelve->currentColor(), kBase);
        // With no selection, selectedId reads 0, the same as when code 0 is selected.
        QCOMPARE(picker.selectedId(), 0);
        for (LedSymbolItem* tile : picker.tiles())
            QVERIFY(!tile->isSelected());

        // The old code selects its tile again instead of being taken as current.
        picker.setSelectedId(12);
        QCOMPARE(picker.currentItem(), twelve);
        QVERIFY(twelve->isSelected());
        QCOMPARE(twelve->currentColor(), kSelected);
    }
}

void TestLedSymbolPicker::hoverColours()
{
    LedSymbolPicker picker;
    picker.buildTiles();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    LedSymbolItem* first = picker.tiles().at(0);
    LedSymbolItem* second = picker.tiles().at(1);
    const QPoint inFirst = first->mapTo(&picker, QPoint(37, 42));
    const QPoint inSecond = second->mapTo(&picker, QPoint(37, 42));
    // At x 77 the point is past the first tile's 74 px width, in the 5 px gap before the next
    // column, so the cursor is over no tile.
    const QPoint outside = first->mapTo(&picker, QPoint(77, 42)); // between the columns

    // The cursor enters the window first, as a user's would; only then do
    // moves between widgets deliver enter and leave.
    QCursor::setPos(picker.mapToGlobal(outside));
    // Lets the window system deliver the enter into the window before the first move between
    // widgets.
    QCoreApplication::processEvents();
    QTest::mouseMove(&picker, inFirst);
    QCOMPARE(first->currentColor(), kHover);
    QTest::mouseMove(&picker, outside);
    QCOMPARE(first->currentColor(), kBase);

    // Selecting while the mouse is away gives kSelected. Hovering the selected tile does not
    // lighten it, and leaving it gives kSelectedLeft instead of kSelected.
    picker.setSelectedId(0);
    QCOMPARE(first->currentColor(), kSelected);
    QTest::mouseMove(&picker, inFirst);
    QCOMPARE(first->currentColor(), kSelected);
    QTest::mouseMove(&picker, inSecond);
    QCOMPARE(first->currentColor(), kSelectedLeft);
    QCOMPARE(second->currentColor(), kHover);

    // Selecting another code returns the first tile to kBase, whichever selected shade it had.
    picker.setSelectedId(1);
    QCOMPARE(first->currentColor(), kBase);
    QCOMPARE(second->currentColor(), kSelected);
}

void TestLedSymbolPicker::wheelMovesByTenAlways()
{
    LedSymbolPicker picker;
    picker.buildTiles();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QScrollBar* bar = picker.horizontalScrollBar();
    // A maximum above 100 keeps every step of 10 from 50 inside the range, so no value here is
    // clamped.
    QVERIFY(bar->maximum() > 100);
    bar->setValue(50);

    const QPoint centre = picker.rect().center();
    // Sends a vertical wheel turn of deltaY straight to the viewport, at the centre of the picker.
    auto turn = [&](int deltaY) {
        QWheelEvent event(centre, picker.mapToGlobal(centre), QPoint(), QPoint(0, deltaY),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker.viewport(), &event);
    };
    // Each event moves the bar by 10, whatever its size. A positive delta moves toward the start,
    // and a negative or zero delta moves toward the end: 50 → 40 → 30 → 40 → 50 → 60.
    turn(120);
    QCOMPARE(bar->value(), 40);
    turn(960); // however far the wheel turned
    QCOMPARE(bar->value(), 30);
    turn(-1);
    QCOMPARE(bar->value(), 40);
    turn(0);
    QCOMPARE(bar->value(), 50);
    turn(-720);
    QCOMPARE(bar->value(), 60);
}

QTEST_MAIN(TestLedSymbolPicker)
#include "tst_ledsymbolpicker.moc"
