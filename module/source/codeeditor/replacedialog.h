#pragma once

#include "textcodedialog.h"

namespace Ui
{
class replaceDialog;
}

// Collects what to find and what to put in its place; asks the text view to
// find the next match or to replace one or all.
class replaceDialog : public TextCodeDialog
{
    Q_OBJECT

public:
    explicit replaceDialog(QWidget* parent = nullptr);
    ~replaceDialog() override;

signals:
    void replaceSignal(const QString& oldString, const QString& newString, bool wholeword,
                       bool caseSen, bool bAll, bool next);
    void searchSignal(const QString& str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnNext();
    // Replace or Replace All, told apart by the button that was pressed.
    void OnReplace();

private:
    Ui::replaceDialog* m_ui;
};
