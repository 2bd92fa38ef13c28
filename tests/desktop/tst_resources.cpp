// The compiled-in resources: every picture the program asks for exists at its
// exact path and size, the LED symbol pictures show the shared symbol table,
// and both translation catalogues load and translate.
#include "../../module/resources/generator/picturetable.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTranslator>
#include <QtTest>

#include <cstdint>

namespace
{

// One symbol: its code and eight row bytes. Each bit of a row maps to one column, with the high
// bit leftmost.
struct SymbolRows
{
    int code;
    std::uint8_t rows[8];
};

// Expanding the .def file through LED_SYMBOL keeps the code and the eight rows and drops the
// label. The pictures are thus checked against the same table data.
const SymbolRows kSymbols[] = {
#define LED_SYMBOL(code, label, r0, r1, r2, r3, r4, r5, r6, r7)                                    \
    {code, {r0, r1, r2, r3, r4, r5, r6, r7}},
#include "../../data/led_symbols.def"
#undef LED_SYMBOL
};

// LED (row, column) of a 60x60 symbol picture: 6-pixel margin, 6-pixel cells.
QPoint ledCentre(int row, int column)
{
    // Row 0, column 0 gives (9, 9) and row 7, column 7 gives (51, 51), the middle of each 6-pixel
    // cell.
    return QPoint(6 + column * 6 + 3, 6 + row * 6 + 3);
}

bool looksLit(QRgb pixel)
{
    // A lit LED must be fully opaque and strongly red, so a dim, greyish or transparent cell fails
    // at least one of the three thresholds.
    return qRed(pixel) > 200 && qGreen(pixel) < 140 && qAlpha(pixel) == 255;
}

// This rejects pictures that load at the right size but have every pixel fully transparent.
bool hasVisiblePixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureExistsAtItsSize_data();
    void everyPictureExistsAtItsSize();
    void oddlySpelledPathsAreKeptExactly_data();
    void oddlySpelledPathsAreKeptExactly();
    void catalogueTheProgramMustNotCarry();
    void symbolTableHasFiftyThreeRowsInCodeOrder();
    void expressionPicturesShowTheirSymbols_data();
    void expressionPicturesShowTheirSymbols();
    void startBlockPictureStaysInsideTheBlock();
    void placeholderIsOneLightBlue();
    void englishCatalogueTranslates_data();
    void englishCatalogueTranslates();
    void chineseCatalogueLoadsAndKeepsSources();
};

void tst_Resources::everyPictureExistsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // One data row per table entry, named by its resource path, so a failure names the picture at
    // fault.
    for (const pictures::PictureSpec& spec : pictures::pictureTable)
        QTest::newRow(spec.path) << QString::fromUtf8(spec.path) << QSize(spec.width, spec.height);
}

void tst_Resources::everyPictureExistsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // QImage stays null when the path is missing or cannot be decoded, and the test stops there
    // before comparing sizes.
    QVERIFY2(!image.isNull(), qPrintable(path + " does not load"));
    QCOMPARE(image.size(), size);
    QVERIFY2(hasVisiblePixel(image), qPrintable(path + " is blank"));
}

// Paths with blanks, Chinese, doubled separators or no extension, as the code asks for them.
void tst_Resources::oddlySpelledPathsAreKeptExactly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("blank in name") << QStringLiteral(":/bg 1186x674.png") << QSize(1186, 674);
    QTest::newRow("blank before extension")
        << QStringLiteral(":/voice/voice_bg_nol_60x60 .png") << QSize(60, 60);
    QTest::newRow("blank in variable icon")
        << QStringLiteral(":/5gray bianliang-pre.png") << QSize(40, 40);
    QTest::newRow("blank in toolbar icon")
        << QStringLiteral(":/new icon-hover-48x34.png") << QSize(48, 34);
    QTest::newRow("no extension") << QStringLiteral(":/torque_nol_56x24") << QSize(56, 24);
    QTest::newRow("no dot before png")
        << QStringLiteral(":/xunhuancishu-dikuangpng.png") << QSize(80, 40);
    QTest::newRow("chinese name") << QStringLiteral(":/工具栏-分割线-1x18.png") << QSize(1, 18);
    QTest::newRow("double underscore")
        << QStringLiteral(":/item_pulldown__pre_40x80.png") << QSize(80, 40);
    QTest::newRow("double dash") << QStringLiteral(":/icon-xiazai--hover-48x34.png")
                                 << QSize(48, 34);
    // In the last three rows the real size differs from the numbers in the name, and the check
    // follows the real size.
    QTest::newRow("size not in name")
        << QStringLiteral(":/voice/voice_bg_290x22.png") << QSize(290, 162);
    QTest::newRow("clock drawn at 32") << QStringLiteral(":/time_icon_24x24.png") << QSize(32, 32);
    QTest::newRow("group background")
        << QStringLiteral(":/move_icon_160x120.png") << QSize(140, 120);
}

