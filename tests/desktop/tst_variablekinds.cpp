/*
 * Qt Test cases that pin down the global variable-kind table, the per-kind use counter and the
 * naming, labelling and declaration functions built on them. QtTest runs the init slot before each
 * test function, so every case starts from a fresh table of 26 kinds whose registry counters are
 * all zero. The first case then clears the tables itself, to probe lookups when no table exists.
 * Calls to variableName and registerVariableUse raise counts in variableRegistry, and
 * releaseVariableUse lowers them. codeassembly::variableDeclarations reads the nonzero counts back
 * as C declaration lines, and naming from inside it counts again.
 */
#include "codeassembly.h"
#include "variablekinds.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QSet>
#include <QTranslator>
#include <QtTest>

// The variable-kind table, the use counter and variable naming.
class TestVariableKinds : public QObject
{
    Q_OBJECT

private slots:
    // Rebuilding before each case keeps counts, and names translated by another case, from leaking
    // into the next one.
    void init() { initVariableKinds(); }

    void lookupsBeforeTheTableIsBuilt();
    void tableShape();
    void iconsExist();
    void tableRowsAwayFromIdOrder();
    void namingCountsUses_data();
    void namingCountsUses();
    void parameterKindIsNotCounted();
    void cTypes_data();
    void cTypes();
    void unknownKindFallsBackToInteger();
    void countsStayInsideTheTable();
    void releaseNeverGoesBelowZero();
    void declarationsFollowKindIdOrder();
    void rebuildingReplacesTheTables();
    void labels();
    void labelsInEnglish();
};

void TestVariableKinds::lookupsBeforeTheTableIsBuilt()
{
    variableKinds.clear();
    variableRegistry.clear();
    variableNumerals.clear();

    // With an empty table, any lookup falls back to the integer row. Kind 2, the float kind in the
    // full table, comes back as kind 1 here.
    const VariableKind fallback = findVariableKind(2);
    QCOMPARE(fallback.kind, 1);
    QCOMPARE(fallback.prefix, QStringLiteral("gi_"));
    QCOMPARE(fallback.iconNormal, QStringLiteral(":/zhengxingbianliang-nol.png"));
    QCOMPARE(fallback.iconPressed, QStringLiteral(":/zhengxingbianliang-pre.png"));
    QCOMPARE(fallback.displayName, QStringLiteral("整型变量"));
    QCOMPARE(fallback.valueType, 0);
    // Naming works, and records nowhere: there is no registry yet.
    QCOMPARE(variableName(2, 0), QStringLiteral("gi_1"));
    QVERIFY(variableRegistry.isEmpty());
    // With no registry, no use can be counted, so the declaration text is empty.
    QCOMPARE(codeassembly::variableDeclarations(), QString());
}

void TestVariableKinds::tableShape()
{
    // The registry holds one counter vector per kind, so both sizes must match.
    QCOMPARE(variableKinds.size(), 26);
    QCOMPARE(variableRegistry.size(), 26);

    // The ids are single bits covering bits 0 to 25, each once.
    QSet<int> bits;
    QSet<QString> prefixes;
    QStringList floatPrefixes;
    for (const VariableKind& row : qAsConst(variableKinds))
    {
        // x & (x - 1) is zero only for powers of two and zero; for example 0x20 & 0x1F gives 0.
        // With the kind > 0 check, this rejects 0 and combined ids such as 3.
        QVERIFY2(row.kind > 0 && (row.kind & (row.kind - 1)) == 0, qPrintable(row.prefix));
        bits.insert(qCountTrailingZeroBits(quint32(row.kind)));
        prefixes.insert(row.prefix);
        QVERIFY(row.prefix.endsWith(QLatin1Char('_')));
        QVERIFY(row.iconNormal.endsWith(QStringLiteral("-nol.png")));
        // chopped(8) strips "-nol.png", so the pressed icon must share the normal icon's stem.
        QCOMPARE(row.iconPressed, row.iconNormal.chopped(8) + QStringLiteral("-pre.png"));
        QVERIFY(!row.displayName.isEmpty());
        if (row.valueType == VariableFloat)
            floatPrefixes.append(row.prefix);
        else
            QCOMPARE(row.valueType, int(VariableInt));
        // Each kind starts with VariablesPerKind counters, all zero.
        QCOMPARE(variableRegistry.value(row.kind), QVector<int32_t>(VariablesPerKind, 0));
    }
    QCOMPARE(bits.size(), 26);
    // 26 distinct bit positions whose largest is 25 can only be bits 0 to 25.
    QCOMPARE(*std::max_element(bits.cbegin(), bits.cend()), 25);
    QCOMPARE(prefixes.size(), 26);
    // The comparison is between lists, so the float prefixes must also appear in this row order.
    QCOMPARE(floatPrefixes, (QStringList{"gf_", "time_", "param_"}));

    // The numerals are keyed 1 to 10, matching the 1-based numbers in names and labels.
    QCOMPARE(variableNumerals.size(), 10);
    QCOMPARE(variableNumerals.value(1), QStringLiteral("一"));
    QCOMPARE(variableNumerals.value(10), QStringLiteral("十"));
}

