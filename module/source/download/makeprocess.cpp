#include "makeprocess.h"

#include <csignal>
#include <unistd.h>

MakeProcess::~MakeProcess()
{
    if (state() != NotRunning)
        killGroup(30000);
}

void MakeProcess::killGroup(int waitMs)
{
    const qint64 pid = processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    kill();
    waitForFinished(waitMs);
}

void MakeProcess::setupChildProcess()
{
    ::setpgid(0, 0);
}
