/*
 * Runs the search for the controller's disk on its own thread. run calls watch, which asks the
 * DriveProbe for disks and pauses through the Sleeper between looks. m_found becomes true only
 * when a final look still finds a disk. requestStop sets the flag and wakes a pause under the
 * mutex, so the destructor's stop-then-wait ends a running search quickly.
 */
#include "buildthread.h"

#include "mountedvolumeprobe.h"

#include <QMutexLocker>

buildThread::buildThread(QObject* parent)
    : QThread(parent), m_probe(std::make_unique<MountedVolumeProbe>())
{
    // The default pause waits on the condition variable, so requestStop can end it early.
    m_sleeper = [this](int ms) { interruptiblePause(ms); };
}

buildThread::~buildThread()
{
    requestStop();
    wait();
}

void buildThread::setProbe(std::unique_ptr<DriveProbe> probe)
{
    m_probe = std::move(probe);
}

void buildThread::setSleeper(Sleeper sleeper)
{
    m_sleeper = std::move(sleeper);
}

bool buildThread::findControllerDrive()
{
    m_driveLetter = ::findControllerDrive(m_probe->drives());
    return !m_driveLetter.isEmpty();
}

void buildThread::watch()
{
    m_found = false;
    if (stopRequested())
        return;
    emit stateChanged(tr("连接控制器...."));

    bool found = findControllerDrive();
    // One look, then up to MaxPauses pause-and-look rounds, then the final look: at most 62 looks.
    for (int pauses = 0; !found && pauses < MaxPauses; ++pauses)
    {
        m_sleeper(PauseMs);
        if (stopRequested())
            return;
        found = findControllerDrive();
    }
    if (stopRequested())
        return;
    // One more look: the disk may have gone again while we paused.
    if (!findControllerDrive())
    {
        emit stateChanged(tr("控制器连接失败！"));
        return;
    }
    m_found = true;
}

void buildThread::requestStop()
{
    // Setting the flag under the mutex means a pause that has just checked m_stop cannot miss this
    // wake.
    QMutexLocker lock(&m_pauseMutex);
    m_stop = true;
    m_pauseEnded.wakeAll();
}

void buildThread::interruptiblePause(int ms)
{
    QMutexLocker lock(&m_pauseMutex);
    // Checking m_stop under the lock means a stop asked for just before the pause is not lost.
    if (!m_stop)
        m_pauseEnded.wait(&m_pauseMutex, ulong(ms));
}