void TestVariableKinds::iconsExist()
{
    // The pictures are painted from their own table; every path named here
    // must be one of them, the one with a blank in its name included.
    for (const VariableKind& row : qAsConst(variableKinds))
    {
        for (const QString& path : {row.iconNormal, row.iconPressed})
        {
            const QPixmap icon(path);
            QVERIFY2(!icon.isNull(), qPrintable(path));
            // Every icon must be 40 by 40 pixels.
            QCOMPARE(icon.size(), QSize(40, 40));
        }
    }
    QCOMPARE(findVariableKind(0x80000).iconNormal, QStringLiteral(":/5gray bianliang-nol.png"));
}

void TestVariableKinds::tableRowsAwayFromIdOrder()
{
    // Rows 6 to 9 and 24 to 26 break the id order; the table keeps its rows.
    const QVector<QPair<int, int>> rows = {
        {5, 0x20000},   {6, 0x40000}, {7, 0x1000000}, {8, 0x800000},   {9, 0x20},
        {22, 0x400000}, {23, 0x4000}, {24, 0x8000},   {25, 0x2000000},
    };
    // Each pair is a table row and the id expected in it.
    for (const auto& [row, kind] : rows)
        QCOMPARE(variableKinds.at(row).kind, kind);
    QCOMPARE(variableKinds.at(8).prefix, QStringLiteral("angle_"));
    QCOMPARE(variableKinds.at(19).prefix, QStringLiteral("gray5_"));
}

void TestVariableKinds::namingCountsUses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    QTest::newRow("integer first") << 0x1 << 0 << "gi_1";
    QTest::newRow("float last") << 0x2 << 9 << "gf_10";
    QTest::newRow("timer") << 0x2000 << 4 << "time_5";
    QTest::newRow("five-way gray") << 0x80000 << 1 << "gray5_2";
    QTest::newRow("remote control") << 0x1000000 << 2 << "ctrl_3";
}

void TestVariableKinds::namingCountsUses()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QString, name);

    QCOMPARE(variableName(kind, index), name);
    // Each naming call counts one use of that slot, so two calls leave 1 and then 2.
    QCOMPARE(variableRegistry.value(kind).at(index), 1);
    QCOMPARE(variableName(kind, index), name);
    QCOMPARE(variableRegistry.value(kind).at(index), 2);

    // Nothing else was counted.
    int total = 0;
    for (const QVector<int32_t>& counts : qAsConst(variableRegistry))
        total += std::accumulate(counts.cbegin(), counts.cend(), 0);
    // Summing every counter of every kind proves that only the named slot moved.
    QCOMPARE(total, 2);
}

void TestVariableKinds::parameterKindIsNotCounted()
{
    const auto before = variableRegistry;
    // The parameter kind is named like the others, but the registry compares equal to its copy
    // from before.
    QCOMPARE(variableName(ParameterVariableKind, 0), QStringLiteral("param_1"));
    QCOMPARE(variableRegistry, before);
}

void TestVariableKinds::cTypes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("type");

    QTest::newRow("integer") << 0x1 << "int";
    QTest::newRow("float") << 0x2 << "float";
    QTest::newRow("analog") << 0x4 << "int";
    QTest::newRow("timer") << 0x2000 << "float";
    QTest::newRow("parameter") << 0x2000000 << "float";
    // Neither 0 nor 3 is a single-bit id in the table, so both fall back to the integer row's
    // type.
    QTest::newRow("no such kind 0") << 0 << "int";
    QTest::newRow("no such kind 3") << 3 << "int";
}

void TestVariableKinds::cTypes()
{
    QFETCH(int, kind);
    QFETCH(QString, type);
    QCOMPARE(variableCType(kind), type);
}

void TestVariableKinds::unknownKindFallsBackToInteger()
{
    const VariableKind found = findVariableKind(3);
    QCOMPARE(found.kind, 1);
    QCOMPARE(found.prefix, QStringLiteral("gi_"));

    // The name handed out for an unknown kind is an integer variable's, and
    // that variable is the one declared, so the text still compiles.
    QCOMPARE(variableName(3, 4), QStringLiteral("gi_5"));
    // No registry entry is made for the unknown id. Instead, the use lands on kind 1 at the same
    // index.
    QVERIFY(!variableRegistry.contains(3));
    QCOMPARE(variableRegistry.value(1).at(4), 1);
    QCOMPARE(codeassembly::variableDeclarations(), QStringLiteral("int gi_5 = 0;\n"));
}

