/*
 * Builds one picker tile: a small LED preview and a centred label over a background whose colour
 * follows selection and hover. setSymbol copies the symbol's fields and feeds its pattern to the
 * preview. Mouse events pick a lighter or darker shade, and every release reports the tile through
 * itemClicked.
 */
#include "ledsymbolitem.h"

#include "ledmatrixdrawer.h"
#include "ledmatrixwidget.h"
#include "ledsymboltable.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr double kSelectedLightness = 0.85;
constexpr double kHoverLightness = 1.05;
constexpr double kSelectedLeftLightness = 0.9;

constexpr int kPreviewOffset = 5;
constexpr int kPreviewSide = 64;
constexpr int kPreviewSpacing = 1;
constexpr int kPreviewDotSize = 7;
constexpr int kLabelTop = 69;
constexpr int kLabelHeight = 15;
} // namespace

QColor scaleLightness(const QColor& colour, double factor)
{
    qreal hue = 0;
    qreal saturation = 0;
    qreal lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    // Example: lightness 0.6 at factor 0.85 gives 0.51; 0.98 at factor 1.05 would give 1.029 and
    // is capped at 1.0.
    lightness = std::min<qreal>(factor * lightness, 1.0);
    return QColor::fromHslF(hue, saturation, lightness, 1.0).toRgb();
}

LedSymbolItem::LedSymbolItem(const QColor& baseColor, QWidget* parent)
    : QWidget(parent), m_preview(new LedMatrixWidget(this)), m_label(new QLabel(this)),
      m_baseColor(baseColor), m_currentColor(baseColor)
{
    m_preview->setGeometry(kPreviewOffset, kPreviewOffset, kPreviewSide, kPreviewSide);
    // Spacing 1 and dot size 7 give pitch 8, so eight dots fill the 64-pixel preview exactly.
    m_preview->drawer()->setDotMetrics(kPreviewSpacing, kPreviewDotSize);
    m_preview->drawer()->setSize(kPreviewSide, kPreviewSide);

    m_label->setGeometry(0, kLabelTop, kWidth, kLabelHeight);
    m_label->setAlignment(Qt::AlignCenter);
}

LedSymbolItem::~LedSymbolItem() = default;

void LedSymbolItem::setSymbol(const LedSymbol& symbol)
{
    m_id = symbol.id;
    m_labelText = symbol.label;
    m_pattern = symbol.pattern;
    m_preview->setPatternString(m_pattern);
    m_label->setText(m_labelText);
    update();
}

void LedSymbolItem::setSelected(bool selected)
{
    m_selected = selected;
    m_currentColor = selected ? scaleLightness(m_baseColor, kSelectedLightness) : m_baseColor;
    update();
}

void LedSymbolItem::mouseReleaseEvent(QMouseEvent*)
{
    emit itemClicked(this);
}

void LedSymbolItem::enterEvent(QEvent*)
{
    m_currentColor = scaleLightness(m_baseColor, m_selected ? kSelectedLightness : kHoverLightness);
    update();
}

void LedSymbolItem::leaveEvent(QEvent*)
{
    // A selected tile that the mouse leaves takes factor 0.9, not the 0.85 that setSelected gives
    // it.
    m_currentColor = m_selected ? scaleLightness(m_baseColor, kSelectedLeftLightness) : m_baseColor;
    update();
}

void LedSymbolItem::paintEvent(QPaintEvent* event)
{
    {
        // The painter ends with this block, before the base class paints.
        QPainter painter(this);
        painter.fillRect(rect(), m_currentColor);
    }
    QWidget::paintEvent(event);
}
