/*
 * Defines the version and build date strings that version.h declares.
 */
#include "version.h"

const QString softwareVersion = QStringLiteral("1.1.2");
const QString buildDate = QStringLiteral("2020-12-17");
