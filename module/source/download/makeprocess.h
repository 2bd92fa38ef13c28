#pragma once

#include <QProcess>

// Runs make in a process group of its own, so that cancelling a build ends
// the compiler and linker that make started, not only make.
class MakeProcess : public QProcess
{
    Q_OBJECT

public:
    explicit MakeProcess(QObject* parent = nullptr) : QProcess(parent) {}
    ~MakeProcess() override;

    // Kills the whole group and waits up to waitMs for make to end.
    void killGroup(int waitMs);

protected:
    void setupChildProcess() override;
};