void tst_Resources::oddlySpelledPathsAreKeptExactly()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Existence is checked first so that a missing file fails with its path rather than as a 0x0
    // size.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(QImage(path).size(), size);
}

// The language switcher names these catalogues, but the program does not carry them.
void tst_Resources::catalogueTheProgramMustNotCarry()
{
    QVERIFY(!QFile::exists(QStringLiteral(":/krafelo_en.qm")));
    QVERIFY(!QFile::exists(QStringLiteral(":/krafelo_zh_cn.qm")));
    QVERIFY(!QFile::exists(QStringLiteral(":/krafelo_zh_tw.qm")));
}

void tst_Resources::symbolTableHasFiftyThreeRowsInCodeOrder()
{
    // Codes must run from 0 to 52 without gaps, because kSymbols[code] is indexed directly by code
    // further down.
    QCOMPARE(int(sizeof(kSymbols) / sizeof(kSymbols[0])), 53);
    for (int i = 0; i < 53; ++i)
        QCOMPARE(kSymbols[i].code, i);
    // Spot rows: the digit 0 and the stop sign.
    const std::uint8_t zero[8] = {0x38, 0x44, 0x4C, 0x54, 0x64, 0x44, 0x38, 0x00};
    const std::uint8_t stop[8] = {0x3C, 0x42, 0x81, 0xFF, 0xFF, 0x81, 0x42, 0x3C};
    QVERIFY(std::equal(zero, zero + 8, kSymbols[9].rows));
    QVERIFY(std::equal(stop, stop + 8, kSymbols[52].rows));
}

// Which symbol each picture of expression sets 1 to 4 stands for, as the
// symbol blocks map a chosen picture to the code they send.
void tst_Resources::expressionPicturesShowTheirSymbols_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    // Sets 1 and 2 map picture numbers to codes through these tables. Sets 3 and 4 are contiguous,
    // with picture i showing code i + 9 or i + 19, so set 3 covers codes 9 to 18 and set 4 codes
    // 19 to 44.
    static const int setOne[13] = {45, 1, 2, 3, 4, 0, 46, 47, 48, 49, 50, 51, 52};
    static const int setTwo[5] = {5, 6, 7, 8, 4};
    for (int i = 0; i < 13; ++i)
        QTest::addRow("set 1 picture %d", i)
            << QStringLiteral(":/expression/1/%1.png").arg(i) << setOne[i];
    for (int i = 0; i < 5; ++i)
        QTest::addRow("set 2 picture %d", i)
            << QStringLiteral(":/expression/2/%1.png").arg(i) << setTwo[i];
    for (int i = 0; i < 10; ++i)
        QTest::addRow("set 3 picture %d", i)
            << QStringLiteral(":/expression/3/%1.png").arg(i) << i + 9;
    for (int i = 0; i < 26; ++i)
        QTest::addRow("set 4 picture %d", i)
            << QStringLiteral(":/expression/4/%1.png").arg(i) << i + 19;
}

