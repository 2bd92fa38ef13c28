/*
 * Checks the numeric parameter button against a table of typed keys, the static input rule, and
 * the one shared selection kept in the global selectedButton pointer. Selecting a button through
 * setSelected, a mouse press or a click points selectedButton at it and deselects the button
 * selected before. Deselecting the selected button, or destroying it, clears the pointer. Keys
 * reach the text either through inputKey directly or as keyboard events filtered by the
 * numberOption mask. Because cleanup requires an empty pointer after every test, each test
 * deselects or destroys whatever it selected.
 */
#include "selectablebutton.h"

#include <QtTest>

// The numeric parameter button: input rules, one selected button, key mask.
class TestSelectableButton : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a test that leaves a button selected fails here even when
    // its own checks passed. Otherwise the pointer could also be left aiming at a stack button
    // that no longer exists.
    void cleanup();
    void inputKey_data();
    void inputKey();
    void isValidInput_data();
    void isValidInput();
    void onlyOneButtonIsSelected();
    void reselectingSelectedButtonKeepsItSelected();
    void pressTogglesSelection();
    void keyboardKeysFilteredByMask_data();
    void keyboardKeysFilteredByMask();
    void destroyedSelectedButtonIsForgotten();
    void selectedButtonIsHighlighted();
};

namespace
{
// An int, so backspace sits in the same int key column as character codes such as int('5').
constexpr int Backspace = Qt::Key_Backspace;
}

void TestSelectableButton::cleanup()
{
    QVERIFY(!selectedButton);
}

// A selected button treats its first key as a fresh start: the old text is dropped before the key
// is applied. For example, "1.0" selected with '5' gives "5", and "12" selected with '.' is
// emptied first, then refused as a point on empty text, giving "".
void TestSelectableButton::inputKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");

    QTest::newRow("first key replaces text") << "1.0" << true << int('5') << "5";
    QTest::newRow("first point replaces text, then refused") << "12" << true << int('.') << "";
    QTest::newRow("first minus on emptied text") << "12" << true << int('-') << "-";
    // A lone zero takes no further digit but does take a point, so "0" plus '5' stays "0" while
    // "0" plus '.' becomes "0.".
    QTest::newRow("digit after lone zero") << "0" << false << int('5') << "0";
    QTest::newRow("point after lone zero") << "0" << false << int('.') << "0.";
    QTest::newRow("point on empty text") << "" << false << int('.') << "";
    // At most two decimals: "12.34" plus '5' is refused.
    QTest::newRow("third decimal") << "12.34" << false << int('5') << "12.34";
    // Six characters at most, with the point exempt: "123456" refuses '7' but takes '.' to give
    // "123456.".
    QTest::newRow("seventh digit") << "123456" << false << int('7') << "123456";
    QTest::newRow("point after six digits") << "123456" << false << int('.') << "123456.";
    QTest::newRow("second point") << "1.5" << false << int('.') << "1.5";
    // The minus sign uses up one of the six characters, so "-12345" refuses '6'. Yet minus itself
    // toggles the sign whatever the length, so "123456" still becomes "-123456".
    QTest::newRow("minus counts in length") << "-12345" << false << int('6') << "-12345";
    QTest::newRow("minus added") << "5" << false << int('-') << "-5";
    QTest::newRow("minus removed") << "-5" << false << int('-') << "5";
    QTest::newRow("minus ignores length") << "123456" << false << int('-') << "-123456";
    // Unselected, backspace removes only the last character; selected, it clears the text. On
    // empty text it leaves the text empty.
    QTest::newRow("backspace unselected") << "12" << false << Backspace << "1";
    QTest::newRow("backspace selected") << "12" << true << Backspace << "";
    QTest::newRow("backspace on empty") << "" << false << Backspace << "";
    QTest::newRow("other key") << "12" << false << int(Qt::Key_A) << "12";
}

void TestSelectableButton::inputKey()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(int, key);
    QFETCH(QString, result);

    SelectableButton button;
    button.setText(text);
    button.setSelected(selected);
    // Whatever the key, inputKey leaves both the button and the global pointer unselected, even in
    // the rows that start selected.
    button.inputKey(key);
    QCOMPARE(button.text(), result);
    QVERIFY(!button.isSelected());
    QVERIFY(!selectedButton);
}

// Asks the static rule about one character appended to a text, with no button involved. "-"
// followed by "." is accepted here, while inputKey refuses a point on empty text.
void TestSelectableButton::isValidInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("valid");
    QTest::newRow("digit on empty") << ""
                                    << "7" << true;
    QTest::newRow("two decimals") << "3.1"
                                  << "4" << true;
    QTest::newRow("three decimals") << "3.14"
                                    << "1" << false;
    QTest::newRow("six digits") << "12345"
                                << "6" << true;
    QTest::newRow("point after minus") << "-"
                                       << "." << true;
}

void TestSelectableButton::isValidInput()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(bool, valid);
    // The column holds a QString, and its first character is the one tested.
    QCOMPARE(SelectableButton::isValidInput(text, character.at(0)), valid);
}

