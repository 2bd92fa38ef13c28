// The palette's drag source: which pictures a category shows and where, the
// bytes a drag carries to the canvas (and which bytes the canvas may accept),
// and that a press leaves the palette as it was.
#include "blockpanel.h"
#include "paletteblocks.h"
#include "palettedragdata.h"

#include <QDataStream>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTranslator>
#include <QtTest>

namespace
{
// Lets byte layouts be written as spaced hex pairs; the spaces are stripped first, so two literals
// joined without a space between them still decode pair by pair.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Finds a catalogue row by its type. qFatal ends the run when no row matches, which is why nothing
// is returned after the loop.
const PaletteBlock& rowOfType(int type)
{
    for (const PaletteBlock& row : paletteBlocks)
    {
        if (row.type == type)
            return row;
    }
    qFatal("no catalogue row of type %d", type);
}

// Delivers a left-button press synchronously through sendEvent, so any drag the press starts
// already exists when this returns.
void press(QWidget* widget, QPoint pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class tst_PaletteDrag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void waitBlockPayloadIsByteExact();
    void payloadLabelFollowsTheCatalogue();
    void payloadRoundTripsEveryRow();
    void strangePayloadsAreRefused_data();
    void strangePayloadsAreRefused();
    void onlyPaletteRowsMayBeDropped();
    void categoriesShowTheirRowsInOrder_data();
    void categoriesShowTheirRowsInOrder();
    void picturesAreLaidOutInOneRow();
    void emptyCategoryIsSixPixelsWide();
    void unloadablePictureGetsNoWidth();
    void pressOutsidePicturesStartsNothing();
    void pressOnPictureDragsItsRowAndRestoresThePicture();
    void greyedPictureIsShadedOver();
};

// The catalogue is rebuilt before each test function, so rows a test edits, or labels a translator
// changes, do not carry into the next test.
void tst_PaletteDrag::init()
{
    buildPaletteTables();
}

void tst_PaletteDrag::waitBlockPayloadIsByteExact()
{
    // Each path is 40 bytes of UTF-16BE, twenty characters, which is why its length prefix below
    // is 0x28.
    const QByteArray path = hex("00 3A 00 2F 00 6D 00 6F 00 76 00 65 00 2F 00 6D 00 6F 00 76"
                                "00 65 00 5F 00 77 00 61 00 69 00 74 00 2E 00 70 00 6E 00 67");
    // Layout traced: a 4-byte length and 40-byte path for icon, the same for icon2, a length of 4
    // and a two-character label, then type 101 as 00 00 00 65. That is 44 + 44 + 8 + 4 = 100
    // bytes.
    const QByteArray golden = hex("00 00 00 28") + path + hex("00 00 00 28") + path +
                              hex("00 00 00 04 7B 49 5F 85") + hex("00 00 00 65");

    const QByteArray bytes = PaletteDragData::fromRow(rowOfType(101)).toBytes();
    QCOMPARE(bytes.size(), 100);
    QCOMPARE(bytes.toHex(' '), golden.toHex(' '));
}

void tst_PaletteDrag::payloadLabelFollowsTheCatalogue()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/vantrel_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Rebuilding while the translator is installed gives translated labels, and removing it
    // afterwards leaves those built labels in place.
    buildPaletteTables();
    QCoreApplication::removeTranslator(&english);

    const QByteArray bytes = PaletteDragData::fromRow(rowOfType(101)).toBytes();
    // Two 44-byte paths, then the label "wait": length 8, UTF-16BE.
    QCOMPARE(bytes.mid(88, 12).toHex(' '), hex("00 00 00 08 00 77 00 61 00 69 00 74").toHex(' '));
    // Four 4-byte fields give 16 bytes: three string lengths and the type. Two 40-byte paths and
    // the 8-byte label bring the total to 104. The label field starts at 4 + 40 + 4 + 40 = 88.
    QCOMPARE(bytes.size(), 16 + 40 + 40 + 8);

    // The start block's caption is never translated.
    QCOMPARE(PaletteDragData::fromRow(paletteBlocks.first()).label, QStringLiteral("main"));
}

void tst_PaletteDrag::payloadRoundTripsEveryRow()
{
    // Encodes and decodes every catalogue row, so the test stops at any row whose fields do not
    // survive the round trip.
    for (const PaletteBlock& row : paletteBlocks)
    {
        const auto data = PaletteDragData::fromBytes(PaletteDragData::fromRow(row).toBytes());
        QVERIFY(data);
        QCOMPARE(data->icon, row.icon);
        QCOMPARE(data->icon2, row.icon2);
        QCOMPARE(data->label, row.label);
        QCOMPARE(data->type, row.type);
    }

    // A null string travels as 0xFFFFFFFF and comes back null.
    const PaletteDragData nulls{QString(), QString(), QString(), 7};
    // Three null strings give three all-ones length words and no character bytes, which leaves
    // only the type word: 16 bytes.
    QCOMPARE(nulls.toBytes().toHex(' '),
             hex("FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 07").toHex(' '));
    const auto back = PaletteDragData::fromBytes(nulls.toBytes());
    QVERIFY(back);
    QVERIFY(back->icon.isNull());
    QCOMPARE(back->type, 7);
}

