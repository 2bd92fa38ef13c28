/*
 * Builds a row of square text buttons sharing one style sheet. relayout resizes the buttons and
 * their font with the palette height through squarebuttons and placeRow. A click sends the
 * button's position and asks for a canvas repaint.
 */
#include "textspanel.h"

#include "squarebuttons.h"

#include <QPushButton>

#include <algorithm>

namespace
{
constexpr int LargestFontPixels = 20;
constexpr int SmallestFontPixels = 14;
} // namespace

TextsPanel::TextsPanel(QStringList texts, QString styleSheet, QWidget* parent) : PanelBase(parent)
{
    for (const QString& text : qAsConst(texts))
    {
        auto* button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the canvas
        QFont font = button->font();
        font.setPixelSize(LargestFontPixels);
        button->setFont(font);
        button->setStyleSheet(styleSheet);
        button->setAttribute(Qt::WA_DeleteOnClose);
        button->setText(text);
        button->show();
        connect(button, &QPushButton::clicked, this, &TextsPanel::OnNumBtnClick);
        m_buttons.append(button);
    }
}

QFont TextsPanel::fontForHeight(int side)
{
    int pixels = LargestFontPixels;
    // Sides up to 39 take 14 pixels and sides 40 to 99 grow by one pixel per 10, so side 60 gives
    // 16 and side 99 gives 19; a side of 100 or more takes 20.
    if (side <= 39)
        pixels = SmallestFontPixels;
    else if (side < squarebuttons::MaxSide)
        pixels = SmallestFontPixels + ((side - 40) * 6) / 60;
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

void TextsPanel::relayout(int height)
{
    height = std::max(0, height);
    m_scale = squarebuttons::Scale;
    const int side = squarebuttons::sideFor(height);
    const int y = squarebuttons::topFor(height, side);
    if (m_buttons.isEmpty())
        return;
    const QFont font = fontForHeight(side);
    for (QPushButton* button : qAsConst(m_buttons))
        button->setFont(font);
    placeRow(m_buttons, QSize(side, side), y, height);
}

void TextsPanel::OnNumBtnClick()
{
    // A sender that is not in the list, as with a direct call, sends -1; the repaint follows
    // either way.
    emit SelectNumberSignal(squarebuttons::positionOf(m_buttons, sender()));
    repaintProgramView();
}
