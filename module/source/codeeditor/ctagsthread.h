#pragma once

#include <QProcess>
#include <QThread>

// Runs the symbol indexer once on a worker thread and waits for it to end.
// Its output is not read. The process is made inside the thread, so it
// belongs to that thread; deleting the runner stops an indexer still running
// and waits for the thread.
class ctagsThread : public QThread
{
    Q_OBJECT

public:
    explicit ctagsThread(const QString& indexer = QString());
    ~ctagsThread() override;

    QString program() const { return m_program; }
    // Set before start().
    void setProgram(const QString& indexer) { m_program = indexer; }
    QStringList arguments() const { return m_arguments; }

signals:
    // The indexer could not be started (missing, not executable).
    void failedSignal(const QString& reason);

public slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);

protected:
    void run() override;

private:
    QString m_program;
    const QStringList m_arguments{QStringLiteral("--version")};
};
