// Real mouse events go through the window system, so held buttons and
// modifiers reach the widget as they would from a user.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QImage>
#include <QPainter>

#include "ledmatrixdrawer.h"
#include "ledmatrixeditdialog.h"
#include "ledmatrixeditor.h"
#include "ledmatrixwidget.h"
#include "ledsymboltable.h"

namespace
{
// Centre of the dot at (column, row) in editor coordinates (pitch 30).
QPoint dotCentre(int column, int row)
{
    // The pitch of 30 is the editor's dot size 25 plus its spacing 5, and dots begin half a
    // spacing in; so dotCentre(2, 3) is (75, 105), the exact middle of that dot.
    return QPoint(column * 30 + 15, row * 30 + 15);
}

// Row 0 comes first, so two whole pictures can be compared with a single QCOMPARE.
QVector<quint32> rowsOf(const LedMatrixDrawer& drawer)
{
    QVector<quint32> rows;
    for (int r = 0; r < 8; ++r)
        rows << drawer.row(r);
    return rows;
}
} // namespace

class TestLedMatrix : public QObject
{
    Q_OBJECT

private slots:
    void mirrorByte_data();
    void mirrorByte();

    void patternTextReadsAndWrites_data();
    void patternTextReadsAndWrites();
    void everyTableSymbolRoundTrips();
    void letterLLightsSecondColumn();
    void shortOrLongTextChangesOnlyItsRows();

    void setRowBytes_data();
    void setRowBytes();

    void cellAt_data();
    void cellAt();

    void paintPutsBitSevenOnTheLeft();

    void widgetLeavesDrawerUnsized();
    void editorSizesDrawerFromItself();

    void clickTogglesDot();
    void clickInGapChangesNothing();
    void dragLightsAndNeverToggles();
    void dragWithModifierSwitchesOff_data();
    void dragWithModifierSwitchesOff();
    void anyButtonActs();
    void editedPictureReadsBackAsPatternText();

    void dialogHoldsTwoEditors();

private:
    // Defined further down; it gives the mouse tests a shown editor of a fixed size.
    struct ShownEditor;
};

void TestLedMatrix::mirrorByte_data()
{
    QTest::addColumn<unsigned>("value");
    QTest::addColumn<unsigned>("mirrored");
    QTest::newRow("lowest bit") << 0x01u << 0x80u;
    QTest::newRow("highest bit") << 0x80u << 0x01u;
    QTest::newRow("symmetric") << 0x3Cu << 0x3Cu;
    // Bit order is reversed within the low byte: 0x62 is 01100010, which becomes 01000110, or
    // 0x46.
    QTest::newRow("asymmetric") << 0x62u << 0x46u;
    QTest::newRow("high bits dropped") << 0x100u << 0x0u;
    // Only the low byte 0xF0 (11110000) is mirrored, giving 00001111; bit 8 and above are dropped.
    QTest::newRow("only low byte") << 0x1F0u << 0x0Fu;
}

void TestLedMatrix::mirrorByte()
{
    QFETCH(unsigned, value);
    QFETCH(unsigned, mirrored);
    // The leading :: calls the free function, not this test slot of the same name.
    QCOMPARE(::mirrorByte(value), mirrored);
}

void TestLedMatrix::patternTextReadsAndWrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // Text is written back in lower-case hex with a 0x prefix and no leading zeros, for example
    // 0xC becomes 0xc and 0 becomes 0x0.
    QTest::newRow("question mark, small letters out") << "0x3C,0x7E,0x66,0x66,0xC,0x18,0x0,0x18"
                                                      << "0x3c,0x7e,0x66,0x66,0xc,0x18,0x0,0x18";
    QTest::newRow("item above a byte keeps low 8 bits") << "0x1FF,0,0,0,0,0,0,0"
                                                        << "0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    // 0x1FF keeps its low byte, but 0x10000 reads as 0, so an item wider than 16 bits is dark as a
    // whole.
    QTest::newRow("item above 16 bits is dark") << "0x10000,0x1,0,0,0,0,0,0"
                                                << "0x0,0x1,0x0,0x0,0x0,0x0,0x0,0x0";
    // "0xZZ", the empty item and "-1" each read as 0, and the items around them still parse.
    QTest::newRow("unreadable item is dark, others read") << "0xZZ,0x81,,0x18,-1,0x18,0x0,0x3"
                                                          << "0x0,0x81,0x0,0x18,0x0,0x18,0x0,0x3";
    QTest::newRow("prefix optional") << "3C,7e,0x66,0x66,0xC,0x18,0x0,0x18"
                                     << "0x3c,0x7e,0x66,0x66,0xc,0x18,0x0,0x18";
}