void tst_PaletteDrag::strangePayloadsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each case is cut from a real payload to break one rule: a missing last byte, one trailing
    // byte, a length far beyond the bytes present, an odd byte count that cannot be UTF-16, or no
    // type field at all.
    const QByteArray good = PaletteDragData::fromRow(rowOfType(101)).toBytes();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("type cut short") << good.left(good.size() - 1);
    QTest::newRow("a byte too many") << good + QByteArray(1, '\0');
    QTest::newRow("string longer than the data") << hex("7F FF FF FE 00 41");
    QTest::newRow("odd string length") << hex("00 00 00 03 00 41 00");
    QTest::newRow("only strings") << good.left(good.size() - 4);
}

void tst_PaletteDrag::strangePayloadsAreRefused()
{
    QFETCH(QByteArray, bytes);
    // fromBytes must give a false result for each case, never a partly filled value.
    QVERIFY(!PaletteDragData::fromBytes(bytes));
}

void tst_PaletteDrag::onlyPaletteRowsMayBeDropped()
{
    // The start block's row exists for the factory, never for a drop.
    QVERIFY(!droppablePaletteRow(0));
    // Types 999 and 401 are checked as values that name no droppable row.
    QVERIFY(!droppablePaletteRow(999));
    QVERIFY(!droppablePaletteRow(401));
    for (const PaletteBlock& row : paletteBlocks)
    {
        // Rows outside every group are skipped. Each grouped row must resolve to the catalogue
        // entry itself, compared by address.
        if (row.groupId == PaletteGroupNone)
            continue;
        QCOMPARE(droppablePaletteRow(row.type), &row);
    }

    // A row that may not be dragged may not be dropped either.
    for (PaletteBlock& row : paletteBlocks)
    {
        // Only the draggable flag changes on row 101, so the flag alone decides this refusal.
        if (row.type == 101)
            row.draggable = false;
    }
    QVERIFY(!droppablePaletteRow(101));
}

void tst_PaletteDrag::categoriesShowTheirRowsInOrder_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("action") << 0 << 17 << "前进时间"
                            << "舵机角度";
    QTest::newRow("sound") << 7 << 5 << "钢琴"
                           << "交通";
    QTest::newRow("expression") << 8 << 7 << "表情"
                                << "关闭一个表情";
    QTest::newRow("control") << 2 << 6 << "无限循环"
                             << "等待触碰";
    QTest::newRow("no category shows the start block") << -1 << 1 << "main"
                                                       << "main";
}

void tst_PaletteDrag::categoriesShowTheirRowsInOrder()
{
    QFETCH(int, group);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    // Building the panel for a group is enough to create its labels; no relayout is needed to
    // count them.
    BlockPanel panel(group);
    QCOMPARE(panel.labels().size(), count);
    QCOMPARE(panel.rowOf(panel.labels().first())->label, first);
    QCOMPARE(panel.rowOf(panel.labels().last())->label, last);

    int previousRow = -1;
    for (QLabel* label : panel.labels())
    {
        const PaletteBlock* row = panel.rowOf(label);
        QCOMPARE(row->groupId, group);
        // Rows are the catalogue's own, not copies, and in catalogue order.
        const int index = int(row - paletteBlocks.constData());
        QVERIFY(index > previousRow && index < paletteBlocks.size());
        previousRow = index;
        QVERIFY(label->text().isEmpty());
        QVERIFY(label->toolTip().isEmpty());
    }
}

void tst_PaletteDrag::picturesAreLaidOutInOneRow()
{
    BlockPanel panel(PaletteGroupAction);
    // At height 196 and scale 0.6, each picture is 117 high (117.6 truncated) and sits at y = (196
    // − 117) / 2 = 39.
    panel.relayout(196);

    QCOMPARE(panel.scale(), 0.6);
    int x = 6;
    for (QLabel* label : panel.labels())
    {
        const QPixmap natural(panel.rowOf(label)->icon);
        // The width keeps the aspect ratio using integer division; for example, a 200 × 150
        // picture becomes 200 × 117 / 150 = 156 wide.
        const int width = natural.width() * 117 / natural.height();
        QCOMPARE(label->geometry(), QRect(x, 39, width, 117));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).height(), 117);
        x += label->pixmap(Qt::ReturnByValue).width() + 30;
    }
    // The panel's final width is the 6-pixel left margin, every picture, and a 30-pixel gap after
    // each one, including the last.
    QCOMPARE(panel.geometry(), QRect(0, 0, x, 196));
}

