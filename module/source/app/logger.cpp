/*
 * Turns each Qt message into one formatted line and hands it, under a mutex, to every registered
 * appender whose level allows it. The Logger singleton becomes Qt's message handler when the first
 * appender is added and restores the earlier handler on reset(). The level and function-name
 * helpers feed formatLogLine().
 */
#include "logger.h"

#include <QMutexLocker>

#include <cstdio>

namespace
{

// Qt's critical level is printed as "Error"; the return after the switch covers values outside the
// enum.
const char* levelText(QtMsgType type)
{
    switch (type)
    {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Error";
    case QtFatalMsg:
        return "Fatal";
    }
    return "Debug";
}

// "void MainWindow::OnSaveFile()" -> "MainWindow::OnSaveFile".
QString qualifiedName(const char* signature)
{
    // A context without a function name gives an empty name, so the line shows "<>".
    if (!signature)
        return QString();
    QString name = QString::fromLatin1(signature);
    // Example: "const QString &Foo::bar(int) const" is cut at '(' to "const QString &Foo::bar",
    // then after the last space to "&Foo::bar", and the loop below strips the '&' to leave
    // "Foo::bar".
    const int paren = name.indexOf(QLatin1Char('('));
    if (paren >= 0)
        name.truncate(paren);
    const int space = name.lastIndexOf(QLatin1Char(' '));
    if (space >= 0)
        name.remove(0, space + 1);
    while (name.startsWith(QLatin1Char('*')) || name.startsWith(QLatin1Char('&')))
        name.remove(0, 1);
    return name;
}

} // namespace

LogLevel logLevelFromName(const QString& name)
{
    // Example: " INFO " becomes "info" and yields Info; "debug" and unknown names both fall
    // through to Debug.
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("trace"))
        return LogLevel::Trace;
    if (key == QLatin1String("info"))
        return LogLevel::Info;
    if (key == QLatin1String("warning"))
        return LogLevel::Warning;
    if (key == QLatin1String("error"))
        return LogLevel::Error;
    if (key == QLatin1String("fatal"))
        return LogLevel::Fatal;
    return LogLevel::Debug;
}

LogLevel logLevelOf(QtMsgType type)
{
    switch (type)
    {
    case QtDebugMsg:
        return LogLevel::Debug;
    case QtInfoMsg:
        return LogLevel::Info;
    case QtWarningMsg:
        return LogLevel::Warning;
    case QtCriticalMsg:
        return LogLevel::Error;
    case QtFatalMsg:
        return LogLevel::Fatal;
    }
    return LogLevel::Debug;
}

QString formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    return QStringLiteral("[%1] <%2> %3\n")
        .arg(QLatin1String(levelText(type)), -7)
        .arg(qualifiedName(context.function), message);
}

FileAppender::FileAppender(const QString& path, LogLevel level) : LogAppender(level), m_file(path)
{
    // A failed open leaves m_file closed, and write() then returns at once.
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void FileAppender::write(const QString& line)
{
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8());
    // Each line is flushed, so it is already on disk if the process stops right after logging it.
    m_file.flush();
}

void ConsoleAppender::write(const QString& line)
{
    // The console gets the local 8-bit encoding, while FileAppender always writes UTF-8.
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

Logger& Logger::instance()
{
    static Logger logger;
    return logger;
}

void Logger::addAppender(std::unique_ptr<LogAppender> appender)
{
    QMutexLocker lock(&m_mutex);
    m_appenders.push_back(std::move(appender));
    // The handler is installed only once, and the handler Qt returns is kept so that reset() can
    // put it back.
    if (!m_installed)
    {
        m_previousHandler = qInstallMessageHandler(&Logger::handleMessage);
        m_installed = true;
    }
}

void Logger::reset()
{
    QMutexLocker lock(&m_mutex);
    m_appenders.clear();
    if (m_installed)
    {
        qInstallMessageHandler(m_previousHandler);
        m_installed = false;
        m_previousHandler = nullptr;
    }
}

void Logger::write(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const LogLevel level = logLevelOf(type);
    // The line is formatted before the lock is taken, which keeps the critical section short.
    // Appenders must not log from write(): the handler would try to lock the same mutex again.
    const QString line = formatLogLine(type, context, message);
    QMutexLocker lock(&m_mutex);
    for (const auto& appender : m_appenders)
    {
        // No Qt message type maps to Trace, so a Trace appender receives the same lines as a Debug
        // appender.
        if (level >= appender->level())
            appender->write(line);
    }
}

void Logger::handleMessage(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    instance().write(type, context, message);
}
