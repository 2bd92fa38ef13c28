/*
 * Starts the indexer with its fixed arguments inside run() and polls every 50 ms, so a stop
 * request can kill it between polls. A failed start is logged and reported through failedSignal.
 */
#include "ctagsthread.h"

#include "externaltools.h"

#include <QDebug>

namespace
{
// How long the thread waits at a time before looking whether it should stop.
constexpr int PollMilliseconds = 50;
} // namespace

// An empty name selects the platform's default indexer path.
ctagsThread::ctagsThread(const QString& indexer)
    : m_program(indexer.isEmpty() ? externaltools::defaultIndexerPath() : indexer)
{
}

ctagsThread::~ctagsThread()
{
    // The destructor blocks until run() returns, which a stop request brings about within one
    // poll.
    requestInterruption();
    wait();
}

void ctagsThread::run()
{
    QProcess process;
    process.setProgram(m_program);
    process.setArguments(m_arguments);
    connect(&process, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(onFinished(int, QProcess::ExitStatus)));
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1))
    {
        qWarning() << "symbol indexer did not start:" << m_program << process.errorString();
        emit failedSignal(process.errorString());
        return;
    }
    while (!process.waitForFinished(PollMilliseconds))
    {
        // waitForFinished is false both on timeout and when nothing is running; the state check
        // ends the loop in the second case.
        if (process.state() == QProcess::NotRunning)
            return;
        if (isInterruptionRequested())
        {
            process.kill();
            // Waits after the kill so the process is not destroyed while still running.
            process.waitForFinished(-1);
            return;
        }
    }
}

void ctagsThread::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode)
    Q_UNUSED(exitStatus)
}
