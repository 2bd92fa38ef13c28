/*
 * Seeds rand, answers command lines that need no display before any QApplication exists, then
 * starts the program and runs the event loop.
 */
#include "startup.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    std::srand(secondsSinceMidnight());
    int exitCode = 0;
    if (answerWithoutDisplay(argc, argv, &exitCode))
        return exitCode;
    QApplication app(argc, argv);
    RunningProgram program;
    if (!startProgram(QApplication::arguments(), program, &exitCode))
        return exitCode;
    return QApplication::exec();
}
