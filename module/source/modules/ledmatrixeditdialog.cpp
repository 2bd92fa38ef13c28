/*
 * Lays out two editors side by side, 10 pixels apart; only the first is kept in m_editor, and
 * pattern text goes in and out through it alone.
 */
#include "ledmatrixeditdialog.h"

#include "ledmatrixdrawer.h"
#include "ledmatrixeditor.h"

namespace
{
constexpr int kSecondEditorX = 250;
}

LedMatrixEditDialog::LedMatrixEditDialog(QWidget* parent)
    : QDialog(parent), m_editor(new LedMatrixEditor(this))
{
    m_editor->setGeometry(0, 0, LedMatrixEditor::kSide, LedMatrixEditor::kSide);
    auto* second = new LedMatrixEditor(this);
    second->setGeometry(kSecondEditorX, 0, LedMatrixEditor::kSide, LedMatrixEditor::kSide);
}

LedMatrixEditDialog::~LedMatrixEditDialog() = default;

void LedMatrixEditDialog::setPatternString(const QString& text)
{
    m_editor->setPatternString(text);
}

QString LedMatrixEditDialog::patternString() const
{
    return m_editor->drawer()->toPatternString();
}
