// The palette's pop-up panels: which keys a keypad option gives and what they
// send, the one-row geometry of keypad, picture and text panels, and the icon
// sets behind the picture panels.
#include "iconsets.h"
#include "iconspanel.h"
#include "numberspanel.h"
#include "textspanel.h"

#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_PalettePanels : public QObject
{
    Q_OBJECT

private slots:
    void keypadKeysFollowOptionBits_data();
    void keypadKeysFollowOptionBits();
    void keypadKeysSendTheirCodes();
    void keypadGeometry_data();
    void keypadGeometry();
    void emptyKeypadKeepsItsSize();
    void squarePanelGeometry_data();
    void squarePanelGeometry();
    void textSizeFollowsButtonSide_data();
    void textSizeFollowsButtonSide();
    void clicksSendPositions();
    void clickFromAStrangerSendsMinusOne();
    void iconSetsHoldTheirPictures_data();
    void iconSetsHoldTheirPictures();
    void unknownSetGivesAnEmptyUnsizedPanel();
};

void tst_PalettePanels::keypadKeysFollowOptionBits_data()
{
    // Bits 1, 2, 4 and 8 select digits, point, minus and delete, as the rows show: 11 = 8 + 2 + 1,
    // 13 = 8 + 4 + 1, 6 = 4 + 2.
    QTest::addColumn<uint>("option");
    QTest::addColumn<QStringList>("texts"); // "<del>" marks the delete key

    const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("11: digits, point, delete") << 11u << (digits + QStringList{".", "<del>"});
    QTest::newRow("9: digits, delete") << 9u << (digits + QStringList{"<del>"});
    QTest::newRow("13: digits, minus, delete") << 13u << (digits + QStringList{"-", "<del>"});
    QTest::newRow("15: all keys in table order")
        << 15u << (digits + QStringList{".", "-", "<del>"});
    // Keys always appear as digits, point, minus, then delete, whatever bits are set. 0xF0 sets
    // only bits above 8, so no key appears.
    QTest::newRow("6: point before minus") << 6u << QStringList{".", "-"};
    QTest::newRow("0: none") << 0u << QStringList{};
    QTest::newRow("unknown bits ignored") << 0xF0u << QStringList{};
}

void tst_PalettePanels::keypadKeysFollowOptionBits()
{
    QFETCH(uint, option);
    QFETCH(QStringList, texts);

    NumbersPanel pad(option);
    QStringList shown;
    for (QPushButton* key : pad.keys())
    {
        // Every key must be a child of the pad and be marked for deletion when it closes.
        QVERIFY(key->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(key->parent(), &pad);
        // The delete key is recognised by having an icon instead of text.
        shown << (key->icon().isNull() ? key->text() : QStringLiteral("<del>"));
    }
    QCOMPARE(shown, texts);
}

void tst_PalettePanels::keypadKeysSendTheirCodes()
{
    // Option 15 creates all 13 keys, which are clicked in the order the pad lists them.
    NumbersPanel pad(15);
    QSignalSpy spy(&pad, &NumbersPanel::SelectNumberSignal);
    for (QPushButton* key : pad.keys())
        key->click();

    QList<int> sent;
    for (const QList<QVariant>& call : spy)
        sent << call.at(0).toInt();
    // Digits send their character codes; the delete key sends Backspace's key
    // code, which is what a block's number button takes, not 8 or 127.
    const QList<int> expected = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 46, 45, 16777219};
    QCOMPARE(sent, expected);
    QCOMPARE(int(Qt::Key_Backspace), NumbersPanel::DeleteKey);
}

void tst_PalettePanels::keypadGeometry_data()
{
    QTest::addColumn<uint>("option");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("keySize");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("panelWidth");

    // Full-size keys once 0.4 of the height reaches 60.
    QTest::newRow("12 keys at 196") << 11u << 196 << QSize(120, 60) << 68 << 1686;
    // At 196, 0.4 × 196 = 78.4, so keys are full size (120 × 60) at y = (196 − 60) / 2 = 68.
    // Twelve keys at 140 each, plus the 6-pixel margin, give 1686.
    QTest::newRow("12 keys at 150") << 13u << 150 << QSize(120, 60) << 45 << 1686;
    QTest::newRow("11 keys at 196") << 9u << 196 << QSize(120, 60) << 68 << 6 + 11 * 140;
    // At 84, the key height is 0.4 × 84 = 33.6, truncated to 33, with width 66. y = (84 − 33) / 2
    // = 25, and the width is 6 + 12 × 86 = 1038.
    QTest::newRow("12 keys at 84") << 11u << 84 << QSize(66, 33) << 25 << 6 + 11 * 86 + 66 + 20;
    // Height 149 gives 59.6, truncated to 59, one short of full size. Keys become 118 × 59 at y =
    // (149 − 59) / 2 = 45.
    QTest::newRow("just below full size")
        << 9u << 149 << QSize(118, 59) << 45 << 6 + 10 * 138 + 118 + 20;
}

