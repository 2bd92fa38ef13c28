#pragma once

#include <QDialog>

namespace Ui
{
class aboutDialog;
}

// The frameless box with the program's name, version and the maker's site.
class aboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit aboutDialog(QWidget* parent = nullptr);
    ~aboutDialog() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::aboutDialog* m_ui;
};
