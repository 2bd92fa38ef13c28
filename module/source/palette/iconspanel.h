#pragma once

#include "panelbase.h"

#include <QList>
#include <QStringList>

class QPushButton;

// A row of picture buttons (sounds, LED-matrix expressions); a click sends
// the 0-based position of the picture.
class IconsPanel : public PanelBase
{
    Q_OBJECT

public:
    IconsPanel(QStringList iconPaths, QString styleSheet, QWidget* parent = nullptr);

    void relayout(int height) override;

    const QList<QPushButton*>& buttons() const { return m_buttons; }

signals:
    void SelectNumberSignal(int);

public slots:
    void OnNumBtnClick();

private:
    QList<QPushButton*> m_buttons; // children of the panel
    QStringList m_iconPaths;       // one per button
};
