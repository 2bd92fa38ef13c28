#pragma once

#include <QPushButton>
#include <QString>

// Key-option bits: the keys a numeric parameter accepts.
enum NumberOption : int
{
    NumberOptionDigits = 1,
    NumberOptionPoint = 2,
    NumberOptionMinus = 4,
    NumberOptionDelete = 8,
};

// A block's number button, edited key by key. At most one button in the
// program is selected; the first key after selection replaces the text.
class SelectableButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SelectableButton(QWidget* parent = nullptr);
    ~SelectableButton() override;

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    int numberOption() const { return m_numberOption; }
    void setNumberOption(int option) { m_numberOption = option; }

    bool acceptsKey(int key) const;
    static bool acceptsKey(int numberOption, int key);
    // Whether appending the character to the text keeps a valid number.
    static bool isValidInput(const QString& text, QChar character);
    void inputKey(int key);
    // The text after one key; firstKey replaces the text. False for a key
    // that edits nothing.
    static bool editText(QString& text, int key, bool firstKey);

public slots:
    void onPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The button under the selection highlight.
    virtual void paintButton(QPaintEvent* event);

private:
    bool m_selected = false;
    int m_numberOption = -1;
};

// The selected number button, or null; cleared when that button is destroyed.
extern SelectableButton* selectedButton;