void tst_Resources::expressionPicturesShowTheirSymbols()
{
    QFETCH(QString, path);
    QFETCH(int, code);
    // Converting to ARGB32 makes pixel() report alpha the same way whatever format the file
    // decodes to.
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(60, 60));
    for (int row = 0; row < 8; ++row)
    {
        for (int column = 0; column < 8; ++column)
        {
            // For column 3 the mask is 0x80 >> 3 = 0x10, so the cell is expected lit exactly when
            // that bit of the row byte is set.
            const bool expected = kSymbols[code].rows[row] & (0x80 >> column);
            const QPoint at = ledCentre(row, column);
            // All 64 LEDs must match, so a lit pixel where the table has 0 fails just as a dark
            // one where it has 1.
            QVERIFY2(looksLit(image.pixel(at)) == expected,
                     qPrintable(QStringLiteral("LED row %1 column %2").arg(row).arg(column)));
        }
    }
}

// The start block is 140 wide; its 160-pixel picture must not paint past that.
void tst_Resources::startBlockPictureStaysInsideTheBlock()
{
    const QImage image =
        QImage(QStringLiteral(":/main.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(160, 120));
    // Every pixel in columns 140 to 159 must be fully transparent.
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 140; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
    // The opaque centre keeps an entirely transparent picture from passing.
    QCOMPARE(qAlpha(image.pixel(70, 60)), 255);
}

void tst_Resources::placeholderIsOneLightBlue()
{
    const QImage image =
        QImage(QStringLiteral(":/feedback.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(140, 120));
    // The top-left pixel sets the reference colour: opaque, with blue above red and above 200.
    // Every other pixel must equal it exactly.
    const QRgb first = image.pixel(0, 0);
    QCOMPARE(qAlpha(first), 255);
    QVERIFY(qBlue(first) > qRed(first) && qBlue(first) > 200);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), first);
    }
}

void tst_Resources::englishCatalogueTranslates_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    // Each row gives a context, a source text and the expected English. An empty expectation means
    // the catalogue has no entry for that pair, for which QTranslator returns an empty string.
    QTest::newRow("start block caption") << "KTProgramView" << QStringLiteral("主程序") << "main";
    QTest::newRow("block caption")
        << "QObject" << QStringLiteral("单电机逆时针时间") << "Single motor counter clockwise time";
    QTest::newRow("category") << "QObject" << QStringLiteral("控制") << "Control";
    QTest::newRow("variable kind") << "QObject" << QStringLiteral("5灰度变量") << "5Gray";
    QTest::newRow("numeral") << "QObject" << QStringLiteral("十") << "10";
    QTest::newRow("program title")
        << "QObject" << QStringLiteral("塔维克拼块编程") << "Tarvikrob stavlo";
    QTest::newRow("servo caption stays Chinese") << "QObject" << QStringLiteral("舵机角度") << "";
    QTest::newRow("language menu stays Chinese") << "Language" << QStringLiteral("选择语言") << "";
    QTest::newRow("question") << "MainWindow" << QStringLiteral("文件已修改，是否保存")
                              << "The file has been modified, whether it is saved or not";
    // The same source may have a different translation in another context, and a source under a
    // context it was not stored with yields nothing.
    QTest::newRow("same text, other context")
        << "UpgradeDialog" << QStringLiteral("暂不更新") << "Cancel";
    QTest::newRow("watcher thread")
        << "buildThread" << QStringLiteral("控制器连接失败！") << "Connect Failed!";
    // Trailing blanks and embedded line feeds in both source and translation must survive
    // unchanged.
    QTest::newRow("trailing blank kept") << "aboutDialog" << QStringLiteral("名称: ") << "Name: ";
    QTest::newRow("two-line header")
        << "editActionWindow" << QStringLiteral("舵机\nID") << "Steering \nengine ID";
    QTest::newRow("form text") << "replaceDialog" << QStringLiteral("全字匹配")
                               << "Full word matching";
    QTest::newRow("wrong context gives nothing") << "KTToolBar" << QStringLiteral("主程序") << "";
}

void tst_Resources::englishCatalogueTranslates()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/vantrel_en.qm")));
    // translate takes UTF-8 char pointers. The temporary byte arrays live until the end of this
    // full expression, which covers the call.
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()),
             english);
}

void tst_Resources::chineseCatalogueLoadsAndKeepsSources()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/vantrel_zh_cn.qm")));
    // Chinese is the source language: nothing is replaced, so the source shows.
    QCOMPARE(translator.translate("KTProgramView", "主程序"), QString());
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
