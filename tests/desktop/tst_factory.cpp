/*
 * Tests the block factory against the palette catalogue. buildPaletteTables fills the global rows
 * and categories, createModuleById builds a block from its type's catalogue row, and createModule
 * builds one from strings given directly. init rebuilds the tables before each slot and cleanup
 * clears the extra rows and moduleMap, so no slot sees another's additions. blockcases supplies
 * each kind's expected row, class, strings and connectors.
 */
#include "blockcases.h"
#include "collisionitem.h"
#include "facebutton.h"
#include "modulefactory.h"
#include "paletteblocks.h"
#include "supermodule.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace blockcases;

// The factory and the block catalogue: every type id gives its class with its
// catalogue strings and connectors; any other id gives nothing.
class TestFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void catalogueRows();
    void catalogueCategories();
    void everyKnownTypeById_data();
    void everyKnownTypeById();
    void createModuleKeepsTheGivenStrings();
    void englishCaptionsComeFromTheCatalogue();
    void unknownIdsGiveNullAndLeaveNothing_data();
    void unknownIdsGiveNullAndLeaveNothing();
    void extraCatalogueRowWins();
    void twoCallsGiveTwoBlocks();
    void blocksOfAClassShareTheirButtonStyles();
};

void TestFactory::init()
{
    buildPaletteTables();
}

void TestFactory::cleanup()
{
    // Extra rows and registered modules are globals that would otherwise carry into the next slot.
    extraPaletteBlocks.clear();
    moduleMap.clear();
}

void TestFactory::catalogueRows()
{
    // 36 rows, one per kind in blockcases, each at the row index its kind names.
    QCOMPARE(paletteBlocks.size(), 36);
    QCOMPARE(blockKinds().size(), 36);
    for (const BlockKind& kind : blockKinds())
    {
        const PaletteBlock& row = paletteBlocks.at(kind.row);
        const QByteArray where = QByteArray::number(kind.type);
        QVERIFY2(row.type == kind.type, where);
        QVERIFY2(row.groupId == kind.groupId, where);
        QVERIFY2(row.icon == QLatin1String(kind.icon), where);
        // Both icon paths of every row name the same file.
        QVERIFY2(row.icon2 == row.icon, where);
        QVERIFY2(row.draggable, where);
        QVERIFY2(row.label == QString::fromUtf8(kind.label), where);
    }
    QVERIFY(extraPaletteBlocks.isEmpty());

    // Rebuilding replaces the rows rather than adding to them.
    buildPaletteTables();
    QCOMPARE(paletteBlocks.size(), 36);
}

void TestFactory::catalogueCategories()
{
    // Four categories in a fixed order; their group ids, 0, 7, 8 and 2, are not ascending, so the
    // order is the table's own.
    QCOMPARE(paletteCategories.size(), 4);
    const struct
    {
        const char* pressed;
        const char* normal;
        int group;
        const char* label;
    } expected[] = {
        {":/dongzuo-pre.png", ":/dongzuo-nol.png", 0, "动作"},
        {":/shengyin-pre.png", ":/shengyin-nol.png", 7, "声音"},
        {":/biaoqing-pre.png", ":/biaoqing-nol.png", 8, "表情"},
        {":/kongzhi-pre.png", ":/kongzhi-nol.png", 2, "控制"},
    };
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(paletteCategories[i].pressedIcon, QString::fromLatin1(expected[i].pressed));
        QCOMPARE(paletteCategories[i].normalIcon, QString::fromLatin1(expected[i].normal));
        QCOMPARE(paletteCategories[i].groupId, expected[i].group);
        QCOMPARE(paletteCategories[i].label, QString::fromUtf8(expected[i].label));
    }
}

void TestFactory::everyKnownTypeById_data()
{
    QTest::addColumn<int>("kind");
    // Rows are named by type id, so a failure points at its type.
    for (int i = 0; i < blockKinds().size(); ++i)
        QTest::newRow(QByteArray::number(blockKinds()[i].type).constData()) << i;
}

void TestFactory::everyKnownTypeById()
{
    QFETCH(int, kind);
    const BlockKind& k = blockKinds()[kind];
    std::unique_ptr<supermodule> block(createModuleById(k.type));
    // A kind with no class name has a catalogue row but no block class, and the factory must give
    // null for it.
    if (!k.className)
    {
        QVERIFY(!block);
        return;
    }
    QVERIFY(block);
    QCOMPARE(className(block.get()), QString::fromLatin1(k.className));
    QCOMPARE(block->m_id, k.type);
    // Both image paths come from the row's single icon, and the caption doubles as the tool tip.
    QCOMPARE(block->m_iconPath, QString::fromLatin1(k.icon));
    QCOMPARE(block->m_imagePath, QString::fromLatin1(k.icon));
    QCOMPARE(block->m_caption, QString::fromUtf8(k.label));
    QCOMPARE(block->toolTip(), QString::fromUtf8(k.label));

    // Connectors are made; nothing else is done to the block.
    QCOMPARE(block->m_nextItem != nullptr, k.next);
    QCOMPARE(block->m_leftItem != nullptr, k.left);
    QCOMPARE(block->m_rightItem != nullptr, k.right);
    if (block->m_nextItem)
        QCOMPARE(block->m_nextItem->data(ItemRoleKey).toString(), QStringLiteral("Next"));
    // The block is in no scene, linked to no other block, unkeyed and unregistered: creating a
    // block does not place it.
    QVERIFY(!block->scene());
    QVERIFY(!block->m_parent && !block->m_next && !block->m_left && !block->m_right);
    QCOMPARE(block->m_moduleKey, 0);
    QVERIFY(moduleMap.isEmpty());
}