void TestSelectableButton::onlyOneButtonIsSelected()
{
    SelectableButton first;
    SelectableButton second;
    first.setSelected(true);
    // Selecting sets the shared pointer to the selected button.
    QCOMPARE(selectedButton, &first);
    // Selecting the second button takes the selection from the first, so only one stays selected.
    second.setSelected(true);
    QCOMPARE(selectedButton, &second);
    QVERIFY(!first.isSelected());
    QVERIFY(second.isSelected());

    first.setSelected(false); // not the selected one: the pointer stays
    QCOMPARE(selectedButton, &second);
    // Only deselecting the button that holds the selection clears the pointer.
    second.setSelected(false);
    QVERIFY(!selectedButton);
}

// Selecting an already selected button does not toggle it off. The final setSelected(false) lets
// cleanup pass.
void TestSelectableButton::reselectingSelectedButtonKeepsItSelected()
{
    SelectableButton button;
    button.setSelected(true);
    button.setSelected(true);
    QVERIFY(button.isSelected());
    QCOMPARE(selectedButton, &button);
    button.setSelected(false);
}

void TestSelectableButton::pressTogglesSelection()
{
    SelectableButton button;
    QVERIFY(!button.isSelected());
    // A new button starts with numberOption -1.
    QCOMPARE(button.numberOption(), -1);
    // A press and release with the left button selects the button and records it as the selected
    // one.
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QVERIFY(button.isSelected());
    QCOMPARE(selectedButton, &button);

    // The view deselects at every canvas press; a press on the button then
    // selects it again.
    selectedButton->setSelected(false);
    // With the selection cleared, click() selects again, and a second click() deselects. Click
    // therefore toggles.
    button.click();
    QVERIFY(button.isSelected());
    button.click();
    QVERIFY(!button.isSelected());
}

// Each row pairs a mask with a key typed into a button holding "12". With 9, a point is refused;
// 11, which is 9 plus 2, takes it. Likewise minus is refused under 11 but taken under 13, which is
// 9 plus 4. Backspace works under 9 but not under 1, and digits are refused under 8.
void TestSelectableButton::keyboardKeysFilteredByMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::newRow("digit allowed") << 9 << int(Qt::Key_4) << "124";
    QTest::newRow("point not in mask") << 9 << int(Qt::Key_Period) << "12";
    QTest::newRow("point in mask") << 11 << int(Qt::Key_Period) << "12.";
    QTest::newRow("minus not in mask") << 11 << int(Qt::Key_Minus) << "12";
    QTest::newRow("minus in mask") << 13 << int(Qt::Key_Minus) << "-12";
    QTest::newRow("backspace in mask") << 9 << Backspace << "1";
    QTest::newRow("backspace not in mask") << 1 << Backspace << "12";
    QTest::newRow("digits not in mask") << 8 << int(Qt::Key_4) << "12";
    // Even with mask -1, letters and Space change nothing.
    QTest::newRow("letter never") << -1 << int(Qt::Key_A) << "12";
    QTest::newRow("space never clicks") << -1 << int(Qt::Key_Space) << "12";
}

void TestSelectableButton::keyboardKeysFilteredByMask()
{
    QFETCH(int, mask);
    QFETCH(int, key);
    QFETCH(QString, result);
    SelectableButton button;
    button.setNumberOption(mask);
    button.setText(QStringLiteral("12"));
    // The spy proves that no key press emits clicked, not even Space, which would click a
    // QPushButton by default.
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key(key));
    QCOMPARE(button.text(), result);
    QCOMPARE(clicked.count(), 0);
}

void TestSelectableButton::destroyedSelectedButtonIsForgotten()
{
    // Heap allocated so the test can delete it while it is still selected.
    auto* button = new SelectableButton;
    button->setSelected(true);
    QCOMPARE(selectedButton, button);
    // Destroying the selected button clears the shared pointer, so no dangling address remains.
    delete button;
    QVERIFY(!selectedButton);
}

void TestSelectableButton::selectedButtonIsHighlighted()
{
    SelectableButton button;
    button.resize(80, 40);
    button.setText(QStringLiteral("88"));
    // The colour the selected button is expected to paint behind its text.
    const QColor highlight(0, 120, 215);

    // Unselected, the centre pixel of the 80 by 40 button lacks the highlight.
    const QImage plain = button.grab().toImage();
    QVERIFY(plain.pixelColor(40, 20) != highlight);

    button.setSelected(true);
    const QImage selected = button.grab().toImage();
    // The highlight sits in the middle, around the text; its rim is solid.
    const QFontMetrics metrics(button.font());
    // The highlight rectangle is the text's advance plus 2 pixels wide and one font height tall,
    // centred at (40, 20). For example, an advance of 14 gives halfWidth 8 and x = 33. With a font
    // height of 16, y = 20 - 8 + 1 = 13, which is one pixel inside the rectangle's top-left
    // corner.
    const int halfWidth = (metrics.horizontalAdvance(QStringLiteral("88")) + 2) / 2;
    QCOMPARE(selected.pixelColor(40 - halfWidth + 1, 20 - metrics.height() / 2 + 1), highlight);
    // Near the button's own corner there is no highlight, so only the middle is filled.
    QVERIFY(selected.pixelColor(2, 2) != highlight);

    // Once the text is empty, a selected button shows no highlight at the centre either.
    button.setText(QString());
    QVERIFY(button.grab().toImage().pixelColor(40, 20) != highlight);
    // Deselect so cleanup finds the pointer empty.
    button.setSelected(false);
}

QTEST_MAIN(TestSelectableButton)
#include "tst_selectablebutton.moc"