void TestLedMatrix::patternTextReadsAndWrites()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    LedMatrixDrawer drawer;
    drawer.fromPatternString(text);
    QCOMPARE(drawer.toPatternString(), written);
}

void TestLedMatrix::everyTableSymbolRoundTrips()
{
    // Every one of the 53 patterns reads back as its lower-case form, so the table's text differs
    // from the writer's format only in letter case.
    QCOMPARE(ledSymbolTable.size(), 53);
    for (const LedSymbol& symbol : ledSymbolTable)
    {
        LedMatrixDrawer drawer;
        drawer.fromPatternString(symbol.pattern);
        QCOMPARE(drawer.toPatternString(), symbol.pattern.toLower());
    }
}

void TestLedMatrix::letterLLightsSecondColumn()
{
    LedMatrixDrawer drawer;
    // The table entry with id 30 carries the label "L".
    drawer.fromPatternString(ledSymbolById(30).pattern);
    QCOMPARE(ledSymbolById(30).label, QStringLiteral("L"));
    for (int r = 0; r < 7; ++r)
    {
        QVERIFY2(drawer.isLit(1, r), qPrintable(QString("row %1").arg(r)));
        QVERIFY(!drawer.isLit(0, r));
        QVERIFY(!drawer.isLit(7, r));
    }
    // The foot of the L runs from column 1 to 5.
    QCOMPARE(drawer.row(6), 0x3Eu);
    QCOMPARE(drawer.row(7), 0u);
}

void TestLedMatrix::shortOrLongTextChangesOnlyItsRows()
{
    const QString full = "0x1,0x2,0x4,0x8,0x10,0x20,0x40,0x80";
    LedMatrixDrawer drawer;
    drawer.fromPatternString(full);
    const QVector<quint32> before = rowsOf(drawer);

    // An empty text darkens row 0 only, and rows 1 to 7 keep the diagonal.
    drawer.fromPatternString(QString());
    QVector<quint32> expected = before;
    expected[0] = 0;
    QCOMPARE(rowsOf(drawer), expected);

    drawer.fromPatternString(full);
    // One item sets only row 0: the pattern's 0x1 is its rightmost LED, which row() holds mirrored
    // as 0x80.
    drawer.fromPatternString("0x1");
    expected = before;
    expected[0] = 0x80; // column 7, the rightmost
    QCOMPARE(rowsOf(drawer), expected);

    // Only the first eight of the ten items are used; 0xFF mirrored is still 0xFF.
    drawer.fromPatternString("0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0x0,0x0");
    QCOMPARE(rowsOf(drawer), QVector<quint32>(8, 0xFF));
}

void TestLedMatrix::setRowBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<quint32>>("rows");
    const QVector<quint32> old{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    // Unlike fromPatternString, setRowBytes stores each byte as it is, without mirroring.
    QTest::newRow("eight bytes, not mirrored")
        << QByteArray("\x01\x02\x80\xff\x00\x10\x20\x40", 8)
        << QVector<quint32>{0x01, 0x02, 0x80, 0xFF, 0x00, 0x10, 0x20, 0x40};
    QTest::newRow("three bytes set three rows")
        << QByteArray("\x01\xf0\x0f", 3)
        << QVector<quint32>{0x01, 0xF0, 0x0F, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    QTest::newRow("empty changes nothing") << QByteArray() << old;
    QTest::newRow("extra bytes ignored")
        << QByteArray("\x01\x01\x01\x01\x01\x01\x01\x01\x55\x55", 10) << QVector<quint32>(8, 0x01);
}

void TestLedMatrix::setRowBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<quint32>, rows);
    LedMatrixDrawer drawer;
    // Filled first so that rows a short input does not reach show up as unchanged.
    drawer.setRowBytes(QByteArray(8, '\xAA'));
    drawer.setRowBytes(bytes);
    QCOMPARE(rowsOf(drawer), rows);
}

