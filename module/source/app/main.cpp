#include "startup.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    std::srand(secondsSinceMidnight());
    QApplication app(argc, argv);
    RunningProgram program;
    int exitCode = 0;
    if (!startProgram(QApplication::arguments(), program, &exitCode))
        return exitCode;
    return QApplication::exec();
}
