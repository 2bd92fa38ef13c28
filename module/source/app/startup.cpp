#include "startup.h"

#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "modulesid.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QMetaType>
#include <QSysInfo>
#include <QThread>
#include <QTime>

#include <cstdio>

namespace
{
void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Whether the window application could start at all: a display to reach, or
// a platform named on the command line or in the environment.
bool windowSystemAvailable(const QStringList& arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
#else
    Q_UNUSED(arguments)
    return true;
#endif
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption logLevel(
        QStringLiteral("loglevel"),
        QStringLiteral("log level [trace,debug,info,warning,error,fatal]"),
        QStringLiteral("loglevel"));
    parser.addOption(logLevel);

    if (!parser.parse(arguments))
    {
        result.action = CommandLine::Action::Fail;
        result.text = parser.errorText() + QLatin1Char('\n');
        return result;
    }
    // --help-all (listed by --help) asks for the same text: the window
    // system's own options are not ours to list.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
    {
        result.action = CommandLine::Action::ShowHelp;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version))
    {
        result.action = CommandLine::Action::ShowVersion;
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') + softwareVersion +
                      QLatin1Char('\n');
        return result;
    }
    result.logLevel = parser.value(logLevel).toLower();
    // The project is the first raw argument, whatever the parser made of it.
    if (arguments.size() >= 2)
        result.projectPath = arguments.at(1);
    return result;
}

unsigned int secondsSinceMidnight()
{
    return static_cast<unsigned int>(QTime(0, 0).secsTo(QTime::currentTime()));
}

void logEnvironment()
{
    qInfo() << "Starting Stavlo version" << softwareVersion;
    qInfo() << "system version"
            << QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
                   QStringLiteral(", ") + QSysInfo::prettyProductName();
    qInfo() << "number of logical cores =" << QThread::idealThreadCount();
    qInfo() << "locale =" << QLocale();
    qInfo() << "install dir =" << QCoreApplication::applicationDirPath();
    qInfo() << "device pixel ratio =" << qApp->devicePixelRatio();
}

bool answerWithoutDisplay(int& argc, char** argv, int* exitCode)
{
    // The parser's help names the program through the application object;
    // a console one needs no display and goes before the window one comes.
    const QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationVersion(softwareVersion);
    const CommandLine command = parseCommandLine(QCoreApplication::arguments());
    switch (command.action)
    {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        print(stdout, command.text);
        *exitCode = 0;
        return true;
    case CommandLine::Action::Fail:
        // The window application's own options (-style...) are unknown here;
        // but without a window system it cannot start to take them, and
        // would abort instead of saying what is wrong.
        if (windowSystemAvailable(QCoreApplication::arguments()))
            return false;
        print(stderr, command.text);
        *exitCode = 1;
        return true;
    case CommandLine::Action::Run:
        break;
    }
    return false;
}

bool startProgram(const QStringList& arguments, RunningProgram& program, int* exitCode,
                  const QString& logFolder)
{
    // --version tells the version, as Linux users expect of it.
    QCoreApplication::setApplicationVersion(softwareVersion);
    const CommandLine command = parseCommandLine(arguments);
    switch (command.action)
    {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        print(stdout, command.text);
        *exitCode = 0;
        return false;
    case CommandLine::Action::Fail:
        print(stderr, command.text);
        *exitCode = 1;
        return false;
    case CommandLine::Action::Run:
        break;
    }

    CommonHelper::initLog(command.logLevel,
                          logFolder.isEmpty() ? CommonHelper::logFolder() : logFolder);
    logEnvironment();
    Config::init();
    qRegisterMetaType<modulesId>("modulesId");
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo-90x65.png")));
    program.language.install(Language::systemLanguage());

    program.window = std::make_unique<MainWindow>();
    program.window->showMaximized();
    // Absolute, so the recent-files list still finds it from another folder.
    if (!command.projectPath.isEmpty())
        program.window->openFileByPath(QFileInfo(command.projectPath).absoluteFilePath());
    *exitCode = 0;
    return true;
}
