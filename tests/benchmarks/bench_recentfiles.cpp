// Reads recent-files records of 10,000, 40,000 and 160,000 entries (every
// entry twice, as a record written by hand or by an old version may hold
// them) and prints the times; they should grow linearly. Not a test: run it
// by hand.

#include "recentfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.txt"));

    std::printf("%8s %10s\n", "entries", "read ms");
    for (int count : {10000, 40000, 160000})
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        for (int pass = 0; pass < 2; ++pass)
        {
            for (int i = 0; i < count; ++i)
                file.write(QStringLiteral("C:\\projects\\p%1\\机器人%1.stvx\n").arg(i).toUtf8());
        }
        file.close();

        QElapsedTimer timer;
        timer.start();
        const QStringList entries = recentfiles::read(path);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        std::printf("%8d %10.1f\n", int(entries.size()), ms);
    }
    return 0;
}
