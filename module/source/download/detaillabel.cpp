/*
 * Shows m_fullText fitted to the label's current contents box. setFullText, a font change and
 * every resize all call refit, which replaces the shown text with fitText's result.
 */
#include "detaillabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

DetailLabel::DetailLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void DetailLabel::setFullText(const QString& text)
{
    m_fullText = text;
    setToolTip(text);
    refit();
}

void DetailLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refit();
}

void DetailLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refit();
}

void DetailLabel::refit()
{
    setText(fitText(m_fullText, font(), contentsRect().size()));
}

QString DetailLabel::fitText(const QString& text, const QFont& font, const QSize& box)
{
    // simplified turns line feeds and runs of spaces into single spaces, so the text is laid out
    // as one paragraph.
    const QString flat = text.simplified();
    if (flat.isEmpty() || box.width() <= 0)
        return QString();
    const QFontMetrics metrics(font);
    // At least one line, even in a font taller than the box.
    const int maxLines = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));

    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(box.width());
        // When one slot is left, the rest of flat from this line's start is elided to the width
        // instead of being wrapped. With maxLines 1, the first line already takes this branch.
        if (lines.size() == maxLines - 1)
        {
            // The last line that fits takes the rest, cut with an ellipsis.
            lines << metrics.elidedText(flat.mid(line.textStart()), Qt::ElideRight, box.width());
            break;
        }
        // trimmed drops the space that a word-boundary break leaves at the line's end.
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}
