#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// A small logging kit over Qt's message handler: every qDebug/qInfo/qWarning
// line of the program reaches each registered appender, which writes it when
// it is at least as severe as the appender's level.

enum class LogLevel
{
    Trace,
    Debug,
    Info,
    Warning,
    Error,
    Fatal,
};

// "trace" .. "fatal", blanks and case ignored; anything else is Debug.
LogLevel logLevelFromName(const QString& name);
LogLevel logLevelOf(QtMsgType type);

// "[%{type:-7}] <%{function}> %{message}\n": the level name left-aligned in
// seven characters, the qualified name of the function that logged.
QString formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message);

class LogAppender
{
public:
    explicit LogAppender(LogLevel level) : m_level(level) {}
    virtual ~LogAppender() = default;

    LogLevel level() const { return m_level; }
    void setLevel(LogLevel level) { m_level = level; }
    virtual void write(const QString& line) = 0;

private:
    LogLevel m_level;
};

// Appends to one file, opened when the appender is made; a file that cannot
// be opened leaves the appender silent.
class FileAppender : public LogAppender
{
public:
    FileAppender(const QString& path, LogLevel level);
    bool isOpen() const { return m_file.isOpen(); }
    void write(const QString& line) override;

private:
    QFile m_file;
};

// Writes to standard error.
class ConsoleAppender : public LogAppender
{
public:
    explicit ConsoleAppender(LogLevel level = LogLevel::Debug) : LogAppender(level) {}
    void write(const QString& line) override;
};

// The process's one logger; registering the first appender installs it as
// Qt's message handler.
class Logger
{
public:
    static Logger& instance();

    void addAppender(std::unique_ptr<LogAppender> appender);
    // Drops every appender and gives Qt back the handler it had before.
    void reset();
    void write(QtMsgType type, const QMessageLogContext& context, const QString& message);

private:
    Logger() = default;
    static void handleMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& message);

    QMutex m_mutex;
    std::vector<std::unique_ptr<LogAppender>> m_appenders;
    bool m_installed = false;
    QtMessageHandler m_previousHandler = nullptr;
};
