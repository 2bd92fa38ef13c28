#pragma once

#include <QPushButton>
#include <QString>

// A push button drawn only as its picture, stretched over the whole button.
// The palette's category strip is made of these; the text is kept as the
// button's text property but never drawn.
class ktlabel : public QPushButton
{
    Q_OBJECT

public:
    ktlabel(const QString& text, QWidget* parent, QWidget* unused = nullptr);
    ktlabel(QWidget* parent, QWidget* unused);
    ~ktlabel() override;

    // Takes effect at the next repaint; the owner repaints after a change.
    void setPicture(const QString& path) { m_picturePath = path; }
    QString picture() const { return m_picturePath; }

    void setCategoryGroup(int group) { m_categoryGroup = group; }
    int categoryGroup() const { return m_categoryGroup; }

    void setPressed(bool pressed) { m_pressed = pressed; }
    bool isPressedCategory() const { return m_pressed; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picturePath;
    int m_categoryGroup = 0;
    bool m_pressed = false;
};
