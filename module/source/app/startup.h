#pragma once

#include "interfacelanguage.h"
#include "mainwindow.h"

#include <QString>
#include <QStringList>

#include <memory>

// What the command line asks for.
struct CommandLine
{
    enum class Action
    {
        Run,
        ShowHelp,
        ShowVersion,
        Fail, // an option the program does not know, or a missing value
    };

    Action action = Action::Run;
    QString text;        // the help, the version or the parser's complaint
    QString logLevel;    // lower-cased; empty when not given
    QString projectPath; // the first argument after the program name, or empty
};

CommandLine parseCommandLine(const QStringList& arguments);

// Seconds since local midnight: the seed of the pseudo-random generator.
unsigned int secondsSinceMidnight();

// The six environment lines that open every log.
void logEnvironment();

// What start-up made that lives until the event loop ends. Members go in
// reverse order: the window first, then the catalogues.
struct RunningProgram
{
    InterfaceLanguage language;
    std::unique_ptr<MainWindow> window;
};

// Answers --help, --help-all and --version before the window application
// exists, so they work without a display (over ssh, in scripts). True when
// the program is to end with *exitCode; false leaves everything else to
// startProgram, once the window application has taken its own options
// (-platform, -style...) from the command line. An unknown option is
// answered here (exit code 1) only when no window system could start: no
// display, and no platform named by -platform or QT_QPA_PLATFORM.
bool answerWithoutDisplay(int& argc, char** argv, int* exitCode);

// Every start-up step after the application object exists: command line,
// log, banner, configuration, types, language, the maximised main window and
// the project named on the command line. False when the command line ends
// the program; *exitCode then says how (help and version 0, errors 1), and
// the text has gone to standard output or error.
bool startProgram(const QStringList& arguments, RunningProgram& program, int* exitCode,
                  const QString& logFolder = QString());
