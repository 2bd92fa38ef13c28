#pragma once

#include <QString>

// Where the two outside programs of the text-code mode are found unless the
// caller names others: beside the program on Windows, the distribution's own
// packages elsewhere.
namespace externaltools
{
QString defaultPythonPath();
QString defaultIndexerPath();
} // namespace externaltools
