/*
 * Builds the number keypad from option bits and sizes its keys to the palette height. Keys come in
 * a fixed order: digits, point, minus, delete. Each key keeps its code in a dynamic property, and
 * the click slot reads it back through sender(). relayout picks one key size and leaves placing,
 * and any shrinking to the row width, to PanelBase::placeRow.
 */
#include "numberspanel.h"

#include "selectablebutton.h"

#include <QIcon>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace
{
const char* const KeyStyle =
    "QPushButton{border-image:url(:/number_nol_120x60.png);background-color:transparent}"
    "QPushButton:pressed{border-image:url(:/number_pre_120x60.png);background-color:transparent}";
const char* const DeleteIcon = ":/delete_number_icon_120x60.png";
const char* const KeyProperty = "key";

constexpr int KeyFontPixels = 24;
constexpr double KeyScale = 0.4;
constexpr int FullKeyWidth = 120;
constexpr int FullKeyHeight = 60;
} // namespace

NumbersPanel::NumbersPanel(uint32_t option, QWidget* parent) : PanelBase(parent)
{
    if (option & NumberOptionDigits)
    {
        // Digit keys send their character code, so the 0 key sends 48 and the 9 key sends 57.
        for (int digit = 0; digit <= 9; ++digit)
            addKey('0' + digit)->setText(QString::number(digit));
    }
    if (option & NumberOptionPoint)
        addKey(PointKey)->setText(QStringLiteral("."));
    if (option & NumberOptionMinus)
        addKey(MinusKey)->setText(QStringLiteral("-"));
    if (option & NumberOptionDelete)
        addKey(DeleteKey)->setIcon(QIcon(QString::fromLatin1(DeleteIcon)));
}

QPushButton* NumbersPanel::addKey(int value)
{
    auto* key = new QPushButton(this);
    key->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the canvas
    key->setStyleSheet(QString::fromLatin1(KeyStyle));
    key->setAttribute(Qt::WA_DeleteOnClose);
    QFont font = key->font();
    font.setPixelSize(KeyFontPixels);
    key->setFont(font);
    key->show();
    m_keys.append(key);
    connect(key, &QPushButton::clicked, this, &NumbersPanel::onNumberEditBtnClick);
    key->setProperty(KeyProperty, value);
    return key;
}

void NumbersPanel::onNumberEditBtnClick()
{
    const QObject* key = sender();
    // sender() is null when the slot is called directly rather than by a click, and then nothing
    // is sent.
    if (!key)
        return;
    emit SelectNumberSignal(key->property(KeyProperty).toInt());
}

void NumbersPanel::relayout(int height)
{
    height = std::max(0, height);
    m_scale = KeyScale;
    const double k = KeyScale * height;
    QSize keySize(FullKeyWidth, FullKeyHeight);
    // Keys take 40 percent of the height and are twice as wide as high, up to 120 by 60: height
    // 100 gives 80 by 40 keys at y 30, and height 200 gives the full 120 by 60 at y 70.
    if (k < FullKeyHeight)
    {
        const int keyHeight = static_cast<int>(k);
        keySize = QSize(2 * keyHeight, keyHeight);
    }
    if (m_keys.isEmpty())
        return; // an empty pad keeps its size

    const int y = static_cast<int>((height - keySize.height()) * 0.5);
    // Sizes the delete key's icon when it is the last key.
    m_keys.last()->setIconSize(keySize);
    placeRow(m_keys, keySize, y, height);
}