void TestLedMatrix::cellAt_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("cell");
    // (-1, -1) is what cellAt returns when the point lies on no dot.
    const QPoint miss(-1, -1);
    // The rows put column c's dot at [c*30 + 2.5, c*30 + 27.5); x = 3 and 27.4 hit column 0, while
    // 2, 27.5 and 28 miss.
    QTest::newRow("editor first dot") << 5 << 25 << QPointF(3, 3) << QPoint(0, 0);
    QTest::newRow("editor gap after column 0") << 5 << 25 << QPointF(28, 10) << miss;
    QTest::newRow("editor last dot") << 5 << 25 << QPointF(237, 237) << QPoint(7, 7);
    QTest::newRow("editor dot edge inside") << 5 << 25 << QPointF(27.4, 3) << QPoint(0, 0);
    QTest::newRow("editor dot edge outside") << 5 << 25 << QPointF(27.5, 3) << miss;
    QTest::newRow("editor before the grid") << 5 << 25 << QPointF(2, 100) << miss;
    // 242.5 is where a ninth column would start, so it is past the last dot.
    QTest::newRow("editor grid edge") << 5 << 25 << QPointF(242.5, 3) << miss;
    QTest::newRow("editor far outside") << 5 << 25 << QPointF(1000, -5) << miss;
    // For x = 105: 105 - 2.5 = 102.5, which is 3 pitches plus 12.5, inside column 3's dot; y = 165
    // lands in row 5 the same way.
    QTest::newRow("editor column 3 row 5") << 5 << 25 << QPointF(105, 165) << QPoint(3, 5);
    // Spacing 1 and dot size 7 give a pitch of 8, so dot c spans [8c + 0.5, 8c + 7.5) and 7.6
    // falls in the gap.
    QTest::newRow("tile first dot") << 1 << 7 << QPointF(4, 4) << QPoint(0, 0);
    QTest::newRow("tile last dot") << 1 << 7 << QPointF(60, 60) << QPoint(7, 7);
    QTest::newRow("tile gap") << 1 << 7 << QPointF(7.6, 4) << miss;
    // With spacing and dot size both 0, no point maps to a cell.
    QTest::newRow("no pitch") << 0 << 0 << QPointF(0, 0) << miss;
}

void TestLedMatrix::cellAt()
{
    QFETCH(int, spacing);
    QFETCH(int, dotSize);
    QFETCH(QPointF, point);
    QFETCH(QPoint, cell);
    LedMatrixDrawer drawer;
    drawer.setDotMetrics(spacing, dotSize);
    QCOMPARE(drawer.cellAt(point), cell);
}

void TestLedMatrix::paintPutsBitSevenOnTheLeft()
{
    LedMatrixDrawer drawer;
    drawer.setDotMetrics(1, 7);
    // Eight pitches of 8 fill the 64-pixel image exactly.
    drawer.setSize(64, 64);
    // Row 0: leftmost LED only; row 7: rightmost only.
    drawer.fromPatternString("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1");

    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The painter is scoped so that it ends before any pixel is read.
        QPainter painter(&image);
        drawer.paint(&painter);
    }
    // The expected colours of a lit dot, an unlit dot and the background.
    const QRgb lit = qRgb(0, 153, 255);
    const QRgb unlit = qRgb(200, 200, 200);
    const QRgb background = qRgb(240, 240, 240);
    // Dot centres lie at 4, 12, ..., 60.
    QCOMPARE(image.pixel(4, 4), lit);
    QCOMPARE(image.pixel(60, 4), unlit);
    QCOMPARE(image.pixel(60, 60), lit);
    QCOMPARE(image.pixel(4, 60), unlit);
    QCOMPARE(image.pixel(12, 36), unlit);
    // The image corners lie outside every dot, so they show the background.
    QCOMPARE(image.pixel(0, 0), background);
    QCOMPARE(image.pixel(63, 63), background);
}

