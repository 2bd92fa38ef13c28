#pragma once

// Files for tests that build and download: whole-file reads and writes, and
// a copy of the laid-out firmware project in a fresh program folder.

#include "buildsettings.h"

#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray readFileBytes(const QString& path);
// Writes the bytes, creating missing folders; false on any failure.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// Writes the bytes over the file's own from offset on, in place, as damage
// that keeps the file's size does; false when they would not fit or on any
// failure.
bool overwriteFileBytes(const QString& path, qint64 offset, const QByteArray& bytes);
// Copies the firmware project (without its build output) to
// <programFolder>/gcc/example, so a build leaves the original untouched.
bool copyFirmwareProject(const QString& projectFolder, const QString& programFolder);
// Settings for a real build from programFolder: a fresh build area and an
// empty stand-in controller disk, both inside it.
BuildSettings programFolderSettings(const QString& programFolder);

// An image of size bytes (more than 8) that starts as a linked one does: the
// stack top at the top of RAM, then a Thumb reset entry inside the image;
// zeros after.
QByteArray startableImage(int size);
// A shell command that writes the same image to path, for a fake make.
QByteArray startableImageCommand(int size, const QByteArray& path);
// Drops the lines of a build area's file list ("<size>\t<hash>\t<path>")
// whose path starts with prefix; an empty prefix drops them all. False when
// no line went or on any failure.
bool dropListLines(const QString& listPath, const QByteArray& prefix);
