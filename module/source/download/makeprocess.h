#pragma once

#include <QProcess>

// Runs make in a process group of its own, so that cancelling a build ends
// the compiler and linker that make started, not only make. make dies with
// the window that started it, and may be handed the build area's lock, which
// it and every compiler it starts then hold until they have ended.
class MakeProcess : public QProcess
{
    Q_OBJECT

public:
    explicit MakeProcess(QObject* parent = nullptr);
    ~MakeProcess() override;

    // A descriptor make inherits at the next start; -1 for none.
    void setInheritedDescriptor(int descriptor) { m_inheritedDescriptor = descriptor; }

    // Kills the whole group and waits up to waitMs for make to end.
    void killGroup(int waitMs);

protected:
    void setupChildProcess() override;

private:
    qint64 m_parentPid;
    int m_inheritedDescriptor = -1;
};
