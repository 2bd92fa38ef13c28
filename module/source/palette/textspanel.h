#pragma once

#include "panelbase.h"

#include <QFont>
#include <QList>
#include <QStringList>

class QPushButton;

// A row of text buttons (note names, servo IDs); a click sends the 0-based
// position of the button.
class TextsPanel : public PanelBase
{
    Q_OBJECT

public:
    TextsPanel(QStringList texts, QString styleSheet, QWidget* parent = nullptr);

    void relayout(int height) override;

    // The button font for a square button of side `side`: 14 to 20 pixels.
    static QFont fontForHeight(int side);

    const QList<QPushButton*>& buttons() const { return m_buttons; }

signals:
    void SelectNumberSignal(int);

public slots:
    void OnNumBtnClick();

private:
    QList<QPushButton*> m_buttons; // children of the panel
};
