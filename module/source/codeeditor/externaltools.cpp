/*
 * Builds the default paths of the Python interpreter and the symbol indexer: beside the executable
 * on Windows, fixed system paths otherwise.
 */
#include "externaltools.h"

#include <QCoreApplication>

namespace externaltools
{
QString defaultPythonPath()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("\\python-3.6.5-embed-win32\\python.exe");
#else
    return QStringLiteral("/usr/bin/python3");
#endif
}

QString defaultIndexerPath()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ctags.exe");
#else
    return QStringLiteral("/usr/bin/ctags-universal");
#endif
}
} // namespace externaltools
