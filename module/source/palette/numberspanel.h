#pragma once

#include "panelbase.h"

#include <QList>
#include <cstdint>

class QPushButton;

// The number keypad: one row of keys chosen by option bits (the same bits a
// block's number button accepts). Each key sends its key code.
class NumbersPanel : public PanelBase
{
    Q_OBJECT

public:
    // Key codes the keypad sends: a digit, the point and the minus send their
    // character code, the delete key the code of Backspace.
    static constexpr int PointKey = '.';
    static constexpr int MinusKey = '-';
    static constexpr int DeleteKey = 0x01000003; // Qt::Key_Backspace

    NumbersPanel(uint32_t option, QWidget* parent = nullptr);

    void relayout(int height) override;

    const QList<QPushButton*>& keys() const { return m_keys; }

signals:
    void SelectNumberSignal(int);

public slots:
    void onNumberEditBtnClick();

private:
    QPushButton* addKey(int value);

    QList<QPushButton*> m_keys; // children of the panel
};