void TestVariableKinds::countsStayInsideTheTable()
{
    const auto before = variableRegistry;
    registerVariableUse(3, 0);
    registerVariableUse(0, 0);
    // Index 10 lies past the 10 counters (0 to 9) and -1 lies before them, so both are ignored, as
    // are the unknown kinds 3, 0 and 64.
    registerVariableUse(1, 10);
    registerVariableUse(1, -1);
    releaseVariableUse(1, 10);
    releaseVariableUse(64, 0);
    QCOMPARE(variableRegistry, before);

    // A name outside the 10 variables is still made, and counts nothing.
    QCOMPARE(variableName(1, 10), QStringLiteral("gi_11"));
    QCOMPARE(variableRegistry, before);
}

void TestVariableKinds::releaseNeverGoesBelowZero()
{
    // A release without a use must not hide the next use.
    releaseVariableUse(0x4, 2);
    // Releasing a slot at zero leaves it at zero. A count of -1 would have cancelled the next use
    // and dropped its declaration.
    QCOMPARE(variableRegistry.value(0x4).at(2), 0);
    registerVariableUse(0x4, 2);
    QCOMPARE(codeassembly::variableDeclarations(), QStringLiteral("int ana_3 = 0;\n"));

    clearVariableRegistry();
    registerVariableUse(0x4, 2);
    registerVariableUse(0x4, 2);
    releaseVariableUse(0x4, 2);
    QCOMPARE(variableRegistry.value(0x4).at(2), 1);
    releaseVariableUse(0x4, 2);
    // From 1, two releases reach 0 and stop there.
    releaseVariableUse(0x4, 2);
    QCOMPARE(variableRegistry.value(0x4).at(2), 0);
}

void TestVariableKinds::declarationsFollowKindIdOrder()
{
    QCOMPARE(codeassembly::variableDeclarations(), QString());

    registerVariableUse(0x2, 0);
    registerVariableUse(0x1, 4);
    registerVariableUse(0x1, 4); // two uses, one line
    registerVariableUse(0x2000000, 1);
    // Lines come out by kind id, 0x1, 0x2, 0x20 then 0x2000000, and not by registration order.
    // Within a kind they follow the index, so button_1 comes before button_10.
    registerVariableUse(0x20, 9);
    registerVariableUse(0x20, 0);
    const QString expected = QStringLiteral("int gi_5 = 0;\n"
                                            "float gf_1 = 0;\n"
                                            "int button_1 = 0;\n"
                                            "int button_10 = 0;\n"
                                            "float param_2 = 0;\n");
    QCOMPARE(codeassembly::variableDeclarations(), expected);
    // The walk's own naming counts once more, but the output stays the same.
    QCOMPARE(variableRegistry.value(0x1).at(4), 3);
    QCOMPARE(codeassembly::variableDeclarations(), expected);

    clearVariableRegistry();
    QCOMPARE(codeassembly::variableDeclarations(), QString());
    // Clearing zeroes the counts but keeps an entry for each of the 26 kinds.
    QCOMPARE(variableRegistry.size(), 26);
}

void TestVariableKinds::rebuildingReplacesTheTables()
{
    registerVariableUse(0x1, 0);
    // Building the tables again replaces the counters as well, so the earlier use is gone.
    initVariableKinds();
    QCOMPARE(variableKinds.size(), 26);
    QCOMPARE(variableNumerals.size(), 10);
    QCOMPARE(variableRegistry.value(0x1).at(0), 0);
}

void TestVariableKinds::labels()
{
    // A label is the display name followed by the numeral for index + 1, so index 2 takes the
    // numeral keyed 3.
    QCOMPARE(variableLabel(1, 2), QStringLiteral("整型变量三"));
    QCOMPARE(variableLabel(0x2000, 9), QStringLiteral("时间变量十"));
    QCOMPARE(variableLabel(0x10, 0), QStringLiteral("EEPROM变量一"));
    // Outside 0 to 9: the kind's name alone.
    QCOMPARE(variableLabel(1, 10), QStringLiteral("整型变量"));
    QCOMPARE(variableLabel(1, -1), QStringLiteral("整型变量"));
}

void TestVariableKinds::labelsInEnglish()
{
    QTranslator english;
    // The translation is loaded from the resource system and must exist for the English checks to
    // run.
    QVERIFY(english.load(QStringLiteral(":/vantrel_en.qm")));
    QCoreApplication::installTranslator(&english);
    initVariableKinds();
    // The translator is removed right after the build, so the English names below can only come
    // from strings captured while the table was built.
    QCoreApplication::removeTranslator(&english);

    // Names keep the language of the moment the table was built.
    QCOMPARE(variableLabel(1, 2), QStringLiteral("Integer3"));
    QCOMPARE(findVariableKind(0x1000000).displayName, QStringLiteral("telecontroller"));
    QCOMPARE(findVariableKind(0x80000).displayName, QStringLiteral("5Gray"));
    // Prefixes are C, not language.
    QCOMPARE(variableName(0x2, 0), QStringLiteral("gf_1"));

    // Building again without the translator brings back the untranslated names.
    initVariableKinds();
    QCOMPARE(variableLabel(1, 2), QStringLiteral("整型变量三"));
}

QTEST_MAIN(TestVariableKinds)
#include "tst_variablekinds.moc"
