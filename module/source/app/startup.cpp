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

#include <cstddef>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace
{
void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether a server listens on the socket, named in the file system or, as
// some servers have it only, in the abstract namespace.
bool socketAnswers(const QByteArray& path)
{
    for (const bool abstract : {false, true})
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const size_t offset = abstract ? 1 : 0;
        if (size_t(path.size()) + offset >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                           size_t(path.size()) + (abstract ? 0 : 1));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const bool answers =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        ::close(fd);
        if (answers)
            return true;
    }
    return false;
}

// A display of this machine (":0", "unix:1.0") is reachable when its
// server's socket answers; one on another host is taken as reachable.
bool xDisplayReachable(const QByteArray& display)
{
    QByteArray rest = display;
    if (rest.startsWith("unix:"))
        rest = rest.mid(4);
    if (!rest.startsWith(':'))
        return true;
    bool isNumber = false;
    const int number = rest.mid(1).split('.').constFirst().toInt(&isNumber);
    return !isNumber || socketAnswers("/tmp/.X11-unix/X" + QByteArray::number(number));
}
#endif

// Whether the window application could start at all: a display to reach, or
// a platform named on the command line or in the environment.
bool windowSystemAvailable(const QStringList& arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && xDisplayReachable(qgetenv("DISPLAY")))
        return true;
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