void tst_PalettePanels::keypadGeometry()
{
    QFETCH(uint, option);
    QFETCH(int, height);
    QFETCH(QSize, keySize);
    QFETCH(int, y);
    QFETCH(int, panelWidth);

    NumbersPanel pad(option);
    pad.relayout(height);

    QCOMPARE(pad.scale(), 0.4);
    int x = 6;
    for (QPushButton* key : pad.keys())
    {
        // Keys run from x 6 with 20 pixels between them. The panel width also counts 20 pixels
        // after the last key.
        QCOMPARE(key->geometry(), QRect(QPoint(x, y), keySize));
        x += keySize.width() + 20;
    }
    QCOMPARE(pad.size(), QSize(panelWidth, height));
    // The delete key, last here, gets its icon sized to the key.
    QCOMPARE(pad.keys().last()->iconSize(), keySize);
}

void tst_PalettePanels::emptyKeypadKeepsItsSize()
{
    // With no keys, relayout leaves the pad at the size it already had, though the scale is still
    // 0.4.
    NumbersPanel pad(0);
    pad.resize(77, 33);
    pad.relayout(196);
    QCOMPARE(pad.size(), QSize(77, 33));
    QCOMPARE(pad.scale(), 0.4);
}

void tst_PalettePanels::squarePanelGeometry_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("panelWidth");

    // A square's side is 0.6 of the height, capped at 100. At 196 that is 117.6, capped to 100, at
    // y = (196 − 100) / 2 = 48. Twenty-six buttons at 120 each, plus 6, give 3126.
    QTest::newRow("26 letters at 196") << false << 26 << 196 << 100 << 48 << 3126;
    QTest::newRow("18 servo IDs at 196") << true << 18 << 196 << 100 << 48 << 2166;
    // At 84 the side is 50 (50.4 truncated), so y = (84 − 50) / 2 = 17.
    QTest::newRow("icons at 84") << false << 5 << 84 << 50 << 17 << 6 + 4 * 70 + 50 + 20;
    QTest::newRow("texts at 84") << true << 7 << 84 << 50 << 17 << 6 + 6 * 70 + 50 + 20;
    // Height 500 would give a side of 300, capped at 100, centred at y 200. One button makes 6 +
    // 100 + 20 = 126.
    QTest::newRow("side caps at 100") << false << 1 << 500 << 100 << 200 << 126;
}

void tst_PalettePanels::squarePanelGeometry()
{
    QFETCH(bool, text);
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, side);
    QFETCH(int, y);
    QFETCH(int, panelWidth);

    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << (text ? QStringLiteral("t%1").arg(i)
                         : QStringLiteral(":/expression/4/%1.png").arg(i));
    std::unique_ptr<PanelBase> panel;
    QList<QPushButton*> buttons;
    // Both kinds are built on the heap and held as PanelBase, so one relayout and size check
    // serves either kind. Buttons are collected before ownership passes to the unique_ptr.
    if (text)
    {
        auto* texts = new TextsPanel(entries, QString());
        buttons = texts->buttons();
        panel.reset(texts);
    }
    else
    {
        auto* icons = new IconsPanel(entries, QString());
        buttons = icons->buttons();
        panel.reset(icons);
    }
    panel->relayout(height);

    QCOMPARE(panel->scale(), 0.6);
    QCOMPARE(buttons.size(), count);
    int x = 6;
    for (QPushButton* button : buttons)
    {
        QCOMPARE(button->geometry(), QRect(x, y, side, side));
        if (!text)
            QCOMPARE(button->iconSize(), QSize(side, side));
        x += side + 20;
    }
    QCOMPARE(panel->size(), QSize(panelWidth, height));
    if (text)
        QCOMPARE(buttons.first()->font().pixelSize(), TextsPanel::fontForHeight(side).pixelSize());
}

void tst_PalettePanels::textSizeFollowsButtonSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("pixels");
    // The pairs fit pixelSize = side / 10 + 10, clamped to 14..20. Side 39 gives 13, raised to 14;
    // side 99 gives 19; side 250 gives 35, lowered to 20.
    const QList<QPair<int, int>> rows = {{0, 14},  {39, 14},  {40, 14}, {49, 14}, {50, 15},
                                         {59, 15}, {60, 16},  {70, 17}, {80, 18}, {90, 19},
                                         {99, 19}, {100, 20}, {250, 20}};
    for (const auto& row : rows)
        QTest::addRow("side %d", row.first) << row.first << row.second;
}

void tst_PalettePanels::textSizeFollowsButtonSide()
{
    QFETCH(int, side);
    QFETCH(int, pixels);
    QCOMPARE(TextsPanel::fontForHeight(side).pixelSize(), pixels);
}

