/*
 * Routes Qt's log output into the one live MessageLog. The constructor installs a static handler
 * and keeps the handler it replaced, and the destructor puts that one back. Each message is kept
 * as its text plus its type.
 */
#include "messagelog.h"

namespace
{
MessageLog* activeLog = nullptr;
} // namespace

MessageLog::MessageLog()
{
    Q_ASSERT(!activeLog);
    activeLog = this;
    m_previous = qInstallMessageHandler(&MessageLog::record);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(m_previous);
    activeLog = nullptr;
}

QStringList MessageLog::matching(QtMsgType type, const QString& text) const
{
    QStringList found;
    for (int i = 0; i < m_lines.size(); ++i)
    {
        if (m_types.at(i) == type && m_lines.at(i).contains(text))
            found << m_lines.at(i);
    }
    return found;
}

void MessageLog::record(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (!activeLog)
        return;
    activeLog->m_lines << text;
    activeLog->m_types << type;
}
