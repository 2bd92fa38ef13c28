#pragma once

// The log lines written while one is alive (qDebug, qWarning and the rest),
// kept instead of printed. One at a time; the handler before it comes back
// when it goes.

#include <QStringList>
#include <QtGlobal>

class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QStringList lines() const { return m_lines; }
    // The lines of the type that contain the text.
    QStringList matching(QtMsgType type, const QString& text) const;

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QStringList m_lines;
    QList<QtMsgType> m_types;
    QtMessageHandler m_previous = nullptr;
};
