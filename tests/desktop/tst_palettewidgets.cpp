// The small picture widgets of the palette and canvas: the category button
// draws only its picture, stretched; the variable button's style and its
// not-in-use mark; the framed line edit; the path item's arrow.
#include "ktgraphicspathitem.h"
#include "ktlabel.h"
#include "ktlineedit.h"
#include "varbutton.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// A one-colour picture file.
QString solidPicture(const QTemporaryDir& dir, const QString& name, QColor colour, QSize size)
{
    // ARGB32 keeps the fill exact. The file is written inside dir, so it goes away when the
    // directory object does.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Every pixel of the widget as drawn has the colour.
bool allPixels(QWidget& widget, QColor colour)
{
    // grab renders the widget at its current size without showing it, and every pixel is then
    // checked against the one colour.
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixelColor(x, y) != colour)
                return false;
        }
    }
    // A zero-sized grab gives a null image whose loops never run; this check makes that case fail
    // instead of passing with no pixels seen.
    return !image.isNull();
}
} // namespace

// Each slot builds its own widgets and pictures in a fresh temporary directory, so the slots share
// no state and can run in any order.
class tst_PaletteWidgets : public QObject
{
    Q_OBJECT

private slots:
    void categoryButtonDrawsOnlyItsPictureStretched();
    void categoryButtonWithoutPictureDrawsNothing();
    void categoryButtonClicksAsAnyButton();
    void variableButtonStyleFollowsSelection();
    void variableButtonMarkedOnlyWhileDisabled();
    void lineEditIsFramed();
    void pathItemDrawsTheArrowAtItsOrigin();
};

void tst_PaletteWidgets::categoryButtonDrawsOnlyItsPictureStretched()
{
    QTemporaryDir dir;
    // Both pictures differ in shape from 90x32 and 180x64. A picture drawn at its own aspect would
    // leave margins of another colour, so an all-red grab means it was stretched to the full
    // widget.
    const QString red = solidPicture(dir, "red.png", Qt::red, QSize(4, 2));
    const QString blue = solidPicture(dir, "blue.png", Qt::blue, QSize(3, 3));

    // The caption is given here but is never expected in the grab.
    ktlabel button(QStringLiteral("动作"), nullptr, nullptr);
    button.setPicture(red);
    button.resize(90, 32);
    // The text is the button's property only: the picture covers everything.
    QVERIFY(allPixels(button, Qt::red));
    QCOMPARE(button.text(), QStringLiteral("动作"));

    // A new picture and a new size show at the next repaint.
    button.setPicture(blue);
    // The picture is swapped before the resize, and only the grab after both shows the result, so
    // both must take effect at the next paint.
    button.resize(180, 64);
    QVERIFY(allPixels(button, Qt::blue));
}

void tst_PaletteWidgets::categoryButtonWithoutPictureDrawsNothing()
{
    QTemporaryDir dir;
    ktlabel button(nullptr, nullptr);
    button.resize(40, 20);
    button.setText(QStringLiteral("X"));
    // There are two cases: an empty path and a path to a file that was never written. Both must
    // leave the widget unpainted.
    for (const QString& path : {QString(), dir.filePath("missing.png")})
    {
        button.setPicture(path);
        const QImage image = button.grab().toImage();
        QVERIFY(!image.isNull());
        // Nothing painted: no frame, no text, the same pixel everywhere.
        const QColor first = image.pixelColor(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), first);
    }
}

void tst_PaletteWidgets::categoryButtonClicksAsAnyButton()
{
    ktlabel button(QStringLiteral("a"), nullptr);
    button.resize(40, 20);
    button.show();
    // The spies use QPushButton's own signals, so the category button behaves as a push button. A
    // single click must give exactly one press, one release and one click.
    QSignalSpy pressed(&button, &QPushButton::pressed);
    QSignalSpy released(&button, &QPushButton::released);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(released.size(), 1);
    QCOMPARE(clicked.size(), 1);
}

