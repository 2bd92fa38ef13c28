#pragma once

#include "textcodedialog.h"

namespace Ui
{
class gotoDialog;
}

// Asks for a line number and hands the text view its 0-based index; stays
// open for the next jump.
class gotoDialog : public TextCodeDialog
{
    Q_OBJECT

public:
    explicit gotoDialog(QWidget* parent = nullptr);
    ~gotoDialog() override;

signals:
    void gotoSignal(int line);

public slots:
    void OnGoto();

private:
    Ui::gotoDialog* m_ui;
};