void TestLedMatrix::widgetLeavesDrawerUnsized()
{
    LedMatrixWidget widget;
    widget.resize(100, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Even after being shown and resized, the widget leaves the drawer at width and height -1,
    // with dot size 2 and pitch 3.
    QCOMPARE(widget.drawer()->width(), -1.0);
    QCOMPARE(widget.drawer()->height(), -1.0);
    QCOMPARE(widget.drawer()->dotSize(), 2);
    QCOMPARE(widget.drawer()->pitch(), 3);
    QVERIFY(widget.drawer()->parent() == &widget);

    widget.setPatternString("0xFF");
    QCOMPARE(widget.drawer()->row(0), 0xFFu);
}

void TestLedMatrix::editorSizesDrawerFromItself()
{
    LedMatrixEditor editor;
    QCOMPARE(editor.drawer()->spacing(), 5);
    QCOMPARE(editor.drawer()->dotSize(), 25);
    // Before it is shown, the editor's drawer is 240 wide, eight pitches of 30.
    QCOMPARE(editor.drawer()->width(), 240.0);
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Once shown, the drawer takes the editor's own size.
    QCOMPARE(editor.drawer()->width(), 300.0);
    QCOMPARE(editor.drawer()->height(), 200.0);
}

// A 240 by 240 editor holds exactly eight pitches of 30, so the points from dotCentre land on
// dots; callers must check exposed() before sending mouse events.
struct TestLedMatrix::ShownEditor
{
    LedMatrixEditor editor;
    ShownEditor()
    {
        editor.resize(240, 240);
        editor.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&editor); }
    bool lit(int column, int row) const { return editor.drawer()->isLit(column, row); }
};

void TestLedMatrix::clickTogglesDot()
{
    ShownEditor shown;
    QVERIFY(shown.exposed());
    shown.editor.setPatternString("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x0");
    QVERIFY(shown.lit(0, 0));

    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(0, 0));
    QVERIFY(!shown.lit(0, 0));
    // (3, 3) is inside dot (0, 0) near its corner, so this second click lights it again.
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(shown.lit(0, 0));

    // A click with a modifier still toggles: only drags read the modifiers.
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::ShiftModifier, dotCentre(4, 6));
    QVERIFY(shown.lit(4, 6));
    // Dot (4, 6) is bit 7 - 4 = 3 of pattern row 6, which is 0x8.
    QCOMPARE(shown.editor.drawer()->toPatternString(), "0x80,0x0,0x0,0x0,0x0,0x0,0x8,0x0");
}

void TestLedMatrix::clickInGapChangesNothing()
{
    ShownEditor shown;
    QVERIFY(shown.exposed());
    const QString picture = "0x3C,0x7E,0x66,0x66,0xC,0x18,0x0,0x18";
    shown.editor.setPatternString(picture);
    // (28, 10) lies in the gap after column 0 and (1, 1) lies before the first dot; neither click
    // changes the picture.
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, QPoint(28, 10));
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QCOMPARE(shown.editor.drawer()->toPatternString(), picture.toLower());
}

void TestLedMatrix::dragLightsAndNeverToggles()
{
    ShownEditor shown;
    QVERIFY(shown.exposed());

    // Press, one-pixel move, release on a dark dot: lit, and stays lit.
    const QPoint dot = dotCentre(2, 3);
    QTest::mousePress(&shown.editor, Qt::LeftButton, Qt::NoModifier, dot);
    // A press alone changes nothing; the first move with a button held lights the dot under the
    // cursor.
    QVERIFY(!shown.lit(2, 3));
    QTest::mouseMove(&shown.editor, dot + QPoint(1, 0));
    QVERIFY(shown.lit(2, 3));
    QTest::mouseRelease(&shown.editor, Qt::LeftButton, Qt::NoModifier, dot + QPoint(1, 0));
    QVERIFY(shown.lit(2, 3));

    // A drag over an already lit dot keeps it lit; the dots passed light up,
    // the gap between them stays as it was.
    QTest::mousePress(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(0, 3));
    for (int column = 1; column <= 3; ++column)
        QTest::mouseMove(&shown.editor, dotCentre(column, 3));
    QTest::mouseRelease(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(3, 3));
    // Row 3 already had column 2 lit, and the moves light columns 1 and 3, giving bits 1 to 3.
    QCOMPARE(shown.editor.drawer()->row(3), 0x0Eu); // columns 1 to 3; the press alone lit nothing

    // Moves without a held button are not painting.
    QTest::mouseMove(&shown.editor, dotCentre(6, 6));
    QVERIFY(!shown.lit(6, 6));

    // The next click is a click again.
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(2, 3));
    // After the release, a click toggles again, so the dot lit by the drag goes dark.
    QVERIFY(!shown.lit(2, 3));
}

