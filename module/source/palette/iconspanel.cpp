/*
 * Holds one button per picture path and sizes the buttons square from the panel height through the
 * squarebuttons helpers. A click sends the clicked button's index in the list, which is also the
 * index of its path.
 */
#include "iconspanel.h"

#include "squarebuttons.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

IconsPanel::IconsPanel(QStringList iconPaths, QString styleSheet, QWidget* parent)
    : PanelBase(parent), m_iconPaths(std::move(iconPaths))
{
    for (const QString& path : qAsConst(m_iconPaths))
    {
        auto* button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the canvas
        button->setStyleSheet(styleSheet);
        button->setAttribute(Qt::WA_DeleteOnClose);
        button->setIcon(QIcon(QPixmap(path)));
        button->show();
        connect(button, &QPushButton::clicked, this, &IconsPanel::OnNumBtnClick);
        m_buttons.append(button);
    }
}

void IconsPanel::relayout(int height)
{
    height = std::max(0, height);
    m_scale = squarebuttons::Scale;
    const int side = squarebuttons::sideFor(height);
    const int y = squarebuttons::topFor(height, side);
    // With no buttons nothing is laid out, though the scale has already been set.
    if (m_buttons.isEmpty())
        return;
    for (int i = 0; i < m_buttons.size(); ++i)
    {
        // Icons are reloaded on each relayout, together with the new icon size.
        m_buttons.at(i)->setIcon(QIcon(QPixmap(m_iconPaths.at(i))));
        m_buttons.at(i)->setIconSize(QSize(side, side));
    }
    placeRow(m_buttons, QSize(side, side), y, height);
}

void IconsPanel::OnNumBtnClick()
{
    emit SelectNumberSignal(squarebuttons::positionOf(m_buttons, sender()));
    repaintProgramView();
}
