#pragma once

#include "modulesid.h"
#include "paletteblocks.h"
#include "recentfiles.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

// What a benchmark of the canvas sets up before it measures: an offscreen
// application, the block tables, and a throwaway folder that also holds the
// recent files. Make it first thing in main and keep it to the end.
class CanvasBench
{
public:
    CanvasBench(int& argc, char** argv) : m_app(argc, argv)
    {
        // The program logs at "info"; the blocks' debug lines are not written.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        qRegisterMetaType<modulesId>("modulesId");
        buildPaletteTables();
        recentfiles::setDataFolder(m_folder.path());
    }

    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    // Set before the application starts, which reads it.
    struct Offscreen
    {
        Offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } m_offscreen;
    QApplication m_app;
    QTemporaryDir m_folder;
};
