#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// What the find, replace and go-to dialogs share: a frameless, translucent
// window that paints its background picture, a white title on the teal bar, a
// picture close button, and Escape to close.
class TextCodeDialog : public QDialog
{
    Q_OBJECT

public:
    TextCodeDialog(const QString& background, QWidget* parent);

protected:
    // Called once the form is set up.
    void decorate(QLabel* title, QPushButton* closeButton);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_background;
};