void tst_PaletteWidgets::variableButtonStyleFollowsSelection()
{
    varButton button;
    button.setIcons(QStringLiteral(":/shengyinbianliang-nol.png"),
                    QStringLiteral(":/shengyinbianliang-pre.png"));
    // The two paths are held but not applied. The selected state picks the second path (the
    // pressed picture), the unselected state the first.
    QVERIFY(button.styleSheet().isEmpty()); // only stored until setSelected

    // The expected sheet keeps a run of 40 spaces between the two declarations, so the comparison
    // is character-exact; %1 takes whichever picture path applies.
    const QString frame = QStringLiteral("QPushButton{background-image:url(%1);") +
                          QString(40, QLatin1Char(' ')) +
                          QStringLiteral("background-color:transparent;border:0px;}");
    button.setSelected(true);
    QVERIFY(button.isSelected());
    QCOMPARE(button.styleSheet(), frame.arg(QStringLiteral(":/shengyinbianliang-pre.png")));
    button.setSelected(false);
    QCOMPARE(button.styleSheet(), frame.arg(QStringLiteral(":/shengyinbianliang-nol.png")));

    // The tag is a plain stored integer that reads back as set.
    button.setTag(17);
    QCOMPARE(button.tag(), 17);
}

void tst_PaletteWidgets::variableButtonMarkedOnlyWhileDisabled()
{
    const QImage mark = QPixmap(QStringLiteral(":/weiyongbianliang-nol.png")).toImage();
    // The probe search below scans only a 40x40 square from the widget's top-left, where the mark
    // is expected to be drawn.
    QCOMPARE(mark.size(), QSize(40, 40));
    // An opaque pixel of the mark that a plain button does not show.
    varButton button;
    button.resize(60, 60);
    const QImage plain = button.grab().toImage();
    // (-1, -1) means "not found". The search finds the first fully opaque mark pixel that the
    // enabled button does not already show at that spot, so a match later can only come from the
    // mark.
    QPoint probe(-1, -1);
    for (int y = 0; y < 40 && probe.x() < 0; ++y)
    {
        for (int x = 0; x < 40; ++x)
        {
            const QColor c = mark.pixelColor(x, y);
            if (c.alpha() == 255 && plain.pixelColor(x, y) != c)
            {
                probe = QPoint(x, y);
                break;
            }
        }
    }
    QVERIFY(probe.x() >= 0);
    const QColor markColour = mark.pixelColor(probe);

    button.setEnabled(false);
    // Each state is judged on a fresh grab. The disabled button shows the mark's colour at the
    // probe, and re-enabling takes it away again.
    QCOMPARE(button.grab().toImage().pixelColor(probe), markColour);
    button.setEnabled(true);
    QVERIFY(button.grab().toImage().pixelColor(probe) != markColour);
}

void tst_PaletteWidgets::lineEditIsFramed()
{
    const QString frame = QStringLiteral("border-image: url(:/xunhuancishu-dikuangpng.png);");
    ktLineedit plain;
    ktLineedit withText(QStringLiteral("3"));
    // Both constructors apply the same framing sheet; the text argument only sets the text.
    QCOMPARE(plain.styleSheet(), frame);
    QCOMPARE(withText.styleSheet(), frame);
    QCOMPARE(withText.text(), QStringLiteral("3"));
}

void tst_PaletteWidgets::pathItemDrawsTheArrowAtItsOrigin()
{
    // The arrow is converted to the canvas's premultiplied format so the copied area and the
    // picture compare pixel by pixel on equal terms.
    const QImage arrow = QPixmap(QStringLiteral(":/jiantou14x16.png"))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(arrow.size(), QSize(14, 16));

    QPainterPath path;
    // The path starts at (20, 20), but the arrow is expected at the item's origin (0, 0), covering
    // 14x16. The line from 20 to 30 stays clear of that area, so only the arrow lies in the copied
    // rectangle.
    path.moveTo(20, 20);
    path.lineTo(30, 30);
    KTGraphicsPathItem item(path);
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    // With a transparent start, any pixel with alpha above zero was drawn by paint.
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        QStyleOptionGraphicsItem option;
        // paint is called directly with a default option and no widget; no scene or view is
        // involved.
        item.paint(&painter, &option, nullptr);
    }
    QCOMPARE(canvas.copy(0, 0, 14, 16), arrow);
    QVERIFY(qAlpha(canvas.pixel(25, 25)) > 0); // the path itself, drawn first
}

QTEST_MAIN(tst_PaletteWidgets)
#include "tst_palettewidgets.moc"
