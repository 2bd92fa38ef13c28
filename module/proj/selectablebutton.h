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
    // Whether appending the character to the text keeps a valid number.
    static bool isValidInput(const QString& text, QChar character);
    void inputKey(int key);

public slots:
    void onPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
    int m_numberOption = -1;
};

// The selected number button, or null; cleared when that button is destroyed.
extern SelectableButton* selectedButton;
