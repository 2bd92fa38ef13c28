#pragma once

#include <QPushButton>
#include <QString>

// A button for one variable: its background is one of two pictures, and while
// disabled it carries the mark of a variable not in use.
class varButton : public QPushButton
{
    Q_OBJECT

public:
    explicit varButton(QWidget* parent = nullptr);
    varButton(const QString& text, QWidget* parent = nullptr);
    ~varButton() override;

    // Only stored; the style sheet follows at the next setSelected.
    void setIcons(const QString& normal, const QString& selected);
    void setSelected(bool on);
    bool isSelected() const { return m_selected; }

    void setTag(int value) { m_tag = value; }
    int tag() const { return m_tag; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
    int m_tag = 0;
    QString m_selectedIcon;
    QString m_normalIcon;
};
