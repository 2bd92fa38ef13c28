#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTemporaryDir;

// The fixed token replacements, applied in ascending key order.
extern const QMap<QString, QString> pythonToCMap;

// Turns a small Python script into C text for the controller runtime. The
// interpreter first checks the script (py_compile); on success the script is
// rewritten line by line into C calls and `user_main`. Start with OnTo, then
// wait for endSignal: 0 gives the C text in text(), 1 the reason in
// errorText().
class pythonToC : public QObject
{
    Q_OBJECT

public:
    explicit pythonToC(const QString& script, const QString& interpreter = QString());
    ~pythonToC() override;

    QString interpreter() const { return m_process.program(); }
    void setInterpreter(const QString& path) { m_process.setProgram(path); }

    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    // The interpreter's complaint, or why it could not be asked.
    QString errorText() const;
    int exitCode() const { return m_exitCode; }
    const QMap<QString, int>& variables() const { return m_variables; }

    // The rewriting, usable without the interpreter.
    void convertToC();
    static QString replaceTokens(const QString& text);
    QString convertFor(const QString& line);
    QString convertPrint(const QString& line) const;
    QString convertAssignments(const QString& text);
    static int indentWidth(const QString& line);

    enum VariableKind
    {
        IntVariable = 0,
        FloatVariable = 1,
        TextVariable = 2
    };

signals:
    void endSignal(int exitcode);

public slots:
    void OnTo();
    void OnReadError();
    void OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus);

private slots:
    void onProcessError(QProcess::ProcessError error);

private:
    void fail(const QString& reason);
    QString formatOf(const QString& name) const;

    // The script and its check live in a private folder, deleted with the
    // converter; declared before the process, which must end first.
    std::unique_ptr<QTemporaryDir> m_workFolder;
    QProcess m_process;
    QMap<QString, int> m_variables;
    QString m_text;
    QByteArray m_errorOutput;
    QString m_failure; // why the check could not run at all
    int m_exitCode = 0;
};
