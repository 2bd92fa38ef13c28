#pragma once

#include <QLabel>

// A label that keeps a long text inside its own rectangle in any font: the
// text is broken into lines of the label's width (inside long words too),
// as many as its height holds, and the last one shown ends in an ellipsis
// when text is left over. The whole text is the tooltip.
class DetailLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DetailLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    // The lines that fit a box in a font, joined by line feeds.
    static QString fitText(const QString& text, const QFont& font, const QSize& box);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refit();

    QString m_fullText;
};
