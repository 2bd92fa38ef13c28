#include "makeprocess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

MakeProcess::MakeProcess(QObject* parent) : QProcess(parent), m_parentPid(::getpid()) {}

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

// Runs in the child between fork and exec: async-signal-safe calls only.
void MakeProcess::setupChildProcess()
{
    ::setpgid(0, 0);
    // A make left behind by a window that died would go on writing in the
    // area the next build uses. The signal comes when the thread that started
    // make ends: the GUI thread, which ends only with the window's process.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(m_parentPid))
        ::_exit(127); // the window died before the line above
    if (m_inheritedDescriptor >= 0)
        ::fcntl(m_inheritedDescriptor, F_SETFD, 0); // the window's own copy keeps close-on-exec
}
