#pragma once

#include <QImage>
#include <QRect>
#include <QList>
#include <QString>

class QWidget;

// The steps every screenshot program shares. Each prints under the program's
// own name, given once.
class ScreenshotSteps
{
public:
    explicit ScreenshotSteps(const char* program) : m_program(program) {}

    // Prints what went wrong; returns the failing exit code.
    int fail(const char* what) const;
    // Grabs the whole screen and saves it; false when the file cannot be written.
    bool saveScreen(const QString& path, QImage& shot) const;

private:
    const char* m_program;
};

// Paints the shown widgets at once and waits until the X server has taken
// every drawing request, so that a grab of the screen sees them.
void paintNow(const QList<QWidget*>& widgets);

// Where a widget lies on the screen.
QRect globalRect(const QWidget* widget);