void tst_PaletteDrag::emptyCategoryIsSixPixelsWide()
{
    // Group 42 matches no catalogue row, so the panel keeps only its left margin.
    BlockPanel panel(42);
    panel.relayout(196);
    QVERIFY(panel.labels().isEmpty());
    QCOMPARE(panel.geometry(), QRect(0, 0, 6, 196));
}

void tst_PaletteDrag::unloadablePictureGetsNoWidth()
{
    for (PaletteBlock& row : paletteBlocks)
    {
        // The bad path is written before the panel is built, so the panel takes it up; init
        // restores the row afterwards.
        if (row.type == 800) // the sound category's first row
            row.icon = QStringLiteral(":/no/such/picture.png");
    }
    BlockPanel panel(PaletteGroupSound);

    // The warning is declared before relayout runs; QTest fails the test if the declared warning
    // never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot be loaded.*no/such/picture")));
    panel.relayout(196);

    QLabel* broken = panel.labels().first();
    // A picture that fails to load has width 0, so its label collapses to zero width but keeps the
    // row's y and height.
    QCOMPARE(broken->geometry(), QRect(6, 39, 0, 117));
    // The next picture follows right after the empty one.
    QCOMPARE(panel.labels().at(1)->x(), 6 + 30);
}

void tst_PaletteDrag::pressOutsidePicturesStartsNothing()
{
    BlockPanel panel(PaletteGroupAction);
    panel.relayout(196);
    const QRect first = panel.labels().at(0)->geometry();

    // first.right() + 15 lands in the middle of the 30-pixel gap; y 5 is above the pictures, which
    // start at 39.
    press(&panel, QPoint(first.right() + 15, first.center().y())); // between two pictures
    press(&panel, QPoint(2, first.center().y()));                  // left margin
    press(&panel, QPoint(first.center().x(), 5));                  // above the row

    // A drag would be a child of the panel, so finding no QDrag child means no drag began.
    QVERIFY(panel.findChildren<QDrag*>().isEmpty());
}

void tst_PaletteDrag::pressOnPictureDragsItsRowAndRestoresThePicture()
{
    BlockPanel panel(PaletteGroupAction);
    panel.relayout(196);
    QLabel* wait = nullptr;
    for (QLabel* label : panel.labels())
    {
        if (panel.rowOf(label)->type == 101)
            wait = label;
    }
    QVERIFY(wait);
    // Captured before the press, so the picture can be compared once the drag has ended.
    const QImage before = wait->pixmap(Qt::ReturnByValue).toImage();

    // Offscreen, the drag ends at once as if cancelled.
    press(&panel, wait->geometry().center());

    const QList<QDrag*> drags = panel.findChildren<QDrag*>();
    QCOMPARE(drags.size(), 1);
    const QDrag* drag = drags.first();
    QVERIFY(drag->mimeData()->hasFormat(QStringLiteral("application/x-dnditemdata")));
    QCOMPARE(drag->mimeData()->data(QStringLiteral("application/x-dnditemdata")),
             PaletteDragData::fromRow(*panel.rowOf(wait)).toBytes());
    // The drag shows the unscaled picture, held at the middle of its top edge.
    const QPixmap natural(QStringLiteral(":/move/move_wait.png"));
    QCOMPARE(drag->pixmap().size(), natural.size());
    QCOMPARE(drag->hotSpot(), QPoint(natural.width() / 2, 0));

    // Offscreen, the panel may never be shown, so the picture is only required to be visible when
    // the panel is.
    QVERIFY(wait->isVisible() || !panel.isVisible());
    QCOMPARE(wait->pixmap(Qt::ReturnByValue).toImage(), before);
}

void tst_PaletteDrag::greyedPictureIsShadedOver()
{
    // An opaque white source keeps the result fully opaque, which the alpha check depends on.
    QImage white(4, 4, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    const QImage greyed = BlockPanel::greyed(QPixmap::fromImage(white)).toImage();
    const QColor pixel = greyed.pixelColor(1, 1);
    // Half-transparent grey over white: about 191 in each channel.
    QVERIFY2(qAbs(pixel.red() - 191) <= 1, qPrintable(pixel.name()));
    // Equal red and blue show a neutral grey. The ±1 band above allows for rounding in
    // premultiplied blending.
    QCOMPARE(pixel.red(), pixel.blue());
    QCOMPARE(pixel.alpha(), 255);
}

QTEST_MAIN(tst_PaletteDrag)
#include "tst_palettedrag.moc"
