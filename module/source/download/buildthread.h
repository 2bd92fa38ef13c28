#pragma once

#include "driveprobe.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

// Waits for the controller's disk: looks once a second for about a minute and
// reports its progress as text. The dialog reads m_found and m_driveLetter
// only after the thread has finished.
class buildThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int MaxPauses = 60;
    static constexpr int PauseMs = 1000;

    // Pauses for the given time; tests give one that does not sleep.
    using Sleeper = std::function<void(int ms)>;

    explicit buildThread(QObject* parent = nullptr);
    ~buildThread() override;

    void setProbe(std::unique_ptr<DriveProbe> probe);
    void setSleeper(Sleeper sleeper);

    // Searches the disks once; sets m_driveLetter.
    bool findControllerDrive();
    // The whole search with its pauses, in the calling thread.
    void watch();

    // Ends a pause at once; afterwards the watcher neither probes nor reports.
    void requestStop();
    bool stopRequested() const { return m_stop.load(); }

    // Kept for callers that want them; the dialog reads the fields directly.
    bool found() const { return m_found; }
    QString driveLetter() const { return m_driveLetter; }
    // Nothing reads the name; the dialog names the copied file itself.
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // The root of the controller's disk (a mount point or the stand-in folder).
    QString m_driveLetter;
    QString m_fileName;
    bool m_found = false;

signals:
    void stateChanged(const QString& text);

protected:
    void run() override { watch(); }

private:
    void interruptiblePause(int ms);

    std::unique_ptr<DriveProbe> m_probe;
    Sleeper m_sleeper;
    std::atomic<bool> m_stop{false};
    QMutex m_pauseMutex;
    QWaitCondition m_pauseEnded;
};
