#pragma once

#include "textcodedialog.h"

namespace Ui
{
class searchDialog;
}

// Collects what to find and asks the text view to find it. The view tells a
// new search from a continued one by `next`.
class searchDialog : public TextCodeDialog
{
    Q_OBJECT

public:
    explicit searchDialog(QWidget* parent = nullptr);
    ~searchDialog() override;

signals:
    // bUp carries whether "down" is checked.
    void searchSignal(const QString& str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnSearch();

private:
    Ui::searchDialog* m_ui;
};