void tst_PalettePanels::clicksSendPositions()
{
    // Expression set 4 has 26 pictures, so index 25 is its last button.
    IconsPanel icons(expressionIconSets.value(4), QString());
    QSignalSpy iconSpy(&icons, &IconsPanel::SelectNumberSignal);
    icons.buttons().at(2)->click();
    icons.buttons().at(25)->click();
    icons.buttons().at(2)->click(); // the panel stays open: every choice goes out
    // Each click emits once, carrying the zero-based position of the clicked button.
    QCOMPARE(iconSpy.size(), 3);
    QCOMPARE(iconSpy.at(0).at(0).toInt(), 2);
    QCOMPARE(iconSpy.at(1).at(0).toInt(), 25);
    QCOMPARE(iconSpy.at(2).at(0).toInt(), 2);

    TextsPanel notes({"do (1)", "re (2)", "mi (3)", "fa (4)", "so (5)", "la (6)", "si (7)"},
                     QString());
    QSignalSpy noteSpy(&notes, &TextsPanel::SelectNumberSignal);
    notes.buttons().last()->click();
    QCOMPARE(noteSpy.size(), 1);
    // The seventh and last note sends 6, its zero-based position.
    QCOMPARE(noteSpy.at(0).at(0).toInt(), 6);
}

void tst_PalettePanels::clickFromAStrangerSendsMinusOne()
{
    IconsPanel icons(voiceIconSets.value(1), QString());
    TextsPanel texts({"a"}, QString());
    QPushButton stranger;
    // A button outside both panels, wired to their click slots, must make each panel emit -1 once.
    connect(&stranger, &QPushButton::clicked, &icons, &IconsPanel::OnNumBtnClick);
    connect(&stranger, &QPushButton::clicked, &texts, &TextsPanel::OnNumBtnClick);
    QSignalSpy iconSpy(&icons, &IconsPanel::SelectNumberSignal);
    QSignalSpy textSpy(&texts, &TextsPanel::SelectNumberSignal);

    stranger.click();

    QCOMPARE(iconSpy.size(), 1);
    QCOMPARE(iconSpy.at(0).at(0).toInt(), -1);
    QCOMPARE(textSpy.size(), 1);
    QCOMPARE(textSpy.at(0).at(0).toInt(), -1);
}

void tst_PalettePanels::iconSetsHoldTheirPictures_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");

    QTest::newRow("voice 1") << true << 1 << ":/voice/1/1.png"
                             << ":/voice/1/5.png" << 5;
    QTest::newRow("voice 2") << true << 2 << ":/voice/2/1.png"
                             << ":/voice/2/6.png" << 6;
    QTest::newRow("voice 3") << true << 3 << ":/voice/3/1.png"
                             << ":/voice/3/2.png" << 2;
    QTest::newRow("voice 4") << true << 4 << ":/voice/4/1.png"
                             << ":/voice/4/4.png" << 4;
    QTest::newRow("expression 1") << false << 1 << ":/expression/1/0.png"
                                  << ":/expression/1/12.png" << 13;
    QTest::newRow("expression 2") << false << 2 << ":/expression/2/0.png"
                                  << ":/expression/2/4.png" << 5;
    QTest::newRow("expression 3") << false << 3 << ":/expression/3/0.png"
                                  << ":/expression/3/9.png" << 10;
    QTest::newRow("expression 4") << false << 4 << ":/expression/4/0.png"
                                  << ":/expression/4/25.png" << 26;
    QTest::newRow("expression 5") << false << 5 << ":/expression/5/0.png"
                                  << ":/expression/5/11.png" << 12;
}

void tst_PalettePanels::iconSetsHoldTheirPictures()
{
    QFETCH(bool, voice);
    QFETCH(int, set);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, count);

    // Picks the voice or expression map, then the set. The count and the first and last paths fix
    // the set's extent.
    const QStringList paths = (voice ? voiceIconSets : expressionIconSets).value(set);
    QCOMPARE(paths.size(), count);
    QCOMPARE(paths.first(), first);
    QCOMPARE(paths.last(), last);
    // Numbers run up one by one, so "10" follows "9", not "1".
    const int base = voice ? 1 : 0;
    for (int i = 0; i < paths.size(); ++i)
    {
        QCOMPARE(paths.at(i), QStringLiteral(":/%1/%2/%3.png")
                                  .arg(voice ? "voice" : "expression")
                                  .arg(set)
                                  .arg(base + i));
        // Each path must load as a real pixmap from the resources, not merely be well formed.
        QVERIFY2(!QPixmap(paths.at(i)).isNull(), qPrintable(paths.at(i)));
    }
}

void tst_PalettePanels::unknownSetGivesAnEmptyUnsizedPanel()
{
    // Voice sets run 1 to 4 and expression sets 1 to 5, so set 5 below names no voice set.
    QCOMPARE(voiceIconSets.keys(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(expressionIconSets.keys(), (QList<int>{1, 2, 3, 4, 5}));

    // value() on a missing key gives an empty list. The panel then has no buttons, and relayout
    // leaves its earlier size alone.
    IconsPanel panel(voiceIconSets.value(5), QString());
    panel.resize(40, 20);
    panel.relayout(196);
    QVERIFY(panel.buttons().isEmpty());
    QCOMPARE(panel.size(), QSize(40, 20));
}

QTEST_MAIN(tst_PalettePanels)
#include "tst_palettepanels.moc"
