/*
 * Implements the steps the screenshot programs share. A failure prints to stderr and gives exit
 * status 1. saveScreen fills the caller's image from the primary screen before writing it, and
 * paintNow runs before it so that the grab holds the widgets' latest drawing.
 */
#include "screenshotsteps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>

int ScreenshotSteps::fail(const char* what) const
{
    std::fprintf(stderr, "%s: %s\n", m_program, what);
    return 1;
}

bool ScreenshotSteps::saveScreen(const QString& path, QImage& shot) const
{
    // Window id 0 grabs the whole screen, so pop-ups and tool tips in their own top-level windows
    // are in the picture too.
    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (!shot.save(path))
        return false;
    std::printf("%s: saved %s (%dx%d)\n", m_program, qPrintable(path), shot.width(), shot.height());
    return true;
}

void paintNow(const QList<QWidget*>& widgets)
{
    QCoreApplication::processEvents(); // pending layouts and show events first
    for (QWidget* widget : widgets)
        widget->repaint();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
