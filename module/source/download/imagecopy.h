#pragma once

#include <QString>

// Puts the image on the controller's disk as <targetName>.bin, replacing
// only a file of exactly that name, and flushes file and folder to the
// device before it answers true. A half-written file is removed again.
bool copyImageToDisk(const QString& imagePath, const QString& diskRoot, const QString& targetName);
