#pragma once

#include <QLineEdit>

// A line edit framed like the loop-count field.
class ktLineedit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ktLineedit(QWidget* parent = nullptr);
    ktLineedit(const QString& text, QWidget* parent = nullptr);
    ~ktLineedit() override;
};