void TestFactory::createModuleKeepsTheGivenStrings()
{
    // Type 103 gives a forwardModule; the strings passed are kept as given, whatever its catalogue
    // row holds.
    std::unique_ptr<supermodule> block(createModule(
        103, QStringLiteral(":/a.png"), QStringLiteral(":/b.png"), QStringLiteral("caption")));
    QVERIFY(block);
    QCOMPARE(className(block.get()), QStringLiteral("forwardModule"));
    QCOMPARE(block->m_iconPath, QStringLiteral(":/a.png"));
    QCOMPARE(block->m_imagePath, QStringLiteral(":/b.png"));
    QCOMPARE(block->m_caption, QStringLiteral("caption"));
    QVERIFY(block->m_nextItem);
}

void TestFactory::englishCaptionsComeFromTheCatalogue()
{
    QTranslator english;
    // The translator is installed only while the tables are built: labels are translated once, at
    // build time, and keep their text after it is removed.
    QVERIFY(english.load(QStringLiteral(":/vantrel_en.qm")));
    QCoreApplication::installTranslator(&english);
    buildPaletteTables();
    QCoreApplication::removeTranslator(&english);

    // Kinds with an English text must show it; the others keep their stored label.
    for (const BlockKind& kind : blockKinds())
    {
        const QString expected =
            kind.english ? QString::fromLatin1(kind.english) : QString::fromUtf8(kind.label);
        QVERIFY2(paletteBlocks.at(kind.row).label == expected,
                 qPrintable(paletteBlocks.at(kind.row).label));
    }
    QCOMPARE(paletteCategories[0].label, QStringLiteral("Action"));

    // The start block's caption and the servo block's stay as stored.
    std::unique_ptr<supermodule> start(createModuleById(0));
    QCOMPARE(start->m_caption, QStringLiteral("main"));
    std::unique_ptr<supermodule> servo(createModuleById(107));
    QCOMPARE(servo->m_caption, QStringLiteral("舵机角度"));
}

void TestFactory::unknownIdsGiveNullAndLeaveNothing_data()
{
    QTest::addColumn<int>("type");
    // Ids between and beyond the known ones, and a negative one.
    for (int type : {108, 114, 302, 304, 401, 404, 433, 1000, -1})
        QTest::newRow(QByteArray::number(type).constData()) << type;
}

void TestFactory::unknownIdsGiveNullAndLeaveNothing()
{
    QFETCH(int, type);
    const int widgetsBefore = QApplication::allWidgets().size();

    // ignoreMessage also fails the slot if the warning never comes, so each call must warn with
    // exactly this text.
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("no catalogue row for block type %1").arg(type)));
    QVERIFY(!createModuleById(type));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("no block of type %1").arg(type)));
    QVERIFY(!createModule(type, QStringLiteral(":/move/moveForward.png"),
                          QStringLiteral(":/move/moveForward.png"), QStringLiteral("x")));

    // A refused id must leave no widget, registered module or current module behind.
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QVERIFY(moduleMap.isEmpty());
    QVERIFY(!currentModule);
}

void TestFactory::extraCatalogueRowWins()
{
    // An extra row for type 103 is used in place of the catalogue's row; cleanup removes it after
    // this slot.
    extraPaletteBlocks.append({0, QStringLiteral(":/x.png"), QStringLiteral(":/y.png"), 103, true,
                               QStringLiteral("extra")});
    std::unique_ptr<supermodule> block(createModuleById(103));
    QVERIFY(block);
    QCOMPARE(block->m_iconPath, QStringLiteral(":/x.png"));
    QCOMPARE(block->m_imagePath, QStringLiteral(":/y.png"));
    QCOMPARE(block->m_caption, QStringLiteral("extra"));
}

void TestFactory::twoCallsGiveTwoBlocks()
{
    std::unique_ptr<supermodule> first(createModuleById(112));
    std::unique_ptr<supermodule> second(createModuleById(112));
    // The same type gives two distinct blocks with equal strings, each with its own connector.
    QVERIFY(first && second && first != second);
    QCOMPARE(first->m_caption, second->m_caption);
    QCOMPARE(first->m_imagePath, second->m_imagePath);
    QVERIFY(first->m_nextItem != second->m_nextItem);
}

// A button's style text is kept once for all the blocks of a program, not
// once per button: thousands of blocks would hold megabytes of copies.
void TestFactory::blocksOfAClassShareTheirButtonStyles()
{
    int shared = 0;
    // qAsConst keeps the loop from detaching the shared global list.
    for (const PaletteBlock& row : qAsConst(paletteBlocks))
    {
        std::unique_ptr<supermodule> first(createModuleById(row.type));
        std::unique_ptr<supermodule> second(createModuleById(row.type));
        const QVector<FaceButton*> a = first->faceButtons();
        const QVector<FaceButton*> b = second->faceButtons();
        QCOMPARE(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i)
        {
            QCOMPARE(a.at(i)->styleSheet(), b.at(i)->styleSheet());
            // isSharedWith checks that both strings use the same data, not merely equal text.
            QVERIFY2(a.at(i)->styleSheet().isSharedWith(b.at(i)->styleSheet()),
                     qPrintable(QString::number(row.type)));
            ++shared;
        }
    }
    // More than 20 buttons must have been compared, so the check cannot pass by finding none.
    QVERIFY(shared > 20);
}

QTEST_MAIN(TestFactory)
#include "tst_factory.moc"
