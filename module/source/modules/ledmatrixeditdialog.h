#ifndef LEDMATRIXEDITDIALOG_H
#define LEDMATRIXEDITDIALOG_H

#include <QDialog>

class LedMatrixEditor;

// Two LED matrix editors side by side.
class LedMatrixEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LedMatrixEditDialog(QWidget* parent = nullptr);
    ~LedMatrixEditDialog() override;

    // Loads the first editor's picture.
    void setPatternString(const QString& text);
    // The first editor's picture as pattern text, for the owner to read back.
    QString patternString() const;
    LedMatrixEditor* editor() const { return m_editor; }

private:
    LedMatrixEditor* m_editor; // the first editor; a child widget of the dialog
};

#endif // LEDMATRIXEDITDIALOG_H
