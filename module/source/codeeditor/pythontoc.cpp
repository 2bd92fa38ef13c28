/*
 * Checks a script with the interpreter's py_compile module in a fresh temporary folder and reports
 * through endSignal. A zero exit code hands the text to the rewriting, which emits 0.
 * Standard-error output, a non-zero exit, a folder or write failure, or a failed start emit 1.
 * errorText then gives the failure reason or the captured error output.
 */
#include "pythontoc.h"

#include "externaltools.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace
{
const QString ScriptName = QStringLiteral("temp.py");
} // namespace

pythonToC::pythonToC(const QString& script, const QString& interpreter) : m_text(script)
{
    // An empty interpreter name selects the platform's default Python path.
    m_process.setProgram(interpreter.isEmpty() ? externaltools::defaultPythonPath() : interpreter);
    connect(&m_process, SIGNAL(readyReadStandardError()), this, SLOT(OnReadError()));
    connect(&m_process, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(OnProcessEnd(int, QProcess::ExitStatus)));
    connect(&m_process, SIGNAL(errorOccurred(QProcess::ProcessError)), this,
            SLOT(onProcessError(QProcess::ProcessError)));
}

pythonToC::~pythonToC() = default;

QString pythonToC::errorText() const
{
    if (!m_failure.isEmpty())
        return m_failure;
    // The error output is cut at its first NUL byte and read as Latin-1.
    const int end = m_errorOutput.indexOf('\0');
    return QString::fromLatin1(end < 0 ? m_errorOutput : m_errorOutput.left(end));
}

void pythonToC::OnTo()
{
    if (m_process.state() != QProcess::NotRunning)
        return; // one check at a time; its folder is still in use
    // Clears the last run's results so errorText describes only this one.
    m_errorOutput.clear();
    m_failure.clear();

    // A folder of its own: the interpreter puts its working folder on the
    // module path, so nothing but the script may lie there.
    m_workFolder = std::make_unique<QTemporaryDir>();
    // Reassigning the pointer removes the previous run's folder before the new one is checked.
    if (!m_workFolder->isValid())
    {
        fail(tr("无法创建临时文件夹：") + m_workFolder->errorString());
        return;
    }
    QFile script(m_workFolder->filePath(ScriptName));
    const QByteArray bytes = m_text.toUtf8();
    // A failed open, a short write and a failed flush all count as failure.
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        script.write(bytes) != bytes.size() || !script.flush())
    {
        fail(tr("无法写入脚本文件：") + script.fileName());
        return;
    }
    script.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropping these keeps outside settings from changing where the interpreter finds its modules.
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(m_workFolder->path());
    // "-m py_compile temp.py" compiles the script without running it; the bare name resolves
    // against the working folder set just above.
    m_process.setArguments({QStringLiteral("-m"), QStringLiteral("py_compile"), ScriptName});
    m_process.start(QIODevice::ReadWrite);
}

void pythonToC::OnReadError()
{
    // Any standard-error output is stored and reported as a failure at once.
    m_errorOutput = m_process.readAllStandardError();
    emit endSignal(1);
}

void pythonToC::OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitStatus)
    m_exitCode = exitCode;
    // Only a zero exit code goes on to the rewriting, which emits 0 itself.
    if (exitCode == 0)
        convertToC();
    else
        emit endSignal(1);
}

void pythonToC::onProcessError(QProcess::ProcessError error)
{
    // Only a failed start ends without finished(); the rest end through it.
    if (error == QProcess::FailedToStart)
        fail(tr("无法启动 Python 解释器：") + m_process.program());
}

void pythonToC::fail(const QString& reason)
{
    m_failure = reason;
    emit endSignal(1);
}