void TestLedMatrix::dragWithModifierSwitchesOff_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("control") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("meta") << Qt::KeyboardModifiers(Qt::MetaModifier);
    QTest::newRow("keypad") << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestLedMatrix::dragWithModifierSwitchesOff()
{
    // With any one of these modifiers, each dot the drag passes over is switched off instead of
    // lit.
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShownEditor shown;
    QVERIFY(shown.exposed());
    shown.editor.setPatternString("0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF");

    const QPoint dot = dotCentre(5, 1);
    // QTest::mouseMove carries no modifiers; the general form does.
    QTest::mousePress(&shown.editor, Qt::LeftButton, modifiers, dot);
    // This move stays inside dot 5, yet it already switches that dot off.
    QTest::mouseEvent(QTest::MouseMove, &shown.editor, Qt::NoButton, modifiers, dot + QPoint(0, 1));
    QTest::mouseEvent(QTest::MouseMove, &shown.editor, Qt::NoButton, modifiers, dotCentre(6, 1));
    QTest::mouseRelease(&shown.editor, Qt::LeftButton, modifiers, dotCentre(6, 1));
    QVERIFY(!shown.lit(5, 1));
    QVERIFY(!shown.lit(6, 1));
    // Columns 4 and 7 are never passed over, so they stay lit.
    QVERIFY(shown.lit(4, 1));
    QVERIFY(shown.lit(7, 1));
}

void TestLedMatrix::anyButtonActs()
{
    ShownEditor shown;
    QVERIFY(shown.exposed());
    // A right-button click toggles just as a left-button click does.
    QTest::mouseClick(&shown.editor, Qt::RightButton, Qt::NoModifier, dotCentre(7, 7));
    QVERIFY(shown.lit(7, 7));
    // A middle-button drag lights dots just as a left-button drag does.
    QTest::mousePress(&shown.editor, Qt::MiddleButton, Qt::NoModifier, dotCentre(0, 7));
    QTest::mouseMove(&shown.editor, dotCentre(0, 7) + QPoint(1, 1));
    QTest::mouseRelease(&shown.editor, Qt::MiddleButton, Qt::NoModifier,
                        dotCentre(0, 7) + QPoint(1, 1));
    QVERIFY(shown.lit(0, 7));
}

void TestLedMatrix::editedPictureReadsBackAsPatternText()
{
    ShownEditor shown;
    QVERIFY(shown.exposed());
    // The stop sign; switch off its two corner dots of row 3 and light the
    // top-left corner.
    const LedSymbol stop = ledSymbolById(52);
    shown.editor.setPatternString(stop.pattern);
    QCOMPARE(shown.editor.drawer()->toPatternString(), stop.pattern.toLower());

    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(0, 3));
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(7, 3));
    QTest::mouseClick(&shown.editor, Qt::LeftButton, Qt::NoModifier, dotCentre(0, 0));
    // Row 3 loses 0x81 (columns 0 and 7) and row 0 gains 0x80 (column 0); the other rows are the
    // symbol's own.
    QCOMPARE(shown.editor.drawer()->toPatternString(),
             QStringLiteral("0xbc,0x42,0x81,0x7e,0xff,0x81,0x42,0x3c"));

    // What the editor writes, it reads back unchanged.
    LedMatrixEditor other;
    other.setPatternString(shown.editor.drawer()->toPatternString());
    QCOMPARE(rowsOf(*other.drawer()), rowsOf(*shown.editor.drawer()));
}

void TestLedMatrix::dialogHoldsTwoEditors()
{
    LedMatrixEditDialog dialog;
    const QList<LedMatrixEditor*> editors = dialog.findChildren<LedMatrixEditor*>();
    QCOMPARE(editors.size(), 2);
    QCOMPARE(dialog.editor()->geometry(), QRect(0, 0, 240, 240));
    LedMatrixEditor* second = editors.at(0) == dialog.editor() ? editors.at(1) : editors.at(0);
    // The second editor sits to the right, 240 wide plus a gap of 10.
    QCOMPARE(second->geometry(), QRect(250, 0, 240, 240));

    dialog.setPatternString(ledSymbolById(45).pattern);
    QCOMPARE(dialog.patternString(), ledSymbolById(45).pattern.toLower());
    // Setting the dialog's pattern leaves the second editor dark.
    QCOMPARE(second->drawer()->toPatternString(),
             QStringLiteral("0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
}

QTEST_MAIN(TestLedMatrix)
#include "tst_ledmatrix.moc"
